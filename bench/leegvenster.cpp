// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of bench_start: an empty Qt Widgets window of the program's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.setWindowTitle(QStringLiteral("LEEG"));
    venster.resize(1085, 804);
    venster.show();
    return app.exec();
}
