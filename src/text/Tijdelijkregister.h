// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The temporary files of whole-or-nothing writes (AtomischBestand), put on
// record while they exist. Where the system has no unnamed files (Windows, a
// FAT stick), QSaveFile names its temporary file after the target plus six
// letters, and a kill leaves it standing; the next start removes those that
// this record names, and only those: never a file by the mere shape of its
// name, which may as well be the director's "Rapport.txt.backup".

// From now on, every temporary file is recorded in the file at optekening (one
// full path a line); an empty path records nothing, as before a start.
void ZetTijdelijkregister(const QString &optekening);

// Records the temporary file at pad, when a record is set.
void RegistreerTijdelijkBestand(const QString &pad);

// The path by which the open file with this descriptor stands in its folder;
// empty for a file without a name (Linux's O_TMPFILE) or when the system does not say.
QString PadVanBestand(int descriptor);

// Removes the files the record at optekening names that are still there,
// regular files (not links) of the temporary files' shape, and then the
// record itself; returns the paths removed.
QStringList RuimGeregistreerdeBestandenOp(const QString &optekening);
