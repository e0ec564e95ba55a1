// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratinglist/Kandidaten.h"

#include <QBuffer>
#include <QTest>

namespace {

using Soort = Kandidaat::Soort;

// A list line in Windows-1252 bytes; naam is given as bytes so accents stand as the list has them.
QByteArray Regel(int nr, const QByteArray &naam)
{
    return QByteArray::number(nr) + ';' + naam + ";;NED;1850;12;1975;M\r\n";
}

Kandidaat K(qsizetype regel, int nr, const QString &naam, Soort soort)
{
    return {QString::number(nr), naam, u"1850"_qs, u"1975"_qs, soort, regel};
}

QHash<QString, Kandidatenlijst> Zoek(QByteArray lijst, const QStringList &namen)
{
    QBuffer buffer(&lijst);
    buffer.open(QIODevice::ReadOnly);
    return ZoekKandidaten(buffer, namen);
}

} // namespace

class TstKandidaten : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kandidaten_data()
    {
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<Kandidatenlijst>("verwacht");

        QTest::newRow("case and accents fold, cp1252 bytes")
            << Regel(8001, "Zo\xEB, Ren\xE9") << u"ZOE, Rene"_qs
            << Kandidatenlijst{{K(1, 8001, u"Zo\u00eb, Ren\u00e9"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("sharp s folds to ss") << Regel(8001, "Stra\xDF, Eva") << u"Strass, Eva"_qs
                                             << Kandidatenlijst{{K(1, 8001, u"Stra\u00df, Eva"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("o slash and ae fold")
            << Regel(8001, "S\xF8rensen, \xC6lfric") << u"Sorensen, Aelfric"_qs
            << Kandidatenlijst{{K(1, 8001, u"S\u00f8rensen, \u00c6lfric"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("Latin Extended-A letter from cp1252 0x8A folds")
            << Regel(8001,
                     "\x8A"
                     "kof, Ivo")
            << u"Skof, Ivo"_qs << Kandidatenlijst{{K(1, 8001, u"\u0160kof, Ivo"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("blanks and hyphens ignored")
            << Regel(8001, "van  Dijk Smit, Jan") << u"Van Dijk-Smit, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"van  Dijk Smit, Jan"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("same words, other split between surname and first names")
            << Regel(8001, "Smit, Anna Maria") << u"Maria Smit, Anna"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit, Anna Maria"_qs, Soort::Woorden)}, -1};
        QTest::newRow("same words, comma one edit further: listed once")
            << Regel(8001, "Smit Anna, Maria") << u"Smit, Anna Maria"_qs
            << Kandidatenlijst{{K(1, 8001, u"Smit Anna, Maria"_qs, Soort::Woorden)}, -1};
        QTest::newRow("particles at the end") << Regel(8001, "Wit, Jan de") << u"De Wit, Jan"_qs
                                              << Kandidatenlijst{{K(1, 8001, u"Wit, Jan de"_qs, Soort::Woorden)}, -1};
        QTest::newRow("one edit") << Regel(8001, "Jansen, Pieter") << u"Janssen, Pieter"_qs
                                  << Kandidatenlijst{{K(1, 8001, u"Jansen, Pieter"_qs, Soort::Afstand1)}, -1};
        QTest::newRow("two edits: swapped letters")
            << Regel(8001, "Jnasen, Pieter") << u"Jansen, Pieter"_qs
            << Kandidatenlijst{{K(1, 8001, u"Jnasen, Pieter"_qs, Soort::Afstand2)}, -1};
        QTest::newRow("three edits do not match")
            << Regel(8001, "Jansen, Piet") << u"Janssen, Pieter"_qs << Kandidatenlijst{};
        QTest::newRow("three edits with the same letters do not match")
            << Regel(8001, "Smit, Rona") << u"Smit, Arno"_qs << Kandidatenlijst{};
        QTest::newRow("other surname, same first name, does not match")
            << Regel(8001, "Bos, Jan") << u"De Wit, Jan"_qs << Kandidatenlijst{};

        QTest::newRow("closest first, ties in list order")
            << Regel(8001, "De Witte, Jan") + Regel(8002, "De Wit, Jans") + Regel(8003, "Wit, Jan de")
                + Regel(8004, "de wit, jan") + Regel(8005, "Bos, Jan") + Regel(8006, "De Wid, Jan")
            << u"De Wit, Jan"_qs
            << Kandidatenlijst{
                   {K(4, 8004, u"de wit, jan"_qs, Soort::Gelijk), K(3, 8003, u"Wit, Jan de"_qs, Soort::Woorden),
                    K(2, 8002, u"De Wit, Jans"_qs, Soort::Afstand1), K(6, 8006, u"De Wid, Jan"_qs, Soort::Afstand1),
                    K(1, 8001, u"De Witte, Jan"_qs, Soort::Afstand2)},
                   0};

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
        tienBeste.kandidaten.prepend(K(12, 8100, u"Wit, Jan"_qs, Soort::Gelijk));
        QTest::newRow("at most ten, the closest kept") << elfEnEen << u"Wit, Jan"_qs << tienBeste;

        QTest::newRow("two equal lines: none pre-selected")
            << Regel(8001, "Wit, Jan") + Regel(8002, "WIT, JAN") << u"Wit, Jan"_qs
            << Kandidatenlijst{{K(1, 8001, u"Wit, Jan"_qs, Soort::Gelijk), K(2, 8002, u"WIT, JAN"_qs, Soort::Gelijk)},
                               -1};
        QTest::newRow("header and empty line match nothing but count as lines")
            << "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n\r\n" + Regel(8001, "Wit, Jan")
            << u"Wit, Jan"_qs << Kandidatenlijst{{K(3, 8001, u"Wit, Jan"_qs, Soort::Gelijk)}, 0};
        QTest::newRow("rating and birth year as they stand")
            << QByteArray("8001;Wit, Jan;;NED;950;0;;M\n") << u"Wit, Jan"_qs
            << Kandidatenlijst{{{u"8001"_qs, u"Wit, Jan"_qs, u"950"_qs, QString(), Soort::Gelijk, 1}}, 0};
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

    // One pass serves every name: each gets its own candidates, a line may serve
    // two names, a name asked twice appears once, a name without candidates still appears.
    void meerdereNamen()
    {
        const QByteArray lijst = Regel(8001, "Wit, Jan de") + Regel(8002, "Bos, Els") + Regel(8003, "De Wit, Jan");
        const QStringList namen{u"De Wit, Jan"_qs, u"De Wit, Jaap"_qs, u"Bos, Els"_qs, u"De Wit, Jan"_qs,
                                u"Onbekend, Piet"_qs};
        const QHash<QString, Kandidatenlijst> verwacht{
            {u"De Wit, Jan"_qs,
             {{K(3, 8003, u"De Wit, Jan"_qs, Soort::Gelijk), K(1, 8001, u"Wit, Jan de"_qs, Soort::Woorden)}, 0}},
            {u"De Wit, Jaap"_qs, {{K(3, 8003, u"De Wit, Jan"_qs, Soort::Afstand2)}, -1}},
            {u"Bos, Els"_qs, {{K(2, 8002, u"Bos, Els"_qs, Soort::Gelijk)}, 0}},
            {u"Onbekend, Piet"_qs, {}},
        };
        QCOMPARE(Zoek(lijst, namen), verwacht);
    }
};

QTEST_GUILESS_MAIN(TstKandidaten)
#include "tst_kandidaten.moc"
