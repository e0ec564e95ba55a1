#include "Testarchief.h"
#include "ratinglist/Zipuitpakker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A damaged copy: one byte of a stored member's data changed, so only the CRC can tell.
QByteArray metFouteCrc(QByteArray zip, const QByteArray &inhoud)
{
    const qsizetype plek = zip.indexOf(inhoud);
    if (plek >= 0)
        zip[plek] = static_cast<char>(zip[plek] ^ 0x20);
    return zip;
}

} // namespace

class TstZipuitpakker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The target is "doel" inside a work folder; vooraf and na describe that
    // whole work folder, so a member that climbs out of "doel" shows up there.
    void uitpakken_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<Mapinhoud>("vooraf");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<Mapinhoud>("na");

        const Mapinhoud leeg{{u"doel/"_qs, {}}};
        const QByteArray geldig =
            Zipbytes({{u"a.txt"_qs, "aaaa aaaa aaaa"}, {u"sub/b.txt"_qs, "b", Testlid::Opgeslagen}});
        const Mapinhoud geldigUitgepakt{{u"doel/"_qs, {}},
                                        {u"doel/a.txt"_qs, "aaaa aaaa aaaa"},
                                        {u"doel/sub/"_qs, {}},
                                        {u"doel/sub/b.txt"_qs, "b"}};

        QTest::newRow("deflate and stored, member in a sub-folder") << geldig << leeg << true << geldigUitgepakt;
        QTest::newRow("missing target folders are made") << geldig << Mapinhoud{} << true << geldigUitgepakt;
        QTest::newRow("folder entries make folders")
            << Zipbytes({{u"leeg/"_qs, {}, Testlid::Map}, {u"x/y/"_qs, {}, Testlid::Map}}) << leeg << true
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/leeg/"_qs, {}}, {u"doel/x/"_qs, {}}, {u"doel/x/y/"_qs, {}}};
        QTest::newRow("backslash separates folders")
            << Zipbytes({{u"sub\\b.txt"_qs, "b"}}) << leeg << true
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/sub/"_qs, {}}, {u"doel/sub/b.txt"_qs, "b"}};
        QTest::newRow("existing file replaced, others kept")
            << Zipbytes({{u"a.txt"_qs, "nieuw"}})
            << Mapinhoud{{u"doel/a.txt"_qs, "oud"}, {u"doel/c.txt"_qs, "blijft"}} << true
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/a.txt"_qs, "nieuw"}, {u"doel/c.txt"_qs, "blijft"}};

        // Names are checked before anything is written, so the harmless
        // member in front of the bad one is not written either.
        const QStringList onveilig{u"../ontsnapt.txt"_qs, u"sub/../../ontsnapt.txt"_qs, u"..\\ontsnapt.txt"_qs,
                                   u"/ontsnapt.txt"_qs,   u"\\ontsnapt.txt"_qs,         u"C:ontsnapt.txt"_qs,
                                   u"C:/ontsnapt.txt"_qs, u"."_qs};
        for (const QString &naam : onveilig) {
            QTest::addRow("unsafe member %s", qPrintable(naam))
                << Zipbytes({{u"a.txt"_qs, "a"}, {naam, "x"}}) << leeg << false << leeg;
        }
        QTest::newRow("link member")
            << Zipbytes({{u"a.txt"_qs, "a"}, {u"link"_qs, "../ontsnapt.txt", Testlid::Koppeling}}) << leeg << false
            << leeg;

        QTest::newRow("plain text") << QByteArray("gewone tekst\r\n") << leeg << false << leeg;
        QTest::newRow("empty file") << QByteArray() << leeg << false << leeg;
        QTest::newRow("no end-of-central-directory record") << geldig.chopped(22) << leeg << false << leeg;
        const QByteArray inhoud = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const Mapinhoud oud{{u"doel/"_qs, {}}, {u"doel/a.txt"_qs, "oud"}};
        QTest::newRow("damaged member keeps the old file")
            << metFouteCrc(Zipbytes({{u"a.txt"_qs, inhoud, Testlid::Opgeslagen}}), inhoud) << oud << false << oud;
        const Mapinhoud mapInDeWeg{{u"doel/"_qs, {}}, {u"doel/a.txt/"_qs, {}}};
        QTest::newRow("file where a folder stands")
            << Zipbytes({{u"a.txt"_qs, "a"}}) << mapInDeWeg << false << mapInDeWeg;
    }
    void uitpakken()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(Mapinhoud, vooraf);
        QFETCH(bool, gelukt);
        QFETCH(Mapinhoud, na);

        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        QVERIFY(Maak(archiefmap.path(), {{u"test.zip"_qs, bestand}}));
        QVERIFY(Maak(werk.path(), vooraf));

        QCOMPARE(UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs)), gelukt);
        QCOMPARE(InhoudVan(werk.path()), na);
    }

    void ontbrekendArchief()
    {
        QTemporaryDir werk;
        QVERIFY(!UnzipFile(werk.filePath(u"bestaat-niet.zip"_qs), werk.filePath(u"doel"_qs)));
        QCOMPARE(InhoudVan(werk.path()), Mapinhoud{});
    }

    void wijzigingstijdVanHetLid()
    {
        // An even second: the archive keeps times in two-second steps.
        const QDateTime tijd(QDate(2023, 11, 5), QTime(14, 30, 12));
        const QByteArray archief = Zipbytes({{u"a.txt"_qs, "a", Testlid::Ingepakt, tijd.toSecsSinceEpoch()}});
        QTemporaryDir werk;
        QVERIFY(Maak(werk.path(), {{u"test.zip"_qs, archief}}));

        QVERIFY(UnzipFile(werk.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs)));
        QCOMPARE(QFileInfo(werk.filePath(u"doel/a.txt"_qs)).lastModified(), tijd);
    }

    // A link already standing in the target folder must not carry a member
    // to where it points.
    void schrijftNietDoorKoppeling_data()
    {
        QTest::addColumn<QString>("koppeling");
        QTest::addColumn<QString>("wijstNaar");
        QTest::addColumn<QString>("lid");
        QTest::newRow("link as folder") << u"doel/sub"_qs << u"buiten"_qs << u"sub/a.txt"_qs;
        QTest::newRow("link as file") << u"doel/a.txt"_qs << u"buiten/a.txt"_qs << u"a.txt"_qs;
    }
    void schrijftNietDoorKoppeling()
    {
        QFETCH(QString, koppeling);
        QFETCH(QString, wijstNaar);
        QFETCH(QString, lid);

        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        QVERIFY(Maak(archiefmap.path(), {{u"test.zip"_qs, Zipbytes({{lid, "nieuw"}})}}));
        QVERIFY(Maak(werk.path(), {{u"doel/"_qs, {}}, {u"buiten/a.txt"_qs, "oud"}}));
        QVERIFY(QFile::link(werk.filePath(wijstNaar), werk.filePath(koppeling)));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        QVERIFY(!UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs)));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }
};

QTEST_GUILESS_MAIN(TstZipuitpakker)
#include "tst_zipuitpakker.moc"
