// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandsdownload.h"

#include "Curlbibliotheek.h"
#include "Downloadreden.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Bibliotheekpad.h"

#include <exception>
#include <memory>

namespace {

using Curlsessie = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Kopregels = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Where the body goes, who hears of the progress, and why the transfer
// stopped, if one of them stopped it.
struct Ontvangst
{
    AtomischBestand &bestand;
    qint64 maxBytes;
    const Voortgang &voortgang;
    qint64 ontvangen = 0;
    std::optional<Fout> fout;
};

// The callbacks run inside curl's C code, which no exception may cross: what
// they catch stops the transfer, and its reason is kept for the director.
Fout Onderschept(std::exception_ptr uitzondering)
{
    try {
        std::rethrow_exception(uitzondering);
    } catch (const std::bad_alloc &) {
        return Mislukt(QStringLiteral("er is onvoldoende geheugen voor de download"));
    } catch (const std::exception &fout) {
        return Mislukt(QStringLiteral("het downloaden is afgebroken: %1").arg(QString::fromLocal8Bit(fout.what())));
    } catch (...) {
        return Mislukt(QStringLiteral("het downloaden is afgebroken door een onbekende fout"));
    }
}

// Called from a callback's catch: keeps the reason of what it caught. With no
// memory left even for that, the transfer still stops, with curl's reason.
void HoudVast(void *doel) noexcept
{
    try {
        static_cast<Ontvangst *>(doel)->fout = Onderschept(std::current_exception());
    } catch (...) { }
}

size_t Schrijf(char *data, size_t grootte, size_t aantal, void *doel)
{
    try {
        auto &ontvangst = *static_cast<Ontvangst *>(doel);
        const qint64 lengte = static_cast<qint64>(grootte * aantal);
        ontvangst.ontvangen += lengte;
        if (ontvangst.ontvangen > ontvangst.maxBytes) {
            ontvangst.fout = Mislukt(DownloadTeGroot(ontvangst.maxBytes));
            return 0;
        }
        if (const Resultaat<void> geschreven = ontvangst.bestand.schrijf(QByteArrayView(data, lengte)); !geschreven) {
            ontvangst.fout = Schrijffout(ontvangst.bestand.pad(), geschreven.reden());
            return 0;
        }
        // Any count other than the one handed in makes curl stop with a write error.
        return grootte * aantal;
    } catch (...) {
        HoudVast(doel);
        return 0;
    }
}

int MeldVoortgang(void *doel, curl_off_t totaal, curl_off_t ontvangen, curl_off_t, curl_off_t)
{
    try {
        return static_cast<const Ontvangst *>(doel)->voortgang(ontvangen, totaal) ? 0 : 1;
    } catch (...) {
        HoudVast(doel);
        return 1;
    }
}

} // namespace

Resultaat<void> DownloadFile(const QString &URLFile, const QString &LocalFileName,
                             const Downloadinstellingen &instellingen, const Voortgang &voortgang)
{
    const Resultaat<const Curlbibliotheek *> bibliotheek = Curl();
    if (!bibliotheek)
        return bibliotheek.fout();
    const Curlbibliotheek &curl = **bibliotheek;
    const Curlsessie sessie(curl.easy_init(), curl.easy_cleanup);
    // We keep no copy of our own; these ask proxies and the server's own
    // caches for the current file as well.
    Kopregels kopregels(curl.slist_append(nullptr, "Cache-Control: no-cache"), curl.slist_free_all);
    if (!sessie || !kopregels || !curl.slist_append(kopregels.get(), "Pragma: no-cache"))
        return Mislukt(QStringLiteral("de internetfuncties van het systeem kunnen niet worden gestart"));

    AtomischBestand uit(LocalFileName);
    if (const Resultaat<void> geopend = uit.open(); !geopend)
        return Schrijffout(LocalFileName, geopend.reden());
    Ontvangst ontvangst{uit, instellingen.MaxBytes, voortgang, 0, std::nullopt};
    char foutbuffer[CURL_ERROR_SIZE] = {};

    CURL *h = sessie.get();
    const QByteArray adres = URLFile.toUtf8();
    const auto verbindingstijd = static_cast<long>(instellingen.Verbindingstijd.count());
    const auto stiltetijd = static_cast<long>(instellingen.Stiltetijd.count());
    const QByteArray caBestand = Bibliotheekpad(instellingen.CaBestand);
    const bool ingesteld = curl.easy_setopt(h, CURLOPT_URL, adres.constData()) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_ERRORBUFFER, foutbuffer) == CURLE_OK
        // Only HTTPS, also after a redirect: a plain-HTTP hop could hand us anything.
        && curl.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_MAXREDIRS, 10L) == CURLE_OK
        // An error page must not end up as the archive.
        && curl.easy_setopt(h, CURLOPT_FAILONERROR, 1L) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_HTTPHEADER, kopregels.get()) == CURLE_OK
        // Some web servers turn away requests that carry no client name.
        && curl.easy_setopt(h, CURLOPT_USERAGENT, "DORVAK-RATINGRAPPORTAGE") == CURLE_OK
        // The window waits for us, so a dead network has to end in a failure, not a hang.
        && curl.easy_setopt(h, CURLOPT_CONNECTTIMEOUT, verbindingstijd) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stiltetijd) == CURLE_OK
        // No SIGALRM for the resolver's time-out in a program with a window.
        && curl.easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && (caBestand.isEmpty() || curl.easy_setopt(h, CURLOPT_CAINFO, caBestand.constData()) == CURLE_OK)
        && curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &Schrijf) == CURLE_OK
        && curl.easy_setopt(h, CURLOPT_WRITEDATA, static_cast<void *>(&ontvangst)) == CURLE_OK
        && (!voortgang
            || (curl.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &MeldVoortgang) == CURLE_OK
                && curl.easy_setopt(h, CURLOPT_XFERINFODATA, static_cast<void *>(&ontvangst)) == CURLE_OK
                && curl.easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK));
    if (!ingesteld)
        return Mislukt(QStringLiteral("de internetfuncties van het systeem kunnen niet worden ingesteld"));

    const CURLcode code = curl.easy_perform(h);
    if (ontvangst.fout)
        return *ontvangst.fout;
    if (code != CURLE_OK) {
        long status = 0;
        curl.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        const QString curltekst =
            foutbuffer[0] != 0 ? QString::fromUtf8(foutbuffer) : QString::fromUtf8(curl.easy_strerror(code));
        const QString reden = Downloadreden(code, status, URLFile, curltekst);
        // Only the progress callback stops a transfer so: the director's cancel.
        return code == CURLE_ABORTED_BY_CALLBACK ? Afgebroken(reden) : Mislukt(reden);
    }
    // Without a successful commit the old file stays.
    if (const Resultaat<void> voltooid = uit.voltooi(); !voltooid)
        return Schrijffout(LocalFileName, voltooid.reden());
    return {};
}
