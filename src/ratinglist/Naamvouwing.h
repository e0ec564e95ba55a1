// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <string>

// A name as the comparisons see it. Letter case, accents, blanks, hyphens and
// dots no longer count, nor the spelling variants of names: "ij" is "y", and
// "ä", "ae" and "a" are one letter, as are "ö", "oe", "o" and "ü", "ue", "u".
// What stands before the first comma is the surname part, what follows it the
// first names. The surname has its particles in front, also where the list
// writes them after the first names: "Haan, Willem de" and "De Haan, Willem"
// both have the surname "dehaan" and the first name "willem".
class Gevouwennaam
{
public:
    enum class Vouwing {
        Ruim, // as above
        // Only the spellings of one letter are one: "ä" is "ae", but neither is "a",
        // so Koek stays apart from Kok and Muller from Müller; "ij" is still "y".
        Streng,
    };

    struct Woord
    {
        qsizetype begin = 0; // in tekens()
        qsizetype lengte = 0;
        bool afgekort = false; // one letter ("Ü" too), or ended by a dot: "J.", "Th."
        bool voornaamdeel = false; // after the first comma
        bool hoofdletter = false; // begins with a capital as written
    };

    void vouw(QStringView naam, Vouwing vouwing = Vouwing::Ruim);

    // Every word, one after another without anything between them.
    QStringView tekens() const { return m_tekens; }
    // Every word in the name's order, surname part first.
    const QVarLengthArray<Woord, 8> &woorden() const { return m_woorden; }
    QStringView woord(const Woord &woord) const { return tekens().sliced(woord.begin, woord.lengte); }

    // The particles and the surname, without blanks: "vanderberg".
    QStringView achternaam() const { return m_achternaam; }
    // The first names in their order; particles behind them belong to the surname.
    const QVarLengthArray<Woord, 8> &voornamen() const { return m_voornamen; }
    // The first names written together, for counting edits: "janpieter".
    QStringView voornamenAaneen() const;
    // The surname and the first names as one text: two names with the same
    // key are one name written in two ways ("dewit,jan").
    QString sleutel() const;

private:
    std::u16string m_tekens;
    QVarLengthArray<Woord, 8> m_woorden;
    std::u16string m_achternaam;
    QVarLengthArray<Woord, 8> m_voornamen;
};
