// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Uitpakgrenzen.h"
#include "text/Resultaat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The text file in FIDE's ZIP.
inline constexpr QStringView Fidelijstbestand = u"players_list_foa.txt";

// FIDE's combined list (players_list_foa.txt, zipped as players_list.zip):
// a header line, then one player a line in fixed columns, ASCII, CR LF. About
// 320 MB in 1.9 million lines, packed some seven times; it is read as it
// unpacks, never whole.
inline constexpr Uitpakgrenzen Fidearchiefgrenzen{1'000, 1024LL * 1024 * 1024, 1024LL * 1024 * 1024, 1024 * 1024, 100};
// The text itself, given unzipped.
inline constexpr qint64 MaxFidelijstbytes = Fidearchiefgrenzen.maxPerLid;
// A line is 161 characters; one far longer is no line of FIDE's list.
inline constexpr qsizetype MaxFideregel = 1024;

// The rating columns, in the order of the FIDE kinds: standard, rapid, blitz.
inline constexpr int Fidesoorten = 3;

// One player's line, each field without its blanks; views into the line.
struct Fidespeler
{
    QByteArrayView nummer;
    QByteArrayView naam;
    QByteArrayView federatie;
    QByteArrayView sekse; // "M" or "F"
    QByteArrayView titel; // the open title, else the women's title
    std::array<QByteArrayView, Fidesoorten> rating; // empty: none of that kind
    std::array<QByteArrayView, Fidesoorten> partijen;
    QByteArrayView geboortejaar; // empty when FIDE has none ("0000")
};

// Whether regel is the header of FIDE's list: every column's name where that
// column begins.
Resultaat<void> KeurFidekopregel(QByteArrayView regel);

// One player's line of FIDE's list (without its line end); fails with why not
// when it is damaged: too short, no number, no name, a rating or count of games
// that is no number, a character no list may hold.
Resultaat<Fidespeler> LeesFideregel(QByteArrayView regel);

// The header every list of the national layout starts with.
inline constexpr QByteArrayView Lijstkopregel =
    "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";

// The line of speler in the list of kind soort (0 standard, 1 rapid, 2 blitz),
// in the national layout: number, name, title, federation, that kind's rating
// and games, birth year, and sex as the federation writes it ("M", "V").
QByteArray Lijstregel(const Fidespeler &speler, int soort);

// How a whole list was turned into the three.
struct Fideomzetting
{
    qsizetype spelers = 0; // lines written to each list
    qsizetype overgeslagen = 0; // damaged lines left out
    QStringList voorbeelden; // the first few of them: "regel 12: ..."
};

// At most this share of damaged lines (one in a hundred) is passed over;
// more and the text is no usable FIDE list.
inline constexpr qsizetype MaxOvergeslagenDeel = 100;

// Takes the next bytes of one list; fails, saying why, when they cannot be written.
using Blokschrijver = std::function<Resultaat<void>(QByteArrayView bytes)>;

// Turns FIDE's list, handed over in blocks of any size in its order, into the
// three lists of the national layout, one for each kind in doelen (standard,
// rapid, blitz): every player in each, with that kind's rating. The header
// must be FIDE's; damaged lines are passed over and counted. The doelen are
// given large blocks, each list's in its order.
class Fidelijstomzetter
{
public:
    explicit Fidelijstomzetter(const std::array<Blokschrijver, Fidesoorten> &doelen);

    Resultaat<void> voegToe(QByteArrayView blok);
    // After the last block: the last line, and the lists written out.
    Resultaat<Fideomzetting> sluitAf();

private:
    Resultaat<void> regel(QByteArrayView regel);
    Resultaat<void> schrijf(int soort);

    std::array<Blokschrijver, Fidesoorten> m_doelen;
    std::array<QByteArray, Fidesoorten> m_uit;
    QByteArray m_rest; // the start of a line whose end is in the next block
    qsizetype m_regelnummer = 0;
    Fideomzetting m_omzetting;
};
