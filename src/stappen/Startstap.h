// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QString>

struct Programmatoestand;

// The program's start in the folder programDir: that becomes ProgramDir, the
// working folders are made when missing, WebsiteDir and ZIPnaam are emptied
// and the details count as unconfirmed. A folder that cannot be made ends the
// start there, with its message.
Meldingen Start(Programmatoestand &toestand, const QString &programDir);
