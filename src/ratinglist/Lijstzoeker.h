// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Kandidaten.h"
#include "Ratinglijst.h"
#include "text/Resultaat.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;

// Every line of a rating list, read once and held, so that a search field can
// look the list up at each keystroke and the candidates be sought
// (ZoekKandidaten) without reading the file again.
class Lijstzoeker
{
public:
    // The list file at pad, which must be a regular file within a list's bounds.
    static Resultaat<Lijstzoeker> Lees(const QString &pad);
    // An open list (Windows-1252, ";"-separated); fails when it cannot be read to its end.
    static Resultaat<Lijstzoeker> Lees(QIODevice &lijst);

    // The lines that tekst finds, in list order, at most max; none for a text
    // without letters or digits. Digits alone find the lines whose number starts
    // with them. Otherwise every word typed must begin a word of the line's name,
    // in any order, both folded as Gevouwennaam folds names ("byl" finds "Bijl",
    // "muller" "Müller", "w haan" "Haan, Willem de"); the surname with its
    // particles written together counts as a word too ("dehaan"). A word typed
    // that ends in "i" also begins a word in "ij", which folds to "y".
    // Each line comes as a Kandidaat of kind Gelijk: the search does not rank.
    QList<Kandidaat> zoek(const QString &tekst, qsizetype max) const;

    // The first line with exactly this number.
    std::optional<Kandidaat> metNummer(const QString &relatienummer) const;

    qsizetype regels() const { return qsizetype(m_woordbegin.size()) - 1; }
    // Line regel (counted from 0) as a Kandidaat of kind Gelijk, and its name field.
    Kandidaat kandidaat(qsizetype regel) const;
    QStringView naam(qsizetype regel) const { return veld(regel, 1); }

private:
    Lijstzoeker() = default;

    static Resultaat<Lijstzoeker> Lees(const Lijstlezing &loop);
    QStringView veld(qsizetype regel, int veld) const;

    static constexpr int Velden = 7; // number, name, rating, birth year, title, federation, sex

    QString m_velden; // the fields of every line, one after another
    std::vector<quint32> m_veldbegin; // Velden per line and one more: where each field begins in m_velden
    QString m_woorden; // per line its folded name words, each after a blank
    std::vector<quint32> m_woordbegin; // per line and one more: where its words begin in m_woorden
    std::vector<quint32> m_opNummer; // line indexes, by number and then list order
};
