/*
 * Turns Windows-1252 bytes into text and back, through one codec shared by the reader and the two
 * free functions. The reader pulls 64 KiB blocks from the device on demand, decodes them into a
 * buffer and hands out lines from a position in it. End of data, a read error and byte 0x1A set
 * the same end flag, after which the device is not read again.
 */
#include "AnsiTekst.h"

#include <QIODevice>
#include <QTextCodec>

namespace {

constexpr char Einde = '\x1A';
constexpr qint64 Blokgrootte = 64 * 1024;

QTextCodec &codec()
{
    // Core5Compat's codec: it writes '?' for characters outside the code page.
    static QTextCodec *const c = QTextCodec::codecForName("windows-1252");
    Q_ASSERT(c);
    return *c;
}

} // namespace

AnsiRegellezer::AnsiRegellezer(QIODevice &bron)
    : m_bron(bron)
    , m_decoder(codec().makeDecoder())
{
}

AnsiRegellezer::~AnsiRegellezer() = default;

bool AnsiRegellezer::vulBuffer()
{
    if (m_einde)
        return false;
    // Dropping the consumed part moves the unread text to index 0, so a position computed before
    // this call no longer holds after it.
    m_buffer.remove(0, m_positie);
    m_positie = 0;
    QByteArray blok(Blokgrootte, Qt::Uninitialized);
    const qint64 gelezen = m_bron.read(blok.data(), Blokgrootte);
    if (gelezen <= 0) {
        m_leesfout = gelezen < 0;
        m_einde = true;
        return false;
    }
    blok.truncate(gelezen);
    const qsizetype eindeteken = blok.indexOf(Einde);
    if (eindeteken >= 0) {
        blok.truncate(eindeteken);
        m_einde = true;
    }
    m_buffer.append(m_decoder->toUnicode(blok));
    return true;
}

bool AnsiRegellezer::Eof()
{
    // A loop, since a block starting with 0x1A succeeds yet adds no text; the next call then
    // reports the end.
    while (m_positie >= m_buffer.size()) {
        if (!vulBuffer())
            return true;
    }
    return false;
}

QString AnsiRegellezer::LeesRegel()
{
    if (Eof())
        return {};
    qsizetype lf = m_buffer.indexOf(u'\n', m_positie);
    while (lf < 0) {
        // Only the new block is searched, so a long line costs no more than its length.
        const qsizetype doorzocht = m_buffer.size() - m_positie;
        if (!vulBuffer())
            break;
        // Counted from m_positie, which the refill has just set to 0: with 10 unread characters
        // already searched, the search resumes at index 10.
        lf = m_buffer.indexOf(u'\n', m_positie + doorzocht);
    }
    const qsizetype einde = lf < 0 ? m_buffer.size() : lf;
    QString regel = m_buffer.mid(m_positie, einde - m_positie);
    m_positie = lf < 0 ? m_buffer.size() : lf + 1;
    regel.remove(u'\r');
    return regel;
}

QByteArray NaarAnsi(const QString &tekst)
{
    return codec().fromUnicode(tekst);
}

QString VanAnsi(const QByteArray &bytes)
{
    return codec().toUnicode(bytes);
}
