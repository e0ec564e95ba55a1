// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Downloadreden.h"

#include "text/Invoerbestand.h"

#include <QUrl>

namespace {

// Turns an HTTP status into a short Dutch phrase; Downloadreden puts it in parentheses behind the
// number.
QString Statustekst(long status)
{
    switch (status) {
    case 401:
    case 403: return QStringLiteral("geen toegang");
    case 404: return QStringLiteral("niet gevonden");
    case 410: return QStringLiteral("verwijderd");
    case 429: return QStringLiteral("te veel verzoeken");
    case 500: return QStringLiteral("fout in de server");
    case 502:
    case 504: return QStringLiteral("de server kreeg geen antwoord van verderop");
    case 503: return QStringLiteral("tijdelijk niet beschikbaar");
    // A status without a phrase of its own goes by its range: 507 reads as a server fault, 418 as
    // refused.
    default: return status >= 500 ? QStringLiteral("fout in de server") : QStringLiteral("geweigerd");
    }
}

// Appends curl's text after the placeholders of reden are filled in, so a percent sign in that
// text is never taken for one. An empty curltekst gives reden back unchanged.
QString MetCurltekst(const QString &reden, const QString &curltekst)
{
    return curltekst.isEmpty() ? reden : reden + QStringLiteral(" (") + curltekst.trimmed() + u')';
}

} // namespace

QString DownloadTeGroot(qint64 maxBytes)
{
    return QStringLiteral("de server stuurde meer dan %1; een ratinglijst is veel kleiner").arg(Grootte(maxBytes));
}

QString Downloadreden(CURLcode code, long status, const QString &adres, const QString &curltekst)
{
    // Most reasons name only the host. The whole address appears where its path or spelling
    // matters: an HTTP status and a malformed address.
    const QString server = QUrl(adres).host();
    switch (code) {
    case CURLE_HTTP_RETURNED_ERROR:
        // The last arg fills %2 and %3 in one pass, so an escape such as %20 in adres is not
        // mistaken for a placeholder.
        return QStringLiteral("de server antwoordde %1 (%2) voor %3").arg(status).arg(Statustekst(status), adres);
    case CURLE_COULDNT_RESOLVE_HOST:
        return MetCurltekst(QStringLiteral("de server %1 is niet gevonden: is er een internetverbinding?").arg(server),
                            curltekst);
    case CURLE_COULDNT_RESOLVE_PROXY: return MetCurltekst(QStringLiteral("de proxyserver is niet gevonden"), curltekst);
    case CURLE_COULDNT_CONNECT:
        return MetCurltekst(QStringLiteral("er is geen verbinding te maken met de server %1").arg(server), curltekst);
    case CURLE_OPERATION_TIMEDOUT:
        return MetCurltekst(QStringLiteral("de server %1 antwoordt niet op tijd").arg(server), curltekst);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return MetCurltekst(QStringLiteral("het certificaat van de server %1 wordt niet vertrouwd").arg(server),
                            curltekst);
    case CURLE_SSL_CONNECT_ERROR:
        return MetCurltekst(QStringLiteral("de beveiligde verbinding met de server %1 is mislukt").arg(server),
                            curltekst);
    // Curl also gives this code when a redirect leads to a protocol that the transfer does not
    // allow, hence both causes in the text.
    case CURLE_UNSUPPORTED_PROTOCOL:
        return MetCurltekst(QStringLiteral("het adres of een doorverwijzing van de server begint niet met https://"),
                            curltekst);
    case CURLE_URL_MALFORMAT: return QStringLiteral("het adres %1 is ongeldig").arg(adres);
    case CURLE_TOO_MANY_REDIRECTS: return QStringLiteral("de server verwijst te vaak door");
    // Curl reports this when a callback stops the transfer, so its own text would add nothing to
    // the reason.
    case CURLE_ABORTED_BY_CALLBACK: return QStringLiteral("het downloaden is afgebroken");
    // These four mean that contact was made but the exchange broke off; a partial file is one
    // shorter than the size the server announced.
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return MetCurltekst(QStringLiteral("de verbinding met de server %1 werd verbroken").arg(server), curltekst);
    default: return MetCurltekst(QStringLiteral("het downloaden is mislukt"), curltekst);
    }
}
