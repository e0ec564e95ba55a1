// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Lines of FIDE's combined list, in its fixed columns, for tests and benchmarks.

// The header line, without its line end.
QByteArray Fidekop();

// One player's line of 161 characters, without its line end; the ratings and
// games in the order standard, rapid, blitz, empty for none.
struct Fidetestspeler
{
    QByteArray nummer = {};
    QByteArray naam = {};
    QByteArray federatie = "NED";
    QByteArray sekse = "M";
    QByteArray titel = {};
    QByteArray vrouwentitel = {};
    QByteArray rating[3] = {};
    QByteArray partijen[3] = {};
    QByteArray geboortejaar = {};
    QByteArray vlag = {};
};
QByteArray Fideregel(const Fidetestspeler &speler);
