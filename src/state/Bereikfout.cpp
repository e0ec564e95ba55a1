// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bereikfout.h"

// toStdString() and fromStdString() both use UTF-8, so tekst() gives back accented characters
// intact.
Bereikfout::Bereikfout(const QString &tekst)
    : std::runtime_error(tekst.toStdString())
{ }

QString Bereikfout::tekst() const
{
    return QString::fromStdString(what());
}

void GooiBereikfout(const char *tabel, int index, int laag, int hoog)
{
    // Index 51 in a table "Scores" of 1..50 reads "Bereikfout: index 51 ligt buiten 1..50 van
    // Scores".
    throw Bereikfout(QStringLiteral("Bereikfout: index %1 ligt buiten %2..%3 van %4")
                         .arg(index)
                         .arg(laag)
                         .arg(hoog)
                         .arg(QLatin1StringView(tabel)));
}
