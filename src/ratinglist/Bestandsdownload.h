#pragma once

#include "Downloadinstellingen.h"

#include <QString>

// Fetches URLFile over HTTPS into LocalFileName and returns whether the whole
// body arrived. The server's certificate is checked, redirects are followed to
// HTTPS addresses only, and the request asks every cache on the way for the
// server's current file. A status of 400 or more, a time-out, or a stop from
// voortgang is a failure; LocalFileName is then left as it was. Never throws.
bool DownloadFile(const QString &URLFile, const QString &LocalFileName, const Downloadinstellingen &instellingen,
                  const Voortgang &voortgang = {});
