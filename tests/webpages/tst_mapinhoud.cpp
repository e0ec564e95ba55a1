// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "webpages/Mapinhoud.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Empty files, and folders for names ending in "/".
Mapinhoud Leeg(const QStringList &namen)
{
    // The values stay empty because the listing tests look at names only.
    Mapinhoud inhoud;
    for (const QString &naam : namen)
        inhoud.insert(naam, {});
    return inhoud;
}

} // namespace

// Writes each set of names to a fresh temporary folder and compares the listing, order included.
class TstMapinhoud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listing_data()
    {
        QTest::addColumn<Mapinhoud>("aanmaken");
        QTest::addColumn<QStringList>("verwacht");

        // With case folded, "I" comes before "M" and "R". Plain byte order would put the
        // lower-case "i" of C1index.htm after both.
        QTest::newRow("index page before menu and results pages, whatever the case")
            << Leeg({u"C1R1Uitslagen.htm"_qs, u"c2Index.htm"_qs, u"C1Menu.htm"_qs, u"C1index.htm"_qs})
            << QStringList{u"C1index.htm"_qs, u"C1Menu.htm"_qs, u"C1R1Uitslagen.htm"_qs, u"c2Index.htm"_qs};
        // The underscore lies between "Z" and "a" in ASCII, so folding to lower case would put it
        // first instead.
        QTest::newRow("letters folded to upper case, so underscore follows them")
            << Leeg({u"_oud.htm"_qs, u"b.htm"_qs, u"A.htm"_qs})
            << QStringList{u"A.htm"_qs, u"b.htm"_qs, u"_oud.htm"_qs};
        // "0" sorts before "U", so round 10 comes before round 1.
        QTest::newRow("shorter name first")
            << Leeg({u"C1R10Uitslagen.htm"_qs, u"C1R1"_qs, u"C1R1Uitslagen.htm"_qs})
            << QStringList{u"C1R1"_qs, u"C1R10Uitslagen.htm"_qs, u"C1R1Uitslagen.htm"_qs};
        // One folder has the name of an index page, so the name alone cannot decide.
        QTest::newRow("folders and hidden files left out")
            << Leeg({u"C2Index.htm/"_qs, u".C3Index.htm"_qs, u"C1Index.htm"_qs, u"plaatjes/"_qs})
            << QStringList{u"C1Index.htm"_qs};
        QTest::newRow("empty folder") << Mapinhoud{} << QStringList{};
    }
    void listing()
    {
        QFETCH(Mapinhoud, aanmaken);
        QFETCH(QStringList, verwacht);
        QTemporaryDir map;
        HULP(Maak(map.path(), aanmaken));
        QCOMPARE(BestandenInMap(map.path()), verwacht);
    }

    void ontbrekendeMapIsLeeg()
    {
        QTemporaryDir map;
        // Checked first, so that the empty list comes from the missing subfolder and not from a
        // failed temporary folder.
        QVERIFY(map.isValid());
        QVERIFY(BestandenInMap(map.filePath(u"bestaat-niet"_qs)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMapinhoud)
#include "tst_mapinhoud.moc"
