// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faalapparaat.h"
#include "Hulp.h"
#include "Testbestanden.h"
#include "webpages/Menupagina.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name, or nothing when the page gives none; a failure always says why.
QString Naam(const Resultaat<QString> &gelezen)
{
    if (!gelezen) {
        // QVERIFY contains a plain return, which would not compile in a function that returns a
        // QString, so it sits in a lambda. A missing reason is recorded as a failure, after which
        // the function still returns an empty name.
        [&] { QVERIFY(!gelezen.reden().isEmpty()); }();
        return {};
    }
    return *gelezen;
}

// The page is taken by value because QBuffer needs a pointer to an array that can be changed and
// that outlives the reading.
QString UitTekst(QByteArray pagina)
{
    QBuffer buffer(&pagina);
    buffer.open(QIODevice::ReadOnly);
    return Naam(LeesToernooinaam(buffer));
}

} // namespace

class TstMenupagina : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void naam_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<QString>("naam");

        QTest::newRow("line beginning with the tag")
            << QByteArray("<html><body>\r\n<b>Open NK 2024</b> ronde-overzicht\r\n</body></html>\r\n")
            << u"Open NK 2024"_qs;
        // Only the bold tag itself is taken out; what stands before it on the line remains part of
        // the name.
        QTest::newRow("cell tag before the bold text stays")
            << QByteArray("<table>\n<tr><td><b>Zomertoernooi</b></td></tr>\n</table>\n") << u"<tr><td>Zomertoernooi"_qs;
        QTest::newRow("blanks kept") << QByteArray("<b> Open NK </b>\nx\n") << u" Open NK "_qs;
        QTest::newRow("first bold line only") << QByteArray("<b>Eerste</b>\n<b>Tweede</b>\n") << u"Eerste"_qs;
        // The line is found in any letter case, but only a lower-case tag is removed.
        QTest::newRow("upper-case tag found but not removed") << QByteArray("<B>Open NK</b>\nx\n") << u"<B>Open NK"_qs;
        QTest::newRow("upper-case end tag is no end") << QByteArray("<b>Open NK</B>\nx\n") << QString();
        // The text is cut at the first end tag, even one before the bold text, which leaves "x".
        QTest::newRow("end tag before the bold text") << QByteArray("x</b><b>Open NK</b>\nx\n") << u"x"_qs;
        // The end tag has to be on the same line as the bold text.
        QTest::newRow("no end tag") << QByteArray("<b>Open NK\n</b>\nx\n") << QString();
        QTest::newRow("empty bold text") << QByteArray("<b></b>\nx\n") << QString();
        QTest::newRow("no bold line") << QByteArray("<html>\n<p>Open NK</p>\n</html>\n") << QString();
        // A bold line counts only if another line follows it; the row with an empty line shows
        // that this is enough.
        QTest::newRow("bold line is the last, with line end") << QByteArray("<html>\n<b>Open NK</b>\n") << QString();
        QTest::newRow("bold line is the last, without line end") << QByteArray("<html>\n<b>Open NK</b>") << QString();
        QTest::newRow("bold line followed by an empty line") << QByteArray("<b>Open NK</b>\n\n") << u"Open NK"_qs;
        // A 0x1A byte ends the page, so nothing follows the bold line here.
        QTest::newRow("end-of-text byte right after the bold line")
            << QByteArray("<b>Open NK</b>\n\x1A<p>rest</p>\n") << QString();
        // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it
        // tells the two apart.
        QTest::newRow("Windows-1252") << QByteArray("<b>Caf\xe9 \x80 toernooi</b>\nx\n") << u"Café € toernooi"_qs;
        QTest::newRow("empty page") << QByteArray() << QString();
    }
    void naam()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(QString, naam);
        QCOMPARE(UitTekst(pagina), naam);
    }

    // A read error ends the page: no name, and no endless wait for more lines.
    void leesfoutVoorDeVetteRegel()
    {
        const QByteArray pagina = "<html>\n<b>Open NK</b>\n</html>\n";
        // The undisturbed page must give its name, otherwise the failure below would prove
        // nothing.
        Faalapparaat heel(pagina.size(), pagina);
        QCOMPARE(Naam(LeesToernooinaam(heel)), u"Open NK"_qs);
        // The limit is 7, the length of "<html>" plus its line end, so the bold line lies just
        // beyond it.
        Faalapparaat gebroken(pagina.indexOf('\n') + 1, pagina);
        QVERIFY(!LeesToernooinaam(gebroken));
    }

    // A menu page that is no regular file, or far too large, gives no name and
    // does not hold up the scan.
    void bestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("menu page") << u"C1Menu.htm"_qs << u"Open NK"_qs;
        QTest::newRow("missing") << u"C2Menu.htm"_qs << QString();
        QTest::newRow("FIFO") << u"C3Menu.htm"_qs << QString();
        QTest::newRow("link to /dev/zero") << u"C4Menu.htm"_qs << QString();
    }
    void bestand()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, naam);
        QFETCH(QString, verwacht);
        QTemporaryDir map;
        // Only C1 is written as a page; C2 is left out on purpose for the "missing" row.
        HULP(Maak(map.path(), {{u"C1Menu.htm"_qs, "<b>Open NK</b>\r\n</html>\r\n"}}));
        // Opening a FIFO for reading normally waits for a writer, and there is none here.
        QVERIFY(MaakFifo(map.filePath(u"C3Menu.htm"_qs)));
        // /dev/zero never ends and holds no line end, so reading it line by line without a bound
        // would not finish.
        QVERIFY(QFile::link(u"/dev/zero"_qs, map.filePath(u"C4Menu.htm"_qs)));
        QCOMPARE(Naam(LeesToernooinaam(map.filePath(naam))), verwacht);
    }
};

QTEST_GUILESS_MAIN(TstMenupagina)
#include "tst_menupagina.moc"
