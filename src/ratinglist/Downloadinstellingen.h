// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ratingsoort.h"

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringView>

#include <chrono>
#include <functional>

// Scheme and host of the federation's web server, without a trailing "/".
inline constexpr QStringView RatingListBaseUrl = u"https://www.knsb.nl";

// How a download reaches its server. The addresses come from the settings file
// when it has them (Instellingenbestand.h); the rest only tests change.
struct Downloadinstellingen
{
    QString Basisadres = RatingListBaseUrl.toString();
    // Each kind's archive below the base address, or a whole https:// address
    // of its own; a kind without a path here has its standard path (Ratingsoort.h).
    QMap<Ratinglijstsoort, QString> paden;
    QString CaBestand; // trusted certificates (PEM); empty: the system's trust store
    std::chrono::seconds Verbindingstijd{20}; // to reach the server and finish the TLS handshake
    std::chrono::seconds Stiltetijd{30}; // a transfer under 1 byte/s for this long counts as dead
    qint64 MaxBytes = 64 * 1024 * 1024; // an archive of the national list is a few MB
    qint64 MaxFidebytes = 256 * 1024 * 1024; // FIDE's list is some 45 MB packed

    // The address of kind's archive; empty for a kind without a list.
    QString adres(QChar soort) const;
};

// Told the bytes received so far and the size the server announced (0 or -1
// while unknown); returning false stops the transfer, which then fails.
using Voortgang = std::function<bool(qint64 ontvangen, qint64 totaal)>;
