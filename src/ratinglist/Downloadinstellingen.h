#pragma once

#include <QString>
#include <QStringView>

#include <chrono>
#include <functional>

// Scheme and host of the federation's web server, without a trailing "/".
inline constexpr QStringView RatingListBaseUrl = u"https://www.knsb.nl";

// How a download reaches its server. The program always uses the defaults;
// only the tests point it elsewhere.
struct Downloadinstellingen
{
    QString Basisadres = RatingListBaseUrl.toString();
    QString CaBestand;                        // trusted certificates (PEM); empty: the system's trust store
    std::chrono::seconds Verbindingstijd{20}; // to reach the server and finish the TLS handshake
    std::chrono::seconds Stiltetijd{30};      // a transfer under 1 byte/s for this long counts as dead
    qint64 MaxBytes = 64 * 1024 * 1024;       // an archive of the national list is a few MB
};

// Told the bytes received so far and the size the server announced (0 or -1
// while unknown); returning false stops the transfer, which then fails.
using Voortgang = std::function<bool(qint64 ontvangen, qint64 totaal)>;
