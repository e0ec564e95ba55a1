// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Atomischbestand.h"

#include "Bestandsfout.h"

bool SchrijfAlles(QIODevice &doel, QByteArrayView data)
{
    qint64 geschreven = 0;
    while (geschreven < data.size()) {
        const qint64 stuk = doel.write(data.data() + geschreven, data.size() - geschreven);
        if (stuk <= 0)
            return false;
        geschreven += stuk;
    }
    return true;
}

AtomischBestand::AtomischBestand(const QString &pad)
    : m_pad(pad)
    , m_bestand(pad)
{ }

bool AtomischBestand::faal()
{
    // Read at once: QSaveFile clears its error once the temporary file is dropped.
    if (m_reden.isEmpty())
        m_reden = Schrijfreden(m_bestand.error(), m_bestand.errorString(), m_pad);
    m_bestand.cancelWriting();
    return false;
}

QString AtomischBestand::melding() const
{
    return QStringLiteral("kan %1 niet schrijven: %2").arg(Padtekst(m_pad), m_reden);
}

bool AtomischBestand::open()
{
    // Unbuffered: a buffered QSaveFile loses a write error that only shows when
    // its buffer is flushed at commit, and then puts a cut-off file in place.
    return m_bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || faal();
}

bool AtomischBestand::schrijf(QByteArrayView data)
{
    return (m_bestand.isOpen() && SchrijfAlles(m_bestand, data)) || faal();
}

bool AtomischBestand::zetWijzigingstijd(const QDateTime &tijd)
{
    return m_bestand.setFileTime(tijd, QFileDevice::FileModificationTime) || faal();
}

bool AtomischBestand::voltooi()
{
    if (!m_bestand.isOpen())
        return faal();
    return m_bestand.commit() || faal();
}

Resultaat<void> SchrijfAtomisch(const QString &pad, QByteArrayView bytes)
{
    AtomischBestand bestand(pad);
    if (bestand.open() && bestand.schrijf(bytes) && bestand.voltooi())
        return {};
    return Mislukt(bestand.reden());
}
