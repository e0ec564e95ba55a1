// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lijstzoeker.h"

#include "Naamvouwing.h"
#include "Ratinglijst.h"
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Empty text gives false, so a blank search goes on to the word search, which finds no words and
// returns nothing. The digits are ASCII only.
bool AlleenCijfers(QStringView tekst)
{
    return !tekst.isEmpty()
        && std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What one typed word must find in a line's words: itself after a blank, or,
// when it ends in "i", also with "y" for that "i" (the "ij" not typed whole yet).
struct Zoekwoord
{
    QString woord;
    QString ofY;

    bool zitIn(QStringView woorden) const
    {
        return woorden.contains(woord) || (!ofY.isEmpty() && woorden.contains(ofY));
    }
};

// Folds the typed text with the same call that Lees uses for the names, so both sides compare as
// plain text. "bi" becomes " bi" with " by" beside it, and so finds "Bijl", held as " byl".
QVarLengthArray<Zoekwoord, 4> Zoekwoorden(const QString &tekst)
{
    Gevouwennaam gevouwen;
    gevouwen.vouw(tekst);
    QVarLengthArray<Zoekwoord, 4> zoekwoorden;
    for (const Gevouwennaam::Woord &woord : gevouwen.woorden()) {
        // The blank in front ties a match to the start of a word: " haan" is not met inside "
        // dehaan".
        Zoekwoord zoekwoord{u' ' + gevouwen.woord(woord).toString(), {}};
        if (zoekwoord.woord.endsWith(u'i'))
            zoekwoord.ofY = zoekwoord.woord.chopped(1) + u'y';
        zoekwoorden.append(zoekwoord);
    }
    return zoekwoorden;
}

} // namespace

Resultaat<Lijstzoeker> Lijstzoeker::Lees(const QString &pad)
{
    return Lees(LezingVan(pad));
}

Resultaat<Lijstzoeker> Lijstzoeker::Lees(QIODevice &lijst)
{
    return Lees(LezingVan(lijst));
}

Resultaat<Lijstzoeker> Lijstzoeker::Lees(const Lijstlezing &loop)
{
    Lijstzoeker zoeker;
    // Both offset tables start with 0 and then get the end of each piece, so entry i + 1 closes
    // piece i and the last one needs no special case.
    zoeker.m_veldbegin.push_back(0);
    zoeker.m_woordbegin.push_back(0);
    Gevouwennaam gevouwen;
    const Resultaat<void> gelezen = loop([&](QStringView regel, qsizetype) {
        const std::array<QStringView, 8> velden = RatingregelVeldstukken(regel);
        // This order is the field numbering that veld() and kandidaat() count on; velden[5] is not
        // kept.
        for (const QStringView stuk : {velden[0], velden[1], velden[4], velden[6], velden[2], velden[3], velden[7]}) {
            zoeker.m_velden.append(stuk);
            zoeker.m_veldbegin.push_back(quint32(zoeker.m_velden.size()));
        }
        gevouwen.vouw(velden[1]);
        for (const Gevouwennaam::Woord &woord : gevouwen.woorden())
            zoeker.m_woorden.append(u' ').append(gevouwen.woord(woord));
        // With one word outside the first names the joined surname would only repeat it. "Haan,
        // Willem de" has three words and one first name, so "dehaan" is added.
        if (gevouwen.woorden().size() - gevouwen.voornamen().size() > 1)
            zoeker.m_woorden.append(u' ').append(gevouwen.achternaam());
        zoeker.m_woordbegin.push_back(quint32(zoeker.m_woorden.size()));
        return true;
    });
    if (!gelezen)
        return gelezen.fout();
    zoeker.m_velden.squeeze();
    zoeker.m_woorden.squeeze();

    zoeker.m_opNummer.resize(std::size_t(zoeker.regels()));
    for (quint32 i = 0; i < zoeker.m_opNummer.size(); ++i)
        zoeker.m_opNummer[i] = i;
    // Numbers are ordered as text ("10" before "9"), the order metNummer searches by. The sort
    // must be stable, so that of equal numbers the first in the list stays in front.
    std::stable_sort(zoeker.m_opNummer.begin(), zoeker.m_opNummer.end(),
                     [&zoeker](quint32 a, quint32 b) { return zoeker.veld(a, 0) < zoeker.veld(b, 0); });
    return zoeker;
}

QList<Kandidaat> Lijstzoeker::zoek(const QString &tekst, qsizetype max) const
{
    QList<Kandidaat> gevonden;
    const QString nummer = tekst.trimmed();
    if (AlleenCijfers(nummer)) {
        // Walks the lines themselves and not m_opNummer, since the results come in list order.
        for (qsizetype regel = 0; regel < regels() && gevonden.size() < max; ++regel)
            if (veld(regel, 0).startsWith(nummer))
                gevonden.append(kandidaat(regel));
        return gevonden;
    }
    const QVarLengthArray<Zoekwoord, 4> zoekwoorden = Zoekwoorden(tekst);
    // Without this, front() below would have no element to give.
    if (zoekwoorden.isEmpty())
        return gevonden;
    const QStringView woorden(m_woorden);
    const auto regelwoorden = [this, woorden](std::size_t regel) {
        return woorden.sliced(m_woordbegin[regel], m_woordbegin[regel + 1] - m_woordbegin[regel]);
    };
    const auto past = [&](std::size_t regel) {
        return std::all_of(zoekwoorden.cbegin(), zoekwoorden.cend(),
                           [woorden = regelwoorden(regel)](const Zoekwoord &z) { return z.zitIn(woorden); });
    };
    const Zoekwoord &eerste = zoekwoorden.front();
    // A single indexOf would miss the lines that have only the "y" spelling, so every line is
    // tested until max is reached.
    if (!eerste.ofY.isEmpty()) {
        for (std::size_t regel = 0; regel < std::size_t(regels()) && gevonden.size() < max; ++regel)
            if (past(regel))
                gevonden.append(kandidaat(qsizetype(regel)));
        return gevonden;
    }
    // FIDE's list has two million lines: one search through all their words
    // for the first word typed, and only the lines it meets looked at whole.
    for (qsizetype plek = woorden.indexOf(eerste.woord); plek >= 0 && gevonden.size() < max;) {
        const auto na = std::upper_bound(m_woordbegin.cbegin(), m_woordbegin.cend(), quint32(plek));
        const auto regel = std::size_t(na - m_woordbegin.cbegin()) - 1;
        if (past(regel))
            gevonden.append(kandidaat(qsizetype(regel)));
        // Going on at the next line's begin keeps a line that has the word twice from being found
        // twice.
        plek = woorden.indexOf(eerste.woord, m_woordbegin[regel + 1]);
    }
    return gevonden;
}

std::optional<Kandidaat> Lijstzoeker::metNummer(const QString &relatienummer) const
{
    const auto plek = std::lower_bound(m_opNummer.cbegin(), m_opNummer.cend(), relatienummer,
                                       [this](quint32 regel, const QString &n) { return veld(regel, 0) < n; });
    // lower_bound also stops at the next higher number when this one is absent, hence the second
    // test.
    if (plek == m_opNummer.cend() || veld(*plek, 0) != relatienummer)
        return std::nullopt;
    return kandidaat(*plek);
}

QStringView Lijstzoeker::veld(qsizetype regel, int veld) const
{
    const std::size_t i = std::size_t(regel) * Velden + std::size_t(veld);
    return QStringView(m_velden).sliced(m_veldbegin[i], m_veldbegin[i + 1] - m_veldbegin[i]);
}

Kandidaat Lijstzoeker::kandidaat(qsizetype regel) const
{
    return {veld(regel, 0).toString(), veld(regel, 1).toString(), veld(regel, 2).toString(),
            veld(regel, 3).toString(), Kandidaat::Soort::Gelijk,  regel + 1,
            veld(regel, 4).toString(), veld(regel, 5).toString(), veld(regel, 6).toString()};
}
