#include "webpages/Mapinhoud.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes each entry below map: a name ending in "/" becomes a folder, any other an empty file.
bool MaakAan(const QString &map, const QStringList &namen)
{
    for (const QString &naam : namen) {
        if (naam.endsWith(u'/')) {
            if (!QDir(map).mkdir(naam.chopped(1)))
                return false;
        } else {
            QFile bestand(QDir(map).filePath(naam));
            if (!bestand.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

} // namespace

class TstMapinhoud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listing_data()
    {
        QTest::addColumn<QStringList>("aanmaken");
        QTest::addColumn<QStringList>("verwacht");

        QTest::newRow("index page before menu and results pages, whatever the case")
            << QStringList{u"C1R1Uitslagen.htm"_qs, u"c2Index.htm"_qs, u"C1Menu.htm"_qs, u"C1index.htm"_qs}
            << QStringList{u"C1index.htm"_qs, u"C1Menu.htm"_qs, u"C1R1Uitslagen.htm"_qs, u"c2Index.htm"_qs};
        QTest::newRow("letters folded to upper case, so underscore follows them")
            << QStringList{u"_oud.htm"_qs, u"b.htm"_qs, u"A.htm"_qs}
            << QStringList{u"A.htm"_qs, u"b.htm"_qs, u"_oud.htm"_qs};
        QTest::newRow("shorter name first")
            << QStringList{u"C1R10Uitslagen.htm"_qs, u"C1R1"_qs, u"C1R1Uitslagen.htm"_qs}
            << QStringList{u"C1R1"_qs, u"C1R10Uitslagen.htm"_qs, u"C1R1Uitslagen.htm"_qs};
        QTest::newRow("folders and hidden files left out")
            << QStringList{u"C2Index.htm/"_qs, u".C3Index.htm"_qs, u"C1Index.htm"_qs, u"plaatjes/"_qs}
            << QStringList{u"C1Index.htm"_qs};
        QTest::newRow("empty folder") << QStringList{} << QStringList{};
    }
    void listing()
    {
        QFETCH(QStringList, aanmaken);
        QFETCH(QStringList, verwacht);
        QTemporaryDir map;
        QVERIFY(map.isValid());
        QVERIFY(MaakAan(map.path(), aanmaken));
        QCOMPARE(BestandenInMap(map.path()), verwacht);
    }

    void ontbrekendeMapIsLeeg()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        QVERIFY(BestandenInMap(map.filePath(u"bestaat-niet"_qs)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMapinhoud)
#include "tst_mapinhoud.moc"
