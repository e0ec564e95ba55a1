// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Bestandsslot.h"
#include "text/Melding.h"
#include "text/Resultaat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One program at a time in a folder: two would replace each other's lists
// and pages, and the one starting would clear away what the other is busy
// with (HerstelWerkmappen). DATA and LIJSTEN may be links, so that two
// program folders share one DATA: their real folders are locked as well.

// The lock file in a folder, hidden: ".ratingrapportage.lock".
QString Werkmapslotpad(const QString &map);

// What a start holds while it lives: advisory locks (Bestandsslot) on the
// program's folder and on the real folders of DATA and LIJSTEN, whether links
// or not; those two are made, when missing, as soon as the program's folder
// is held, so that they are guarded from their first moment.
class Werkmapslot
{
public:
    // Whether the program's folder is held: only then may the start clear
    // away what an earlier program left.
    bool houdtProgrammamap() const { return m_programmamap; }
    // Why a folder is not guarded against a second program, one sentence each; empty when all are.
    const QStringList &onbewaakt() const { return m_onbewaakt; }

    // Locks anew each folder whose lock file is no longer the one locked
    // (deleted, or replaced by hand or by an archive): that file keeps no
    // second program out. Fails, naming the folder, when another program has
    // meanwhile locked the new one; hands back a sentence for each folder that
    // can no longer be guarded (as onbewaakt(), which keeps them too).
    Resultaat<QStringList> herneem();

private:
    friend Resultaat<std::unique_ptr<Werkmapslot>> NeemWerkmapIn(const QString &programDir);
    struct Slot
    {
        QString map;
        std::unique_ptr<Bestandsslot> slot;
        bool opgegeven = false; // its lock file can no longer be locked: said once, not checked again
    };
    bool m_programmamap = false;
    QStringList m_onbewaakt;
    std::vector<Slot> m_sloten;
};

// Takes programDir and the real DATA and LIJSTEN for this program while the
// returned value lives, making DATA and LIJSTEN when missing. Fails, with "DORVAK-RATINGRAPPORTAGE is al geopend in
// deze map", when another running program holds programDir, and with a
// sentence naming the folder when one holds the real DATA or LIJSTEN from
// another folder. A lock left by one that has ended, a crash or kill
// included, is no lock; nor is the content of a lock file. Where a folder
// cannot be locked for any other reason (no write permission, no locks on its
// disk, a lock path that is no regular file), the program still runs: the
// value then says which folder is not guarded and why.
Resultaat<std::unique_ptr<Werkmapslot>> NeemWerkmapIn(const QString &programDir);

// The process number of the program that holds programDir, as it put it on
// record when it took the folder (".ratingrapportage.proces"); 0 when there is
// none. Only a hint, for bringing its window to the front: the lock alone
// says whether a program holds the folder.
qint64 HouderVanWerkmap(const QString &programDir);

// The box at start that says which folders are not guarded; nothing when all are.
Meldingen Onbewaaktmeldingen(const Werkmapslot &slot);

// Before a step: keeps the working folders locked (Werkmapslot::herneem).
// When another program has taken one meanwhile, the one box says so as an
// error (fout), and the step must not go on; a folder that can no longer be
// guarded is said once, and the step goes on.
Meldingen BewaakWerkmap(Werkmapslot &slot);

// The program's start in programDir, before the window: takes the folder
// (NeemWerkmapIn) and, with programDir held, puts right what an earlier
// program left (HerstelWerkmappen). No lock, and the box that says why, when
// another program holds a folder; else the lock, with the boxes that say
// which folders are not guarded and what was put right, in that order. From
// then on the run's temporary files are recorded (ZetTijdelijkregister).
Stapuitkomst<std::unique_ptr<Werkmapslot>> OpenWerkmap(const QString &programDir);
