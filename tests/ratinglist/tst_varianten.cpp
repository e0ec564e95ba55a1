// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everyday variants of Dutch names against a list of 4,000 made-up people
// (tools/maak-varianten.py): a line with a report name in field 9 is the
// person that name stands for, field 10 the kind of variant. The search must
// offer that person for every such name, and first for at least 95 %.

#include "ratinglist/Kandidaten.h"
#include "ratinglist/Ratinglijst.h"

#include <QMap>
#include <QTest>

namespace {

// Measures how well the candidate search finds people by variants of their names. Each table
// serves twice: its lines supply the report names with the expected person, and the same file is
// then searched as the rating list. Every name is sorted into not offered, offered but not first,
// or first; the figures are printed before the final checks, so a failing run shows them too.
struct Variant
{
    QString nummer; // the person's
    QString soort;
};

} // namespace

class TstVarianten : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void varianten_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::newRow("the table the ranking was made with") << u"tabel-1.csv"_qs;
        QTest::newRow("a fresh table made the same way") << u"tabel-2.csv"_qs;
    }
    void varianten()
    {
        QFETCH(QString, tabel);
        // RR_VARIANTEN must be a string literal defined by the build, because it is joined to "/"
        // at compile time.
        const QString pad = QStringLiteral(RR_VARIANTEN "/") + tabel;
        QHash<QString, Variant> varianten;
        const Resultaat<void> gelezen = LoopLijstDoor(pad, [&varianten](QStringView regel, qsizetype) {
            const QList<QStringView> velden = regel.split(u';');
            // Guards the reads of indexes 8 and 9. Shorter lines add no name to look up, but
            // remain in the file being searched. A report name that occurs twice keeps its last
            // line only.
            if (velden.size() >= 10)
                varianten.insert(velden[8].toString(), {velden[0].toString(), velden[9].toString()});
            return true;
        });
        QVERIFY2(gelezen, qPrintable(gelezen.reden()));
        // Without a minimum, an empty table would pass both final checks: 0 >= 0 holds.
        QVERIFY(varianten.size() >= 150);

        const Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(pad, varianten.keys());
        QVERIFY2(gezocht, qPrintable(gezocht.reden()));
        QStringList nietAangeboden, nietEerst;
        QMap<QString, int> eerstPerSoort, perSoort;
        for (auto [naam, variant] : varianten.asKeyValueRange()) {
            // A name missing from the result yields an empty list and so counts as not offered.
            const QList<Kandidaat> &kandidaten = (*gezocht)[naam].kandidaten;
            // Matched by number, since the candidate's name may differ from the variant searched
            // for.
            const auto juist = std::find_if(kandidaten.cbegin(), kandidaten.cend(),
                                            [&](const Kandidaat &k) { return k.relatienummer == variant.nummer; });
            ++perSoort[variant.soort];
            if (juist == kandidaten.cend())
                nietAangeboden.append(QStringLiteral("%1 (%2)").arg(naam, variant.soort));
            else if (juist != kandidaten.cbegin())
                nietEerst.append(QStringLiteral("%1 (%2): %3 before it").arg(naam, variant.soort, kandidaten[0].naam));
            else
                ++eerstPerSoort[variant.soort];
        }
        // The two lists do not overlap: of 200 names with 2 not offered and 6 not first, 192 are
        // first.
        const qsizetype eerst = varianten.size() - nietAangeboden.size() - nietEerst.size();
        qInfo("%s: offered %lld of %lld, first %lld (%.1f %%)", qPrintable(tabel),
              varianten.size() - nietAangeboden.size(), varianten.size(), eerst,
              100.0 * double(eerst) / double(varianten.size()));
        for (auto [soort, aantal] : perSoort.asKeyValueRange())
            qInfo("  %s: first %d of %d", qPrintable(soort), eerstPerSoort.value(soort), aantal);
        for (const QString &regel : std::as_const(nietEerst))
            qInfo("  not first: %s", qPrintable(regel));
        QCOMPARE(nietAangeboden, QStringList());
        // Whole-number arithmetic avoids rounding at the limit: of 200 names, 190 first passes
        // (19000 >= 19000) and 189 fails (18900).
        QVERIFY2(eerst * 100 >= 95 * varianten.size(), qPrintable(nietEerst.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TstVarianten)
#include "tst_varianten.moc"
