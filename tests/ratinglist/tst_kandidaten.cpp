// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratinglist/Kandidaten.h"
#include "ratinglist/Lijstzoeker.h"

#include <QBuffer>
#include <QTest>

namespace {

using Soort = Kandidaat::Soort;

// A list line in Windows-1252 bytes; naam is given as bytes so accents stand as the list has them.
QByteArray Regel(int nr, const QByteArray &naam)
{
    // Every field but number and name is fixed: no title, NED, rating 1850, 12 games, born 1975,
    // M. Lines made here differ by number and name alone.
    return QByteArray::number(nr) + ';' + naam + ";;NED;1850;12;1975;M\r\n";
}

// The candidate expected for a line made by Regel(): rating, birth year, federation and sex must
// equal the ones there. regel counts list lines from 1, and naam is the list's own spelling,
// decoded from Windows-1252.
Kandidaat K(qsizetype regel, int nr, const QString &naam, Soort soort)
{
    return {QString::number(nr), naam, u"1850"_qs, u"1975"_qs, soort, regel, {}, u"NED"_qs, u"M"_qs};
}

QHash<QString, Kandidatenlijst> Zoek(QByteArray lijst, const QStringList &namen)
{
    QBuffer buffer(&lijst);
    buffer.open(QIODevice::ReadOnly);
    const Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(buffer, namen);
    // QVERIFY returns without a value and does not fit in a function that returns one, so an
    // unreadable list ends the whole program here.
    if (!gezocht)
        qFatal("the list cannot be read: %s", qPrintable(gezocht.reden()));
    return *gezocht;
}

} // namespace

// Checks which lines are offered for a name, on what ground, in what order, and which is
// pre-selected. In the rows Gelijk means equal after folding, Voornamen fitting initials or part
// of the first names, KorteVorm a call name or name start, Afstand1 and Afstand2 one or two edits,
// Spelling variants such as ue against u, Woorden the same words split otherwise, Achternaam the
// surname alone. The later tests cover unreadable input, several names at once and a search in
// parts.
class TstKandidaten : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kandidaten_data()
    {
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<QString>("naam");
        // The expected value holds the candidates in ranking order, then the index of the
        // pre-selected one, -1 for none. That index counts places in the ranking, not lines of the
        // list.
        QTest::addColumn<Kandidatenlijst>("verwacht");

        // Folding serves the comparison only: the candidate keeps the list's own spelling, accents
        // included.
        QTest::newRow("case and accents fold, cp1252 bytes")
            << Regel(8001, "Zo\xEB, Ren\xE9") << u"ZOE, Rene"_qs
            << Kandidatenlijst{{K(1, 8001, u"Zo\u00eb, Ren\u00e9"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("sharp s folds to ss") << Regel(8001, "Stra\xDF, Eva") << u"Strass, Eva"_qs
                                             << Kandidatenlijst{{K(1, 8001, u"Stra\u00df, Eva"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("o slash and ae fold")
            << Regel(8001, "S\xF8rensen, \xC6lfric") << u"Sorensen, Aelfric"_qs
            << Kandidatenlijst{{K(1, 8001, u"S\u00f8rensen, \u00c6lfric"_qs, Soort::Gelijk)}, 0};
        // 0x8A is a letter in Windows-1252 and a control character in Latin-1, so this row fails
        // if the list is decoded as the latter.
        QTest::newRow("Latin Extended-A letter from cp1252 0x8A folds")
            << Regel(8001,
                     "\x8A"
                     "kof, Ivo")
            << u"Skof, Ivo"_qs << Kandidatenlijst{{K(1, 8001, u"\u0160kof, Ivo"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("blanks and hyphens ignored")
            << Regel(8001, "van  Dijk Smit, Jan") << u"Van Dijk-Smit, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"van  Dijk Smit, Jan"_qs, Soort::Gelijk)}, 0};
        // The words agree, but the surname is Smit in the list and Maria Smit on the page. That
        // may be another person, so the line is offered and not pre-selected.
        QTest::newRow("same words, other split between surname and first names")
            << Regel(8001, "Smit, Anna Maria") << u"Maria Smit, Anna"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Anna Maria"_qs, Soort::Woorden)}, -1};
        QTest::newRow("same words, comma one edit further: listed once")
            << Regel(8001, "Smit Anna, Maria") << u"Smit, Anna Maria"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit Anna, Maria"_qs, Soort::Woorden)}, -1};
        // Lower-case particles behind the first names belong in front of the surname, so "Wit, Jan
        // de" compares as "de Wit, Jan" and counts as equal.
        QTest::newRow("particles at the end") << Regel(8001, "Wit, Jan de") << u"De Wit, Jan"_qs
                                              << Kandidatenlijst{{K(1, 8001, u"Wit, Jan de"_qs, Soort::Gelijk)}, 0};
        // Byte 0x92 becomes U+2019, which has to fold to the page's plain apostrophe for the two
        // names to come out equal.
        QTest::newRow("particles at the end, one with a typeset apostrophe")
            << Regel(8001, "Hof, Piet van \x92t") << u"Van 't Hof, Piet"_qs
            << Kandidatenlijst{{K(1, 8001, u"Hof, Piet van \u2019t"_qs, Soort::Gelijk)}, 0};
        // Capitals decide: "Van" at the end stays a first name here, so the two names agree only
        // in their words.
        QTest::newRow("particles at the end in capitals are first names")
            << Regel(8001, "Tran, Anh Van") << u"Van Tran, Anh"_qs
            << Kandidatenlijst{{K(1, 8001, u"Tran, Anh Van"_qs, Soort::Woorden)}, -1};
        QTest::newRow("ij written y") << Regel(8001, "Byl, Bas") << u"Bijl, Bas"_qs
                                      << Kandidatenlijst{{K(1, 8001, u"Byl, Bas"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("ij ligature") << Regel(8001, "Buijs, Kees") << u"Bu\u0133s, Kees"_qs
                                     << Kandidatenlijst{{K(1, 8001, u"Buijs, Kees"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("umlaut spelled out")
            << Regel(8001, "M\xFCller, Ren\xE9") << u"Mueller, Rene"_qs
            << Kandidatenlijst{{K(1, 8001, u"M\u00fcller, Ren\u00e9"_qs, Soort::Gelijk)}, 0};
        // The literal is split behind the escape for the umlaut, which would otherwise swallow the
        // d and e as hex digits. The bare o equals the page's name; the umlaut and oe are spelling
        // variants and rank behind it, although they come first in the list. Each of the three may
        // be the player, hence -1.
        QTest::newRow("umlaut, spelled out and bare: all offered, the same spelling first, none pre-selected")
            << Regel(8001,
                     "Schr\xF6"
                     "der, Jan")
                + Regel(8002, "Schroeder, Jan") + Regel(8003, "Schroder, Jan")
            << u"Schroder, Jan"_qs
            << Kandidatenlijst{{K(3, 8003, u"Schroder, Jan"_qs, Soort::Gelijk),
                                K(1, 8001, u"Schr\u00f6der, Jan"_qs, Soort::Spelling),
                                K(2, 8002, u"Schroeder, Jan"_qs, Soort::Spelling)},
                               -1};
        // An umlaut and its spelled-out form are equal either way round, unlike an umlaut and its
        // bare vowel in the next row.
        QTest::newRow("umlaut in the list spelled out on the page")
            << Regel(8001, "Mueller, Hans") << u"M\u00fcller, Hans"_qs
            << Kandidatenlijst{{K(1, 8001, u"Mueller, Hans"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("umlaut on the page, bare vowel in the list: offered, not pre-selected")
            << Regel(8001, "Muller, Hans") << u"M\u00fcller, Hans"_qs
            << Kandidatenlijst{{K(1, 8001, u"Muller, Hans"_qs, Soort::Spelling)}, -1};
        // Two lines that may each be the player: the director decides.
        QTest::newRow(
            "umlaut on the page, spelled out and bare in the list: the same spelling first, none pre-selected")
            << Regel(8001, "Muller, Hans") + Regel(8002, "Mueller, Hans") << u"M\u00fcller, Hans"_qs
            << Kandidatenlijst{
                   {K(2, 8002, u"Mueller, Hans"_qs, Soort::Gelijk), K(1, 8001, u"Muller, Hans"_qs, Soort::Spelling)},
                   -1};
        // Koek and Kok are also one edit apart, but oe against o is taken as a spelling variant
        // and so not reported as Afstand1.
        QTest::newRow("oe on the page, o in the list: another surname, not pre-selected")
            << Regel(8001, "Kok, Jan") << u"Koek, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Kok, Jan"_qs, Soort::Spelling)}, -1};
        QTest::newRow("o on the page, oe in the list, particle moved")
            << Regel(8001, "Bloem, Piet van") << u"Van Blom, Piet"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bloem, Piet van"_qs, Soort::Spelling)}, -1};
        QTest::newRow("umlaut bare in a first name")
            << Regel(8001, "Vos, Jurgen") << u"Vos, J\u00fcrgen"_qs
            << Kandidatenlijst{{K(1, 8001, u"Vos, Jurgen"_qs, Soort::Spelling)}, -1};
        // Mueller, H. has an equal surname and a fitting initial and would be pre-selected if it
        // stood alone. Muller, Hans ranks above it and may be the same player, so the choice is
        // left open.
        QTest::newRow("a spelling variant ranking before the one equal line keeps it from being pre-selected")
            << Regel(8001, "Mueller, H.") + Regel(8002, "Muller, Hans") << u"M\u00fcller, Hans"_qs
            << Kandidatenlijst{
                   {K(2, 8002, u"Muller, Hans"_qs, Soort::Spelling), K(1, 8001, u"Mueller, H."_qs, Soort::Voornamen)},
                   -1};
        // Spelled out as ue, the lone umlaut would have two letters and look like the start of a
        // name. It has to count as one letter to fit as an initial.
        QTest::newRow("an umlaut without a dot is an initial")
            << Regel(8001,
                     "\xD6zt\xFC"
                     "rk, \xDC")
            << u"\u00d6zt\u00fcrk, \u00dcmit"_qs
            << Kandidatenlijst{{K(1, 8001, u"\u00d6zt\u00fcrk, \u00dc"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("initials on the page, particle moved")
            << Regel(8001, "Haan, Willem de") << u"De Haan, W."_qs
            << Kandidatenlijst{{K(1, 8001, u"Haan, Willem de"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("initials in the list") << Regel(8001, "Haan, W. de") << u"De Haan, Willem"_qs
                                              << Kandidatenlijst{{K(1, 8001, u"Haan, W. de"_qs, Soort::Voornamen)}, 0};
        // W and Ab are only two edits apart, but an initial is not matched by edits. Ab therefore
        // counts by its surname alone and does not keep the first line from being pre-selected.
        QTest::newRow("initials on the page, a short name two edits away in the list: another name")
            << Regel(8001, "Haan, Willem de") + Regel(8002, "Haan, Ab de") << u"De Haan, W."_qs
            << Kandidatenlijst{{K(1, 8001, u"Haan, Willem de"_qs, Soort::Voornamen),
                                K(2, 8002, u"Haan, Ab de"_qs, Soort::Achternaam)},
                               0};
        // Kees is one edit from Keas under the same surname, so the page may mean either line.
        QTest::newRow("initial in the list, its name written out a typing error away: none pre-selected")
            << Regel(8001, "Berg, K. van den") + Regel(8002, "Berg, Kees van den") << u"Van den Berg, Keas"_qs
            << Kandidatenlijst{{K(1, 8001, u"Berg, K. van den"_qs, Soort::Voornamen),
                                K(2, 8002, u"Berg, Kees van den"_qs, Soort::Afstand1)},
                               -1};
        // Karel is four edits from Keas, too far for a slip. A line offered by its surname alone
        // leaves the initial's line pre-selected.
        QTest::newRow("initial in the list, a name too far off to be a typing error: that line below, by its surname")
            << Regel(8001, "Berg, K. van den") + Regel(8002, "Berg, Karel van den") << u"Van den Berg, Keas"_qs
            << Kandidatenlijst{{K(1, 8001, u"Berg, K. van den"_qs, Soort::Voornamen),
                                K(2, 8002, u"Berg, Karel van den"_qs, Soort::Achternaam)},
                               0};
        // One edit in the surname and one in the first name make Afstand2. Under another surname
        // the near name is no rival, so index 0 stays.
        QTest::newRow("initial in the list, the near name under another surname")
            << Regel(8001, "Berg, K. van den") + Regel(8002, "Burg, Kees van den") << u"Van den Berg, Keas"_qs
            << Kandidatenlijst{{K(1, 8001, u"Berg, K. van den"_qs, Soort::Voornamen),
                                K(2, 8002, u"Burg, Kees van den"_qs, Soort::Afstand2)},
                               0};
        QTest::newRow("initials with dots, none blank between")
            << Regel(8001, "Vries, Jan Pieter de") << u"De Vries, J.P."_qs
            << Kandidatenlijst{{K(1, 8001, u"Vries, Jan Pieter de"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("initials with dots and blanks, the first name only on the page")
            << Regel(8001, "Vries, J. P. de") << u"De Vries, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Vries, J. P. de"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("initials without dots") << Regel(8001, "Vries, J P") << u"Vries, Jan Pieter"_qs
                                               << Kandidatenlijst{{K(1, 8001, u"Vries, J P"_qs, Soort::Voornamen)}, 0};
        // The dot marks an abbreviation, so Th. fits as a first name and may be pre-selected. Ed
        // without a dot, further down, is only a short form.
        QTest::newRow("abbreviated first name")
            << Regel(8001, "Bakker, Th.") << u"Bakker, Theo"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bakker, Th."_qs, Soort::Voornamen)}, 0};
        QTest::newRow("first of two first names")
            << Regel(8001, "Smit, Anna Maria") << u"Smit, Anna"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Anna Maria"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("particle moved and a letter doubled")
            << Regel(8001, "Bergg, Kees van der") << u"Van der Berg, Kees"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bergg, Kees van der"_qs, Soort::Afstand1)}, -1};
        QTest::newRow("particle moved, a letter doubled, initials")
            << Regel(8001, "Horsst, J. ter") << u"Ter Horst, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Horsst, J. ter"_qs, Soort::Afstand1)}, -1};
        QTest::newRow("particle moved and two edits")
            << Regel(8001, "Berrgg, Kees van der") << u"Van der Berg, Kees"_qs
            << Kandidatenlijst{{K(1, 8001, u"Berrgg, Kees van der"_qs, Soort::Afstand2)}, -1};
        // Only Anna against Anne is counted. Marie, which the page lacks, adds nothing, or the
        // distance would be far above two.
        QTest::newRow("first name one edit away, two first names in the list")
            << Regel(8001, "Smit, Anne Marie") << u"Smit, Anna"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Anne Marie"_qs, Soort::Afstand1)}, -1};
        // Three added letters pass the limit of two, and as the surname is not equal the line
        // cannot come in by that either.
        QTest::newRow("particle moved and three edits do not match")
            << Regel(8001, "Berrggg, Kees van der") << u"Van der Berg, Kees"_qs << Kandidatenlijst{};
        // First names that do not fit: offered by the surname alone, never pre-selected.
        QTest::newRow("two full first names with the same initial: the surname only")
            << Regel(8001, "Haan, Wouter de") << u"De Haan, Willem"_qs
            << Kandidatenlijst{{K(1, 8001, u"Haan, Wouter de"_qs, Soort::Achternaam)}, -1};
        QTest::newRow("initials in another order: the surname only")
            << Regel(8001, "Vries, Jan Pieter") << u"Vries, P.J."_qs
            << Kandidatenlijst{{K(1, 8001, u"Vries, Jan Pieter"_qs, Soort::Achternaam)}, -1};
        // First names are matched from the first one on: Anna alone fits Anna Maria in an earlier
        // row, Maria alone does not.
        QTest::newRow("the second first name alone: the surname only")
            << Regel(8001, "Smit, Anna Maria") << u"Smit, Maria"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Anna Maria"_qs, Soort::Achternaam)}, -1};
        QTest::newRow("an initial that is not the first name's: the surname only")
            << Regel(8001, "Haan, Willem de") << u"De Haan, J."_qs
            << Kandidatenlijst{{K(1, 8001, u"Haan, Willem de"_qs, Soort::Achternaam)}, -1};
        QTest::newRow("first names three edits away: the surname only")
            << Regel(8001, "Smit, Rona") << u"Smit, Arno"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Rona"_qs, Soort::Achternaam)}, -1};
        // Two of four letters changed make another first name, not a typing
        // error: a surname one edit away with the same first name comes first.
        QTest::newRow("a typing error in the surname before another first name")
            << Regel(8001, "Jansen, Jaap") + Regel(8002, "Jansen, Jan") + Regel(8003, "Janssen, Daan")
            << u"Jansen, Daan"_qs
            << Kandidatenlijst{{K(3, 8003, u"Janssen, Daan"_qs, Soort::Afstand1),
                                K(1, 8001, u"Jansen, Jaap"_qs, Soort::Achternaam),
                                K(2, 8002, u"Jansen, Jan"_qs, Soort::Achternaam)},
                               -1};
        // The fallback on the surname alone asks for an equal surname, so one edit there together
        // with another first name leaves nothing to offer.
        QTest::newRow("a surname edit and other first names do not match")
            << Regel(8001, "Janssen, Piet") << u"Jansen, Daan"_qs << Kandidatenlijst{};
        // The start of a name counts for first names, as with Ed and Eduard, but not for surnames:
        // Mol is five letters short of Molenaar.
        QTest::newRow("a longer surname with the same beginning does not match")
            << Regel(8001, "Molenaar, Willem") << u"Mol, Willem"_qs << Kandidatenlijst{};
        QTest::newRow("one edit") << Regel(8001, "Jansen, Pieter") << u"Janssen, Pieter"_qs
                                  << Kandidatenlijst{{K(1, 8001, u"Jansen, Pieter"_qs, Soort::Afstand1)}, -1};
        // Exchanged neighbours count as one edit; taken as two changed letters this line would be
        // Afstand2.
        QTest::newRow("two letters swapped: one slip")
            << Regel(8001, "Jnasen, Pieter") << u"Jansen, Pieter"_qs
            << Kandidatenlijst{{K(1, 8001, u"Jnasen, Pieter"_qs, Soort::Afstand1)}, -1};
        QTest::newRow("two edits") << Regel(8001, "Jaansenn, Pieter") << u"Jansen, Pieter"_qs
                                   << Kandidatenlijst{{K(1, 8001, u"Jaansenn, Pieter"_qs, Soort::Afstand2)}, -1};
        QTest::newRow("two swaps are two edits")
            << Regel(8001, "Ajsnen, Pieter") << u"Jansen, Pieter"_qs
            << Kandidatenlijst{{K(1, 8001, u"Ajsnen, Pieter"_qs, Soort::Afstand2)}, -1};
        // Three edits in all: a and n exchanged, one s dropped and an r doubled. Surname and first
        // names share the one limit of two.
        QTest::newRow("a swap and an edit in the first name are too many")
            << Regel(8001, "Jnasen, Pieterr") << u"Janssen, Pieter"_qs << Kandidatenlijst{};
        QTest::newRow("three edits do not match")
            << Regel(8001, "Jansen, Pjetr") << u"Janssen, Pieter"_qs << Kandidatenlijst{};
        // Rona is three edits from Arno. In the earlier row with Smit on both sides the surname
        // still brought the line in; here Smid differs too, so nothing does.
        QTest::newRow("three edits with the same letters do not match")
            << Regel(8001, "Smid, Rona") << u"Smit, Arno"_qs << Kandidatenlijst{};

        // Short forms: the start of a name of two letters or more, or a call name,
        // either way round; never pre-selected, as two people may share one.
        QTest::newRow("call name on the page, given name in the list")
            << Regel(8001, "Bakker, Cornelis") << u"Bakker, Kees"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bakker, Cornelis"_qs, Soort::KorteVorm)}, -1};
        QTest::newRow("given name on the page, call name in the list")
            << Regel(8001, "Bakker, Kees") << u"Bakker, Cornelis"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bakker, Kees"_qs, Soort::KorteVorm)}, -1};
        QTest::newRow("call name of an accented given name")
            << Regel(8001, "Kok, Dani\xEBl") << u"Kok, Daan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Kok, Dani\u00ebl"_qs, Soort::KorteVorm)}, -1};
        QTest::newRow("call names in the table, particle moved")
            << Regel(8001, "Berg, Sjaak van den") + Regel(8002, "Berg, Toon van den") << u"Van den Berg, Jacobus"_qs
            << Kandidatenlijst{{K(1, 8001, u"Berg, Sjaak van den"_qs, Soort::KorteVorm),
                                K(2, 8002, u"Berg, Toon van den"_qs, Soort::Achternaam)},
                               -1};
        QTest::newRow("the start of the list's name")
            << Regel(8001, "Mol, Eduard") << u"Mol, Ed"_qs
            << Kandidatenlijst{{K(1, 8001, u"Mol, Eduard"_qs, Soort::KorteVorm)}, -1};
        // Bert is the start of Bertus and also two edits from it; the short form is the ground
        // reported. Where a single letter is missing the edit is reported instead, as for Jan and
        // Jans below.
        QTest::newRow("the start of the name, two edits away too")
            << Regel(8001, "Mol, Bertus") << u"Mol, Bert"_qs
            << Kandidatenlijst{{K(1, 8001, u"Mol, Bertus"_qs, Soort::KorteVorm)}, -1};
        // Counted as edits this would be three, one s in the surname and the last two letters of
        // Pieter, and out of reach. As a short form the first name fits, so the surname edit is
        // still allowed.
        QTest::newRow("a short form and a surname edit")
            << Regel(8001, "Jansen, Piet") << u"Janssen, Pieter"_qs
            << Kandidatenlijst{{K(1, 8001, u"Jansen, Piet"_qs, Soort::KorteVorm)}, -1};
        // Call names are held against given names, not against each other, so sharing a given name
        // does not link Koos with Sjaak.
        QTest::newRow("two call names of one given name are not each other's")
            << Regel(8001, "Bos, Sjaak") << u"Bos, Koos"_qs
            << Kandidatenlijst{{K(1, 8001, u"Bos, Sjaak"_qs, Soort::Achternaam)}, -1};
        // E fits as an initial even without a dot and may be pre-selected, where Ed against the
        // same line may not.
        QTest::newRow("one letter is an initial, not the start of a name")
            << Regel(8001, "Mol, Eduard") << u"Mol, E"_qs
            << Kandidatenlijst{{K(1, 8001, u"Mol, Eduard"_qs, Soort::Voornamen)}, 0};
        QTest::newRow("other surname, same first name, does not match")
            << Regel(8001, "Bos, Jan") << u"De Wit, Jan"_qs << Kandidatenlijst{};

        QTest::newRow("closest surname first, ties in list order")
            << Regel(8001, "De Witte, Jan") + Regel(8002, "De Wit, Jans") + Regel(8003, "Wit, Jan de")
                + Regel(8004, "de wit, jan") + Regel(8005, "Bos, Jan") + Regel(8006, "De Wid, Jan")
            << u"De Wit, Jan"_qs
            << Kandidatenlijst{
                   {K(3, 8003, u"Wit, Jan de"_qs, Soort::Gelijk), K(4, 8004, u"de wit, jan"_qs, Soort::Gelijk),
                    K(2, 8002, u"De Wit, Jans"_qs, Soort::Afstand1), K(6, 8006, u"De Wid, Jan"_qs, Soort::Afstand1),
                    K(1, 8001, u"De Witte, Jan"_qs, Soort::Afstand2)},
                   -1};
        QTest::newRow("the same surname before a closer whole name")
            << Regel(8001, "Kok, Bas") + Regel(8002, "Vos, Bast") << u"Vos, Bas"_qs
            << Kandidatenlijst{
                   {K(2, 8002, u"Vos, Bast"_qs, Soort::Afstand1), K(1, 8001, u"Kok, Bas"_qs, Soort::Afstand2)}, -1};
        // Two of its three letters changed make another first name: the surname alone.
        QTest::newRow("another first name below a whole one under a surname two edits away")
            << Regel(8001, "Kok, Bas") + Regel(8002, "Vos, Bart") << u"Vos, Bas"_qs
            << Kandidatenlijst{
                   {K(1, 8001, u"Kok, Bas"_qs, Soort::Afstand2), K(2, 8002, u"Vos, Bart"_qs, Soort::Achternaam)}, -1};
        // One score over the whole name (the issue's own example): whole first names
        // with a surname edit before the same surname with first names that do not fit.
        QTest::newRow("whole first names and a surname edit above the surname alone")
            << Regel(8001, "Jansen, Dirk") + Regel(8002, "Jansen, Kees") + Regel(8003, "Jansen, Piet")
                + Regel(8004, "Janssen, Daan")
            << u"Jansen, Daan"_qs
            << Kandidatenlijst{{K(4, 8004, u"Janssen, Daan"_qs, Soort::Afstand1),
                                K(1, 8001, u"Jansen, Dirk"_qs, Soort::Achternaam),
                                K(2, 8002, u"Jansen, Kees"_qs, Soort::Achternaam),
                                K(3, 8003, u"Jansen, Piet"_qs, Soort::Achternaam)},
                               -1};
        QTest::newRow("whole, then a short form, then a surname edit, then the surname alone")
            << Regel(8001, "Dijk, Karel van") + Regel(8002, "Dijkk, Cornelis van") + Regel(8003, "Dijk, Kees van")
                + Regel(8004, "Dijk, Cornelis Johannes van")
            << u"Van Dijk, Cornelis"_qs
            << Kandidatenlijst{{K(4, 8004, u"Dijk, Cornelis Johannes van"_qs, Soort::Voornamen),
                                K(3, 8003, u"Dijk, Kees van"_qs, Soort::KorteVorm),
                                K(2, 8002, u"Dijkk, Cornelis van"_qs, Soort::Afstand1),
                                K(1, 8001, u"Dijk, Karel van"_qs, Soort::Achternaam)},
                               0};
        QTest::newRow("an initial above a call name; the call name written out keeps it from being pre-selected")
            << Regel(8001, "Smit, Cornelis") + Regel(8002, "Smit, K.") << u"Smit, Kees"_qs
            << Kandidatenlijst{
                   {K(2, 8002, u"Smit, K."_qs, Soort::Voornamen), K(1, 8001, u"Smit, Cornelis"_qs, Soort::KorteVorm)},
                   -1};
        QTest::newRow("a surname edit and a first-name edit still above the surname alone")
            << Regel(8001, "Vos, Anna") + Regel(8002, "Voss, Bast") << u"Vos, Bas"_qs
            << Kandidatenlijst{
                   {K(2, 8002, u"Voss, Bast"_qs, Soort::Afstand2), K(1, 8001, u"Vos, Anna"_qs, Soort::Achternaam)}, -1};

        // Within one ground there is a finer order: Bas Jan holds the whole first name and
        // precedes the initials B. and B.J., and of the lines one edit off those named Vos precede
        // Vis, which stands earlier in the list. Where that ties too, list order decides, as for
        // Bass and Baas.
        QTest::newRow("surname, then first names, then list order")
            << Regel(8001, "Kok, Bas") + Regel(8002, "Vos, Bart") + Regel(8003, "Vis, Bas") + Regel(8004, "Vos, B.")
                + Regel(8005, "Vos, Bass") + Regel(8006, "Vos, Baas") + Regel(8007, "Vos, Bas Jan")
                + Regel(8008, "Vos, B.J.")
            << u"Vos, Bas"_qs
            << Kandidatenlijst{
                   {K(7, 8007, u"Vos, Bas Jan"_qs, Soort::Voornamen), K(4, 8004, u"Vos, B."_qs, Soort::Voornamen),
                    K(8, 8008, u"Vos, B.J."_qs, Soort::Voornamen), K(5, 8005, u"Vos, Bass"_qs, Soort::Afstand1),
                    K(6, 8006, u"Vos, Baas"_qs, Soort::Afstand1), K(3, 8003, u"Vis, Bas"_qs, Soort::Afstand1),
                    K(1, 8001, u"Kok, Bas"_qs, Soort::Afstand2), K(2, 8002, u"Vos, Bart"_qs, Soort::Achternaam)},
                   -1};

        // Eleven lines with the first name and a surname one edit away, then the right
        // surname with a typing error in the first name: it comes first, the last other goes.
        QByteArray elfAnderen;
        Kandidatenlijst vosVoorop{{}, -1};
        // Each of the eleven is one edit from Vos: a changed first letter, a changed vowel or a
        // letter added.
        const QList<QByteArray> anderen{"Bos", "Mos", "Kos", "Ros", "Tos", "Vis", "Vas", "Vus", "Voss", "Vost", "Vols"};
        for (int i = 0; i < anderen.size(); ++i) {
            elfAnderen += Regel(8001 + i, anderen[i] + ", Bas");
            // The outcome holds at most ten, and the line added after the loop takes one place. So
            // the first nine are expected, and Vost and Vols drop out.
            if (i < 9)
                vosVoorop.kandidaten.append(
                    K(i + 1, 8001 + i, QString::fromLatin1(anderen[i] + ", Bas"), Soort::Afstand1));
        }
        elfAnderen += Regel(8100, "Vos, Bast");
        vosVoorop.kandidaten.prepend(K(12, 8100, u"Vos, Bast"_qs, Soort::Afstand1));
        QTest::newRow("many others with the first name do not push the surname out")
            << elfAnderen << u"Vos, Bas"_qs << vosVoorop;

        // Eleven lines one edit away, then the equal one: it still comes in, the last one-edit line goes.
        QByteArray elfEnEen;
        Kandidatenlijst tienBeste{{}, 0};
        for (int i = 0; i < 11; ++i) {
            const QByteArray naam = "Wit, Jan" + QByteArray(1, char('a' + i));
            elfEnEen += Regel(8001 + i, naam);
            if (i < 9)
                tienBeste.kandidaten.append(K(i + 1, 8001 + i, QString::fromLatin1(naam), Soort::Afstand1));
        }
        elfEnEen += Regel(8100, "Wit, Jan");
        // The equal line comes last in the list and must still push a weaker one out of a full
        // ten. The near names below it do not keep it from being pre-selected.
        tienBeste.kandidaten.prepend(K(12, 8100, u"Wit, Jan"_qs, Soort::Gelijk));
        QTest::newRow("at most ten, the closest kept") << elfEnEen << u"Wit, Jan"_qs << tienBeste;

        QTest::newRow("initials fit two lines: none pre-selected")
            << Regel(8001, "Haan, Willem de") + Regel(8002, "Haan, Wouter de") << u"De Haan, W."_qs
            << Kandidatenlijst{{K(1, 8001, u"Haan, Willem de"_qs, Soort::Voornamen),
                                K(2, 8002, u"Haan, Wouter de"_qs, Soort::Voornamen)},
                               -1};
        QTest::newRow("two equal lines: none pre-selected")
            << Regel(8001, "Wit, Jan") + Regel(8002, "WIT, JAN") << u"Wit, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Wit, Jan"_qs, Soort::Gelijk), K(2, 8002, u"WIT, JAN"_qs, Soort::Gelijk)},
                               -1};
        QTest::newRow("header and empty line match nothing but count as lines")
            << "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n\r\n" + Regel(8001, "Wit, Jan")
            << u"Wit, Jan"_qs << Kandidatenlijst{{K(3, 8001, u"Wit, Jan"_qs, Soort::Gelijk)}, 0};
        // A birth year of 0 comes out as an empty string, while the rating 950 is kept as text.
        // This line ends in LF alone.
        QTest::newRow("rating and birth year as they stand")
            << QByteArray("8001;Wit, Jan;;NED;950;0;;M\n") << u"Wit, Jan"_qs
            << Kandidatenlijst{
                   {{u"8001"_qs, u"Wit, Jan"_qs, u"950"_qs, QString(), Soort::Gelijk, 1, {}, u"NED"_qs, u"M"_qs}}, 0};
        QTest::newRow("empty list") << QByteArray() << u"Wit, Jan"_qs << Kandidatenlijst{};
    }
    void kandidaten()
    {
        QFETCH(QByteArray, lijst);
        QFETCH(QString, naam);
        QFETCH(Kandidatenlijst, verwacht);
        const QHash<QString, Kandidatenlijst> gevonden = Zoek(lijst, {naam});
        QCOMPARE(gevonden, (QHash<QString, Kandidatenlijst>{{naam, verwacht}}));
    }

    // A list that cannot be read to its end says why, and offers nothing half-read.
    void leesfout()
    {
        // The first line would match, but 1048576 letters without a line end follow it, far over
        // the limit of 65536. The search has to fail instead of returning that match.
        QByteArray lijst = Regel(8001, "Wit, Jan") + QByteArray(1 << 20, 'x');
        QBuffer buffer(&lijst);
        buffer.open(QIODevice::ReadOnly);
        const Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(buffer, {u"Wit, Jan"_qs});
        QCOMPARE(gezocht.reden(), u"een regel is langer dan 65536 tekens"_qs);
    }

    // One pass serves every name: each gets its own candidates, a line may serve
    // two names, a name asked twice appears once, a name without candidates still appears.
    void meerdereNamen()
    {
        const QByteArray lijst = Regel(8001, "Wit, Jan de") + Regel(8002, "Bos, Els") + Regel(8003, "De Wit, Jan");
        const QStringList namen{u"De Wit, Jan"_qs, u"De Wit, Jaap"_qs, u"Bos, Els"_qs, u"De Wit, Jan"_qs,
                                u"Onbekend, Piet"_qs};
        const QHash<QString, Kandidatenlijst> verwacht{
            {u"De Wit, Jan"_qs,
             {{K(1, 8001, u"Wit, Jan de"_qs, Soort::Gelijk), K(3, 8003, u"De Wit, Jan"_qs, Soort::Gelijk)}, -1}},
            {u"De Wit, Jaap"_qs,
             {{K(1, 8001, u"Wit, Jan de"_qs, Soort::Achternaam), K(3, 8003, u"De Wit, Jan"_qs, Soort::Achternaam)},
              -1}},
            {u"Bos, Els"_qs, {{K(2, 8002, u"Bos, Els"_qs, Soort::Gelijk)}, 0}},
            {u"Onbekend, Piet"_qs, {}},
        };
        QCOMPARE(Zoek(lijst, namen), verwacht);
    }

    // A long list is searched in parts side by side. Its outcome is that of one
    // pass: equal scores in list order across the parts, the cap over all of
    // them, and a second equal line in another part still keeps the first from
    // being pre-selected.
    void inDelen()
    {
        const qsizetype regels = 3 * RegelsPerZoekdeel;
        // Counted in sixths of the list: 2 and 4 give the place two lines before the end of the
        // first and second part, 5 about the middle of the third. The four near names from plek(2)
        // on therefore lie two on either side of a division.
        const auto plek = [regels](int zesde) { return regels * zesde / 6 - 2; }; // around the ends of the parts
        QByteArray lijst;
        int nummer = 1;
        for (qsizetype regel = 0; regel < regels; ++regel) {
            // Each pass adds one line and raises nummer once, so player number and line number
            // stay equal. The two equal lines are tested first, so a near name due at the same
            // place cannot replace them.
            if (regel == 3)
                lijst += Regel(nummer++, "Wit, Jan"); // equal; another equal line in the last part
            else if (regel == plek(5))
                lijst += Regel(nummer++, "Wit, Jan");
            else if (regel % (regels / 13) == 7 || (regel >= plek(2) && regel < plek(2) + 4))
                lijst += Regel(nummer++, "Wit, Jans"); // one edit: more of them than the cap, in every part
            else if (regel == plek(4))
                lijst += Regel(nummer++, "Bos, Els"); // the only equal line, in a later part
            else
                lijst += Regel(nummer++, "Kuipers, Mattheus");
        }
        const QStringList namen{u"Wit, Jan"_qs, u"Bos, Els"_qs};
        // The search straight from the device is the yardstick for the one below over a list read
        // in beforehand.
        const QHash<QString, Kandidatenlijst> inEenKeer = Zoek(lijst, namen);

        QBuffer buffer(&lijst);
        buffer.open(QIODevice::ReadOnly);
        const Resultaat<Lijstzoeker> zoeker = Lijstzoeker::Lees(buffer);
        QVERIFY2(zoeker, qPrintable(zoeker.reden()));
        QCOMPARE(ZoekKandidaten(*zoeker, namen), inEenKeer);

        const Kandidatenlijst &wit = inEenKeer[u"Wit, Jan"_qs];
        QCOMPARE(wit.kandidaten.size(), MaxKandidaten);
        // plek counts from 0 and regel from 1, hence the + 1. The second place must go to the
        // equal line in the last part, ahead of the one-edit lines that stand before it in the
        // list.
        QCOMPARE(wit.kandidaten[1].regel, plek(5) + 1);
        QCOMPARE(wit.voorgekozen, -1);
        // The single equal line lies in a later part, yet the index must refer to the ranking over
        // the whole list, so it is 0.
        QCOMPARE(inEenKeer[u"Bos, Els"_qs].voorgekozen, 0);
    }
};

// Runs the tests without a GUI application. As the Q_OBJECT class is defined in this .cpp, its moc
// file has to be included behind it.
QTEST_GUILESS_MAIN(TstKandidaten)
#include "tst_kandidaten.moc"
