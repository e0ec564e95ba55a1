// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"
#include "Vervangjournaal.h"

#include <QList>
#include <QString>
#include <QStringList>

// Puts every new file in place, or none. The new files are put on the disk
// itself (ZetOpSchijf) and the plan is written to the journal at journaal
// (see Vervangjournaal.h) before anything moves; then the folders of mappen
// are made, parents first, and every old file is moved aside to its bewaard
// and the new one renamed into its place (Verplaats: never a copy). If a step
// fails, the old files go back and the folders made go again; once all stand,
// they are synced and the journal goes. The folders of the new files and of
// the bewaard places must exist, on the targets' disk. A folder standing at a
// target is never moved aside: that would throw its contents away with the
// new file.
//
// If the program dies on the way, or a step back fails, the journal stays
// and HerstelVervanging puts things right at the next start; the caller must
// then keep the journal's folder, with the old files in it (Vervangmap does).
Resultaat<void> VervangAlle(const QList<Vervanging> &vervangingen, const QString &journaal,
                            const QStringList &mappen = {});

enum class Herstelafloop {
    Teruggedraaid, // the old files are back, the new ones out of the way
    Voltooid, // every new file stood in place already
    Geweigerd, // the journal itself was refused: nothing was done
};

struct Herstelverslag
{
    Herstelafloop afloop = Herstelafloop::Voltooid;
    QString reden; // with Geweigerd: why the journal was refused
    QStringList geweigerd; // the entries not acted on, each with why (Journaalinhoud)
};

// Finishes what the journal at journaal describes, judging each replacement
// by what stands where: when every new file was moved in, the replacement is
// taken as done; otherwise it is undone, the old files back at their places
// and then the folders made for it removed again when empty. Only what the
// journal names inside its working folder, through no link, is acted on (see
// LeesVervangjournaal); the entries refused are named. The journal goes on
// success. A journal that is refused whole (not a regular file, too large,
// unreadable) is left as it stands, and so is everything it names. On a
// failure to put things back it stays, the reason says why, and nothing is
// lost: what could not go back waits where it stood.
Resultaat<Herstelverslag> HerstelVervanging(const QString &journaal);

// For the tests of the recovery: the replacements from now on stop after this
// many steps in all, as if the program died there, leaving their journals and
// the files as they stand. A step is a move, or the end of a replacement with
// all its moves done and its journal not yet gone. Negative, as at start: never.
void OnderbreekVervangingenNa(int stappen);
