// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Downloadinstellingen.h"
#include "text/Resultaat.h"

#include <QString>

// Fetches URLFile over HTTPS into LocalFileName. The server's certificate is
// checked, redirects are followed to HTTPS addresses only, and the request
// asks every cache on the way for the server's current file. A status of 400
// or more, a time-out, a body over instellingen.MaxBytes, a stop from
// voortgang or a file that cannot be written is a failure with its reason in
// Dutch; LocalFileName is then left as it was.
Resultaat<void> DownloadFile(const QString &URLFile, const QString &LocalFileName,
                             const Downloadinstellingen &instellingen, const Voortgang &voortgang = {});
