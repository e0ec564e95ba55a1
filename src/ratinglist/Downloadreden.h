// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <curl/curl.h>

// Why a transfer failed, in Dutch, for the director who has to decide what to
// do next: check the network, wait for the server, or fetch the list by hand.
// status is the HTTP status the server sent (0 when none); curltekst is curl's
// own text, added in parentheses.
QString Downloadreden(CURLcode code, long status, const QString &adres, const QString &curltekst);

// The body was larger than a rating-list archive can be.
QString DownloadTeGroot(qint64 maxBytes);
