// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

// A made-up person of the rating list.
struct Persoon
{
    QString achternaam, voornamen, tussenvoegsel;
    QString relatienummer;
};

// Dutch-looking people, the same ones on every run.
class Namenmaker
{
public:
    Persoon Nieuw();
    int Getal(int grens) { return int(m_toeval() % unsigned(grens)); }

private:
    const QString &Kies(const QStringList &lijst);

    std::mt19937 m_toeval{20240301};
    int m_nummer = 7000000;
};

// The list writes "Wit, Jan de".
QString Lijstnaam(const Persoon &p);

// The report turns the page's "Jan Piet de Wit" into "Piet de Wit, Jan": the first
// word is the first name, particles right after it move to the front, capitalised.
QString Rapportnaam(const Persoon &p);

struct Testlijst
{
    QByteArray bytes; // Windows-1252, a header line first
    QList<Persoon> personen; // every elke-th person of the list
};

// A rating list of regels people after its header line.
Testlijst MaakTestlijst(Namenmaker &maker, int regels, int elke);
