#pragma once

#include "Downloadinstellingen.h"

#include <QChar>
#include <QString>

// Fetches the federation's list of kind RatingSoort ('K', 'R' or 'S') into
// LIJSTEN below programDir: the archive (KLASSIEK.zip, RAPID.zip or SNEL.zip)
// and the list file that must stand at the archive's top level
// (RatinglijstBestandsnaam). The kind's old archive and list are replaced only
// once the new archive has been downloaded, unpacked and found to hold the
// list; on any failure they stay as they were and nothing new is left behind.
// Other members of the archive are not kept. Any other kind returns false
// without a request. Never throws.
bool DownloadLedenlijst(QChar RatingSoort, const QString &programDir, const Downloadinstellingen &instellingen = {},
                        const Voortgang &voortgang = {});
