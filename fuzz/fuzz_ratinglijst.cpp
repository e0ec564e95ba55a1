// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Druppelapparaat.h"
#include "Eis.h"
#include "ratinglist/Ratinglijst.h"
#include "text/AnsiTekst.h"
#include "text/Codepagina1252.h"
#include "text/Invoerbestand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// The lines the plain way: up to the end-of-text byte where it ends the text
// (as in a page; a list reads past it), split at LF, every CR left out, no
// line after a final LF.
QStringList NaieveRegels(const QByteArray &bytes, Eindteken eindteken)
{
    // With Eindteken::Gewoon the position stays -1, so the whole input is kept and the byte 0x1A
    // is a character like any other.
    const qsizetype einde = eindteken == Eindteken::EindigtTekst ? bytes.indexOf('\x1A') : -1;
    const QString tekst = Decodeer1252(bytes.left(einde < 0 ? bytes.size() : einde));
    // Splitting an empty text would give one empty line, where the readers should give none.
    if (tekst.isEmpty())
        return {};
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped below. Only one piece
    // goes, so "a\n\n" keeps its empty second line.
    QStringList regels = tekst.split(u'\n');
    if (tekst.endsWith(u'\n'))
        regels.removeLast();
    // The CRs go after the split, so a text of a lone CR still counts as one empty line.
    for (QString &regel : regels)
        regel.remove(u'\r');
    return regels;
}

// Field by field: the line with ";" appended, each field cut off at the first ";".
std::array<QString, 8> NaieveVelden(QString regel)
{
    // The extra ";" also closes the last field: "12;Jan" becomes "12;Jan;" and gives "12", "Jan"
    // and six empty fields.
    regel += u';';
    std::array<QString, 8> velden;
    for (QString &veld : velden) {
        const qsizetype p = regel.indexOf(u';');
        veld = p > 0 ? regel.left(p) : QString();
        // Once no ";" is left, p is -1 and this removes nothing, so the remaining fields come out
        // empty. Text after the eighth field is ignored.
        regel.remove(0, p + 1);
    }
    return velden;
}

// The expected answer of the lookup: the first line with exactly this name wins, and nullopt means
// that no line has it.
std::optional<Ratinggegevens> EersteTreffer(const QStringList &regels, const QString &naam)
{
    for (const QString &regel : regels) {
        const std::array<QString, 8> velden = NaieveVelden(regel);
        if (velden[1] != naam)
            continue;
        // The rating is filled up with blanks in front to four characters, so "950" becomes "
        // 950"; a longer one stays whole. AlleTreffers takes the same field without this filling.
        QString rating = velden[4];
        while (rating.size() < 4)
            rating.prepend(u' ');
        return Ratinggegevens{velden[0], rating, velden[6]};
    }
    return std::nullopt;
}

// Every line whose name field is naam, in list order, as the lookup tells a name on more lines.
QList<Kandidaat> AlleTreffers(const QStringList &regels, const QString &naam)
{
    QList<Kandidaat> treffers;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const std::array<QString, 8> velden = NaieveVelden(regels[i]);
        if (velden[1] == naam)
            treffers.append({velden[0], velden[1], velden[4], velden[6], Kandidaat::Soort::Gelijk, i + 1});
    }
    return treffers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // NaieveRegels relies on this when it cuts the bytes before decoding them.
    Eis(Decodeer1252(bytes).size() == bytes.size(), "one character per byte");

    Druppelapparaat tekst(bytes);
    AnsiRegellezer lezer(tekst);
    QStringList gelezen;
    while (!lezer.eof())
        gelezen.append(lezer.leesRegel());
    Eis(gelezen == NaieveRegels(bytes, Eindteken::EindigtTekst), "lines read in small pieces");

    // The lookup reads past 0x1A, so its expected lines are made again with Gewoon; the lines
    // checked above would stop too early.
    const QStringList regels = NaieveRegels(bytes, Eindteken::Gewoon);

    // The fixed name gives the lookup something to seek even in an empty list. Up to three
    // different names from the list join it; a repeated name doesn't fill a place, and an empty
    // name field counts as a name.
    QSet<QString> namen{u"De Wit, Jan"_qs};
    for (const QString &regel : regels) {
        const std::array<QStringView, 8> velden = RatingregelVeldstukken(regel);
        const std::array<QString, 8> naief = NaieveVelden(regel);
        // The three-iterator std::equal takes the second range to be as long as the first, which
        // holds here as both arrays have eight fields.
        Eis(std::equal(velden.cbegin(), velden.cend(), naief.cbegin()), "fields of a line");
        if (namen.size() < 4)
            namen.insert(velden[1].toString());
    }

    Druppelapparaat opnieuw(bytes);
    const Opzoeking opzoeking = ZoekSpelersInRatinglijst(opnieuw, namen);
    Eis(!opzoeking.fout || bytes.size() > Lijstgrenzen.maxRegel, "a list within the bounds is read whole");
    // A failure allowed by the size ends the run here, because the expected values below come from
    // the whole list.
    if (opzoeking.fout)
        return 0;
    const QHash<QString, Ratinggegevens> &gevonden = opzoeking.gevonden;
    for (const QString &naam : namen) {
        const std::optional<Ratinggegevens> verwacht = EersteTreffer(regels, naam);
        Eis(gevonden.contains(naam) == verwacht.has_value(), "found exactly when a line has the name");
        if (verwacht)
            Eis(gevonden.value(naam) == *verwacht, "values of the first matching line");
        const QList<Kandidaat> alle = AlleTreffers(regels, naam);
        Eis(opzoeking.meervoudig.contains(naam) == (alle.size() > 1), "a name on more lines is told");
        if (alle.size() > 1) {
            // The lines told are capped at MaxNaamregels, while aantalRegels below must still give
            // the full count. The std::min is needed because first() may not be asked for more
            // than the list holds.
            Eis(opzoeking.meervoudig.value(naam) == alle.first(std::min(alle.size(), MaxNaamregels)),
                "the first lines of a name on more lines, in list order");
            Eis(opzoeking.aantalRegels.value(naam) == alle.size(), "every line of a name on more lines counted");
        }
    }
    // The loop above asks only after names in the set, so a result under some other name would go
    // unnoticed without this pass.
    for (auto it = gevonden.cbegin(); it != gevonden.cend(); ++it)
        Eis(namen.contains(it.key()), "only names asked for");
    return 0;
}
