// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Curlbibliotheek.h"

#include <QLibrary>

namespace {

template<typename F> bool Zoek(QLibrary &bibliotheek, const char *naam, F &functie)
{
    functie = reinterpret_cast<F>(bibliotheek.resolve(naam));
    return functie != nullptr;
}

Resultaat<const Curlbibliotheek *> Laad()
{
    // Static: the functions are used until the program ends, and QLibrary's
    // destructor leaves the library loaded.
#if defined(Q_OS_WIN)
    // Beside the program, as libcurl.dll: Windows has no library versions in names.
    static QLibrary bibliotheek(QStringLiteral("libcurl"));
#else
    static QLibrary bibliotheek(QStringLiteral("curl"), 4);
#endif
    if (!bibliotheek.load())
        return Mislukt(QStringLiteral("de internetbibliotheek libcurl kan niet worden geladen (%1)")
                           .arg(bibliotheek.errorString()));
    static Curlbibliotheek curl;
    decltype(&curl_global_init) global_init = nullptr;
    const bool compleet = Zoek(bibliotheek, "curl_global_init", global_init)
        && Zoek(bibliotheek, "curl_easy_init", curl.easy_init)
        && Zoek(bibliotheek, "curl_easy_cleanup", curl.easy_cleanup)
        && Zoek(bibliotheek, "curl_easy_setopt", curl.easy_setopt)
        && Zoek(bibliotheek, "curl_easy_perform", curl.easy_perform)
        && Zoek(bibliotheek, "curl_easy_getinfo", curl.easy_getinfo)
        && Zoek(bibliotheek, "curl_easy_strerror", curl.easy_strerror)
        && Zoek(bibliotheek, "curl_slist_append", curl.slist_append)
        && Zoek(bibliotheek, "curl_slist_free_all", curl.slist_free_all);
    if (!compleet)
        return Mislukt(
            QStringLiteral("de internetbibliotheek libcurl is onvolledig (%1)").arg(bibliotheek.errorString()));
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return Mislukt(QStringLiteral("de internetbibliotheek libcurl kan niet worden gestart"));
    return &curl;
}

} // namespace

Resultaat<const Curlbibliotheek *> Curl()
{
    // Once: curl_global_init is not thread-safe itself, and loading twice gains nothing.
    static const Resultaat<const Curlbibliotheek *> curl = Laad();
    return curl;
}
