// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bytesregellezer.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr qint64 Blokgrootte = 64 * 1024;

} // namespace

Bytesregellezer::Bytesregellezer(QIODevice &bron, Leesgrenzen grenzen)
    : m_bron(bron)
    , m_grenzen(grenzen)
{ }

void Bytesregellezer::faal(const QString &reden)
{
    m_reden = reden;
    m_einde = true;
    m_buffer.clear();
    m_positie = 0;
    m_doorzocht = 0;
}

void Bytesregellezer::faalTeLang()
{
    faal(QStringLiteral("een regel is langer dan %1 bytes").arg(m_grenzen.maxRegel));
}

bool Bytesregellezer::vulBuffer()
{
    if (m_einde)
        return false;
    m_buffer.remove(0, m_positie);
    m_doorzocht -= m_positie;
    m_positie = 0;
    const qsizetype oud = m_buffer.size();
    m_buffer.resize(oud + Blokgrootte);
    const qint64 gelezen = m_bron.read(m_buffer.data() + oud, Blokgrootte);
    m_buffer.resize(oud + std::max<qint64>(gelezen, 0));
    if (gelezen < 0) {
        faal(QStringLiteral("het lezen is mislukt (%1)").arg(m_bron.errorString()));
        return false;
    }
    if (gelezen == 0) {
        m_einde = true;
        return false;
    }
    m_gelezen += gelezen;
    if (m_gelezen > m_grenzen.maxBytes) {
        faal(QStringLiteral("het bestand is groter dan %1").arg(Grootte(m_grenzen.maxBytes)));
        return false;
    }
    return true;
}

std::optional<QByteArray> Bytesregellezer::LeesRegel()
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
            if (Mislukt() || m_positie == m_buffer.size())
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
