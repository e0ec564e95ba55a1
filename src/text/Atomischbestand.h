// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QSaveFile>
#include <QString>

#include <optional>

// Writes all of data to doel: a short write is retried with the rest until
// the file takes it all or refuses, which is how a full disk shows itself.
// Fails with why (Schrijfreden), without the file's name.
Resultaat<void> SchrijfAlles(QFileDevice &doel, QByteArrayView data);

// A file that is written whole or not at all. The bytes go to a temporary file
// beside the target, unbuffered, so a full disk shows at the write that meets
// it; only voltooi() puts the file in place, after every byte has been taken
// and synced. Until then, and after any failure, an existing file at the
// target stays as it was, byte for byte.
class AtomischBestand
{
public:
    explicit AtomischBestand(const QString &pad);

    // Each fails with why, in Dutch, without the file's name ("de schijf is
    // vol (…)"); Schrijffout names it.
    Resultaat<void> open();
    // Writes all of data, or fails: a short write is retried until the
    // system says why it cannot take the rest.
    Resultaat<void> schrijf(QByteArrayView data);
    // The time the file will carry in place (taken from an archive member).
    Resultaat<void> zetWijzigingstijd(const QDateTime &tijd);
    Resultaat<void> voltooi();

    const QString &pad() const { return m_pad; }

private:
    Resultaat<void> gelukt(bool gelukt);

    QString m_pad;
    QSaveFile m_bestand;
    std::optional<Fout> m_fout;
};

// Whether the program may write a file of its own at pad (the report, the
// links) in place: not when pad is a link, which the write would follow to a
// file elsewhere, perhaps not the director's to lose. Fails naming both.
Resultaat<void> KeurEigenBestand(const QString &pad);

// Writes bytes to pad as one AtomischBestand, with wijzigingstijd as its time
// of change when given; fails as its steps do.
Resultaat<void> SchrijfAtomisch(const QString &pad, QByteArrayView bytes,
                                const std::optional<QDateTime> &wijzigingstijd = std::nullopt);
