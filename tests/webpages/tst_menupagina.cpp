#include "webpages/Menupagina.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Hands out the first m_grens bytes of its data, then reports a read error
// (or the end, when m_grens covers all data).
class Breekapparaat : public QIODevice
{
public:
    Breekapparaat(QByteArray data, qsizetype grens)
        : m_data(std::move(data))
        , m_grens(grens)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_gelezen >= m_grens)
            return m_grens < m_data.size() ? -1 : 0;
        const qsizetype n = std::min(qsizetype(maxSize), m_grens - m_gelezen);
        memcpy(data, m_data.constData() + m_gelezen, size_t(n));
        m_gelezen += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qsizetype m_grens;
    qsizetype m_gelezen = 0;
};

QString UitTekst(QByteArray pagina)
{
    QBuffer buffer(&pagina);
    buffer.open(QIODevice::ReadOnly);
    return LeesToernooinaam(buffer);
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
        QTest::newRow("cell tag before the bold text stays")
            << QByteArray("<table>\n<tr><td><b>Zomertoernooi</b></td></tr>\n</table>\n")
            << u"<tr><td>Zomertoernooi"_qs;
        QTest::newRow("blanks kept") << QByteArray("<b> Open NK </b>\nx\n") << u" Open NK "_qs;
        QTest::newRow("first bold line only") << QByteArray("<b>Eerste</b>\n<b>Tweede</b>\n") << u"Eerste"_qs;
        QTest::newRow("upper-case tag found but not removed")
            << QByteArray("<B>Open NK</b>\nx\n") << u"<B>Open NK"_qs;
        QTest::newRow("upper-case end tag is no end") << QByteArray("<b>Open NK</B>\nx\n") << QString();
        QTest::newRow("end tag before the bold text")
            << QByteArray("x</b><b>Open NK</b>\nx\n") << u"x"_qs;
        QTest::newRow("no end tag") << QByteArray("<b>Open NK\n</b>\nx\n") << QString();
        QTest::newRow("empty bold text") << QByteArray("<b></b>\nx\n") << QString();
        QTest::newRow("no bold line") << QByteArray("<html>\n<p>Open NK</p>\n</html>\n") << QString();
        QTest::newRow("bold line is the last, with line end")
            << QByteArray("<html>\n<b>Open NK</b>\n") << QString();
        QTest::newRow("bold line is the last, without line end")
            << QByteArray("<html>\n<b>Open NK</b>") << QString();
        QTest::newRow("bold line followed by an empty line") << QByteArray("<b>Open NK</b>\n\n") << u"Open NK"_qs;
        QTest::newRow("end-of-text byte right after the bold line")
            << QByteArray("<b>Open NK</b>\n\x1A<p>rest</p>\n") << QString();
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
        Breekapparaat heel(pagina, pagina.size());
        QCOMPARE(LeesToernooinaam(heel), u"Open NK"_qs);
        Breekapparaat gebroken(pagina, pagina.indexOf('\n') + 1);
        QCOMPARE(LeesToernooinaam(gebroken), QString());
    }

    void bestand()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        QFile pagina(map.filePath(u"C1Menu.htm"_qs));
        QVERIFY(pagina.open(QIODevice::WriteOnly));
        pagina.write("<b>Open NK</b>\r\n</html>\r\n");
        pagina.close();

        QCOMPARE(LeesToernooinaam(pagina.fileName()), u"Open NK"_qs);
        QCOMPARE(LeesToernooinaam(map.filePath(u"C2Menu.htm"_qs)), QString());
    }
};

QTEST_GUILESS_MAIN(TstMenupagina)
#include "tst_menupagina.moc"
