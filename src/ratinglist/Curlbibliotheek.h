// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <curl/curl.h>

// The functions of libcurl the download uses. The library is loaded when the
// first download starts, not with the program: it brings some thirty libraries
// (TLS, Kerberos, LDAP, ...) that opening the window does not need.
struct Curlbibliotheek
{
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// libcurl, loaded and initialised once; why not, when it cannot be.
Resultaat<const Curlbibliotheek *> Curl();
