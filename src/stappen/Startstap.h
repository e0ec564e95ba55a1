// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"
#include "werkmap/Werkmapslot.h"

#include <QString>

#include <memory>

struct Programmatoestand;

// Where this run works, and its hold on the working folders there.
struct Opstart
{
    QString map; // the folder the working folders are in
    QString instellingenbestand;
    std::unique_ptr<Werkmapslot> slot; // none: another program holds them, and the start ends
    qint64 houder = 0; // that program's process, whose window the director looks for
};

// The program's start, before the window: where the program in programmamap
// works (KiesWerkplaats: startmap, for the portable edition the folder beside
// it, else documenten) and the lock on the working folders there
// (OpenWerkmap). With the lock, the boxes for once the window is up: why it
// works elsewhere than asked, which folders are not guarded and what the
// start put right. Without, why not.
Stapuitkomst<Opstart> OpenWerkplaats(const QString &programmamap, const QString &startmap, const QString &documenten);

// What the start put right has been shown: the next start need not say it again.
Meldingen StartGemeld(const QString &map);

// The program's start in the folder programDir: that becomes ProgramDir, the
// working folders are made when missing, WebsiteDir and ZIPnaam are emptied
// and the details count as unconfirmed. A folder that cannot be made ends the
// start there, with its message.
Meldingen Start(Programmatoestand &toestand, const QString &programDir);
