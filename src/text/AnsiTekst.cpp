// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnsiTekst.h"

#include <QIODevice>
#include <QTextCodec>

#include <memory>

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

// One decoder for every reader: opening one costs more than decoding a results
// page, and the code page has one character per byte, so a decoder carries
// nothing from one text to the next and may serve them all.
QTextDecoder &decoder()
{
    thread_local const std::unique_ptr<QTextDecoder> d(codec().makeDecoder());
    return *d;
}

} // namespace

AnsiRegellezer::AnsiRegellezer(QIODevice &bron, Leesgrenzen grenzen)
    : m_bron(bron)
    , m_grenzen(grenzen)
{ }

void AnsiRegellezer::faal(const Fout &fout)
{
    m_fout = fout;
    m_einde = true;
    m_buffer.clear();
    m_positie = 0;
}

bool AnsiRegellezer::vulBuffer()
{
    if (m_einde)
        return false;
    m_buffer.remove(0, m_positie);
    m_positie = 0;
    QByteArray blok(Blokgrootte, Qt::Uninitialized);
    const Resultaat<qint64> gelezen = LeesBlok(m_bron, blok, m_grenzen.maxBytes, m_gelezen);
    if (!gelezen || *gelezen == 0) {
        if (!gelezen)
            faal(gelezen.fout());
        m_einde = true;
        return false;
    }
    blok.truncate(*gelezen);
    const qsizetype eindeteken = blok.indexOf(Einde);
    if (eindeteken >= 0) {
        blok.truncate(eindeteken);
        m_einde = true;
    }
    m_buffer.append(decoder().toUnicode(blok));
    return true;
}

bool AnsiRegellezer::Eof()
{
    while (m_positie >= m_buffer.size()) {
        if (!vulBuffer())
            return true;
    }
    return false;
}

QString AnsiRegellezer::LeesRegel()
{
    return VolgendeRegel().toString();
}

QStringView AnsiRegellezer::VolgendeRegel()
{
    if (Eof())
        return {};
    qsizetype lf = m_buffer.indexOf(u'\n', m_positie);
    while (lf < 0) {
        // Only the new block is searched, so a long line costs no more than its length.
        const qsizetype doorzocht = m_buffer.size() - m_positie;
        if (doorzocht - 1 > m_grenzen.maxRegel) { // - 1: a CR whose LF is still to come
            faal(Mislukt(QStringLiteral("een regel is langer dan %1 tekens").arg(m_grenzen.maxRegel)));
            return {};
        }
        if (!vulBuffer()) {
            if (m_fout)
                return {};
            break;
        }
        lf = m_buffer.indexOf(u'\n', m_positie + doorzocht);
    }
    const qsizetype einde = lf < 0 ? m_buffer.size() : lf;
    qsizetype lengte = einde - m_positie;
    if (lengte > 0 && m_buffer.at(einde - 1) == u'\r')
        --lengte;
    if (lengte > m_grenzen.maxRegel) {
        faal(Mislukt(QStringLiteral("een regel is langer dan %1 tekens").arg(m_grenzen.maxRegel)));
        return {};
    }
    const QStringView inhoud = QStringView(m_buffer).sliced(m_positie, lengte);
    m_positie = lf < 0 ? m_buffer.size() : lf + 1;
    // A lone CR inside the line is dropped: only such a line needs a copy of its own.
    if (!inhoud.contains(u'\r'))
        return inhoud;
    m_regel = inhoud.toString().remove(u'\r');
    return m_regel;
}

QByteArray NaarAnsi(const QString &tekst)
{
    return codec().fromUnicode(tekst);
}

qsizetype EersteNietAnsi(const QString &tekst)
{
    // One pass for the usual text that fits; only a text that does not is searched.
    QTextCodec::ConverterState staat;
    codec().fromUnicode(tekst.constData(), int(tekst.size()), &staat);
    if (staat.invalidChars == 0)
        return -1;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!IsAnsiTeken(tekst.at(i)))
            return i;
    }
    return -1;
}

bool IsAnsiTeken(QChar teken)
{
    // The code page has nothing beyond the BMP; the codec takes half a pair for a character.
    return !teken.isSurrogate() && codec().canEncode(teken);
}

QString VanAnsi(const QByteArray &bytes)
{
    return codec().toUnicode(bytes);
}
