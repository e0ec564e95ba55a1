// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnsiTekst.h"

#include "Codepagina1252.h"

#include <QIODevice>

#include <bitset>

namespace {

constexpr char Einde = '\x1A';

// The characters the code page has: the 256 its bytes stand for.
const std::bitset<0x10000> &ansitekens()
{
    static const std::bitset<0x10000> tekens = [] {
        QByteArray alleBytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            alleBytes[b] = char(b);
        std::bitset<0x10000> t;
        for (const QChar teken : Decodeer1252(alleBytes))
            t.set(teken.unicode());
        return t;
    }();
    return tekens;
}

} // namespace

AnsiRegellezer::AnsiRegellezer(QIODevice &bron, Leesgrenzen grenzen, Eindteken eindteken)
    : Regelbuffer(bron, grenzen)
    , m_eindteken(eindteken)
{ }

// Whole blocks are decoded at once: the code page has one character per byte,
// so line ends and positions are the same after decoding.
bool AnsiRegellezer::vulBuffer()
{
    return vul([this](QByteArrayView blok) {
        if (const qsizetype eindeteken = m_eindteken == Eindteken::EindigtTekst ? blok.indexOf(Einde) : -1;
            eindeteken >= 0) {
            blok.truncate(eindeteken);
            m_blokken.stop();
        }
        return Decodeer1252(blok);
    });
}

bool AnsiRegellezer::eof()
{
    while (m_positie >= m_buffer.size()) {
        if (!vulBuffer())
            return true;
    }
    return false;
}

QString AnsiRegellezer::leesRegel()
{
    return volgendeRegel().toString();
}

QStringView AnsiRegellezer::volgendeRegel()
{
    if (eof())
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
            if (fout())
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
    return Codeer1252(tekst);
}

qsizetype EersteNietAnsi(const QString &tekst)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!IsAnsiTeken(tekst.at(i)))
            return i;
    }
    return -1;
}

bool IsAnsiTeken(QChar teken)
{
    // Half a surrogate pair is never in the table: the code page has nothing beyond the BMP.
    return ansitekens().test(teken.unicode());
}
