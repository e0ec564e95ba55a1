// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Overslaan.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ctime>

// One member of a test archive. A link member holds its target as data, the
// way Unix zip tools store one.
struct Testlid
{
    enum Soort { Ingepakt, Opgeslagen, Map, Koppeling };

    QString naam;
    QByteArray inhoud;
    Soort soort = Ingepakt;
    std::time_t tijd = 0; // modification time; 0 leaves libzip's own
};

// The bytes of a ZIP archive holding leden in this order. libzip takes any
// member name, "../x" and "/x" included, which is what the tests need. A
// failure is the test's (see HULP).
QByteArray Zipbytes(const QList<Testlid> &leden);

// The same single-member archive with another uncompressed size declared, in
// the local header and in the central directory alike, as a hostile archive has it.
QByteArray MetOpgegevenGrootte(QByteArray zip, quint32 grootte);

// The same single-member archive with extra bytes after the member's packed
// data, counted into its declared packed size in both headers: a central
// directory that claims more packed bytes than the member takes.
QByteArray MetOpgegevenGepakteGrootte(QByteArray zip, quint32 extra);

// The same archive whose end record counts leden members, whatever its
// central directory holds; with zip64 the count stands in a Zip64 end record
// (the plain one saying 0xFFFF), as an archive of more than 65,535 members has it.
QByteArray MetOpgegevenLedental(QByteArray zip, quint64 leden, bool zip64);

// The same made by 7-Zip (Debian package 7zip), which packs with Deflate64 where
// libzip cannot: Ingepakt members with Deflate64, Opgeslagen ones stored, in
// that order; folder and link members are not made. A failure is the test's.
QByteArray Zipbytes7zz(const QList<Testlid> &leden);
// 7zz is a Linux program: a test program built for Windows, run under Wine,
// cannot wait for it, so a test that needs it starts with
// ALLEEN_OP_LINUX(Waarom::Geen7zz).

// The same archive with the declared CRC of member naam changed, in the local
// header and in the central directory alike. A failure is the test's.
QByteArray MetAndereCrc(QByteArray zip, const QString &naam);
