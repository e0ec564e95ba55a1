// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "ratinglist/Instellingenbestand.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.example.ratingrapportage.png")));
    // Wayland shows the icon of the menu entry with this name, not the one above.
    QApplication::setDesktopFileName(QStringLiteral("org.example.ratingrapportage"));
    // The working folders live below the folder the program is started in.
    TForm1 Form1(QDir::currentPath(), StandaardInstellingenbestand());
    Form1.show();
    return app.exec();
}
