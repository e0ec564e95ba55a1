// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Atomischbestand.h"

#include "Bestandsfout.h"
#include "Tijdelijkregister.h"

#include <QFileInfo>

Resultaat<void> SchrijfAlles(QFileDevice &doel, QByteArrayView data)
{
    qint64 geschreven = 0;
    while (geschreven < data.size()) {
        const qint64 stuk = doel.write(data.data() + geschreven, data.size() - geschreven);
        if (stuk <= 0)
            return Mislukt(Schrijfreden(doel.error(), doel.errorString(), doel.fileName()));
        geschreven += stuk;
    }
    return {};
}

AtomischBestand::AtomischBestand(const QString &pad)
    : m_pad(pad)
    , m_bestand(pad)
{ }

Resultaat<void> AtomischBestand::gelukt(bool gelukt)
{
    if (gelukt)
        return {};
    // Read at once: QSaveFile clears its error once the temporary file is
    // dropped. The first failure is the one that says why.
    if (!m_fout)
        m_fout = Mislukt(Schrijfreden(m_bestand.error(), m_bestand.errorString(), m_pad));
    m_bestand.cancelWriting();
    return *m_fout;
}

Resultaat<void> AtomischBestand::open()
{
    // Unbuffered: a buffered QSaveFile loses a write error that only shows when
    // its buffer is flushed at commit, and then puts a cut-off file in place.
    const Resultaat<void> geopend = gelukt(m_bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // A named temporary file would stay after a kill: the next start removes it by this record.
    if (geopend)
        RegistreerTijdelijkBestand(PadVanBestand(m_bestand.handle()));
    return geopend;
}

Resultaat<void> AtomischBestand::schrijf(QByteArrayView data)
{
    // gelukt() words a failure itself, and keeps the first.
    return gelukt(m_bestand.isOpen() && SchrijfAlles(m_bestand, data).gelukt());
}

Resultaat<void> AtomischBestand::zetWijzigingstijd(const QDateTime &tijd)
{
    return gelukt(m_bestand.setFileTime(tijd, QFileDevice::FileModificationTime));
}

Resultaat<void> AtomischBestand::voltooi()
{
    return gelukt(m_bestand.isOpen() && m_bestand.commit());
}

Resultaat<void> KeurEigenBestand(const QString &pad)
{
    const QFileInfo info(pad);
    if (!info.isSymLink())
        return {};
    return Mislukt(QStringLiteral("%1 is een koppeling naar %2, en het programma schrijft zijn eigen bestanden niet "
                                  "via een koppeling")
                       .arg(Padtekst(pad), Padtekst(info.symLinkTarget())));
}

Resultaat<void> SchrijfAtomisch(const QString &pad, QByteArrayView bytes,
                                const std::optional<QDateTime> &wijzigingstijd)
{
    AtomischBestand bestand(pad);
    Resultaat<void> geschreven = bestand.open();
    if (geschreven)
        geschreven = bestand.schrijf(bytes);
    if (geschreven && wijzigingstijd)
        geschreven = bestand.zetWijzigingstijd(*wijzigingstijd);
    if (geschreven)
        geschreven = bestand.voltooi();
    return geschreven;
}
