// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bytesregellezer.h"

Bytesregellezer::Bytesregellezer(QIODevice &bron, Leesgrenzen grenzen)
    : Regelbuffer(bron, grenzen)
{ }

void Bytesregellezer::faal(const Fout &fout)
{
    Regelbuffer::faal(fout);
    m_doorzocht = 0;
}

void Bytesregellezer::faalTeLang()
{
    faal(Mislukt(QStringLiteral("een regel is langer dan %1 bytes").arg(m_grenzen.maxRegel)));
}

bool Bytesregellezer::vulBuffer()
{
    const qsizetype verschoven = m_positie; // what the new block moves to the front
    if (!vul([](QByteArrayView blok) { return blok; })) {
        if (fout())
            m_doorzocht = 0;
        return false;
    }
    m_doorzocht -= verschoven;
    return true;
}

std::optional<QByteArray> Bytesregellezer::leesRegel()
{
    qsizetype lf = -1;
    while ((lf = m_buffer.indexOf('\n', m_doorzocht)) < 0) {
        // Only what came in since is searched again, so a long line costs no more than its length.
        m_doorzocht = m_buffer.size();
        if (m_doorzocht - m_positie - 1 > m_grenzen.maxRegel) { // - 1: a CR whose LF is still to come
            faalTeLang();
            return std::nullopt;
        }
        if (!vulBuffer()) {
            if (fout() || m_positie == m_buffer.size())
                return std::nullopt;
            break; // the last line has no line end
        }
    }
    const qsizetype einde = lf < 0 ? m_buffer.size() : lf;
    QByteArray regel = m_buffer.sliced(m_positie, einde - m_positie);
    if (regel.size() - (lf >= 0 && regel.endsWith('\r') ? 1 : 0) > m_grenzen.maxRegel) {
        faalTeLang();
        return std::nullopt;
    }
    m_positie = m_doorzocht = lf < 0 ? m_buffer.size() : lf + 1;
    return regel;
}
