// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Downloadinstellingen.h"
#include "text/Resultaat.h"

#include <QString>
#include <QStringList>

// The director's settings file: an INI file in the user's configuration folder
// (on Linux ~/.config/ratingrapportage/ratingrapportage.ini), which the
// program only reads, so that it stays as the director wrote it. Its section
// [Ratinglijst] may give the federation's server (Basisadres) and where each
// kind's archive lies (Klassiek, Rapid, Snel): a path below the server, or an
// https:// address of its own; and FIDE's list (FIDE), an https:// address. A missing file or key keeps the built-in
// value.
QString StandaardInstellingenbestand();

struct Gelezeninstellingen
{
    Downloadinstellingen instellingen;
    // One Dutch sentence per value that was ignored and per unknown key of
    // [Ratinglijst], naming its key; or the one sentence that says why the
    // whole file was not read.
    QStringList genegeerd;
    bool bestandGenegeerd = false; // the whole file: every address is the built-in one
};

// A settings file is some hundred bytes, an address under a hundred characters.
inline constexpr qint64 MaxInstellingenbytes = 64 * 1024;
inline constexpr qsizetype MaxInstellingwaarde = 2000;

// Whether the file at pad may be read as settings, judged before QSettings
// opens it; it fails with why not when it is no regular file (after following
// links; QSettings would wait for ever on a FIFO), is larger than
// MaxInstellingenbytes, or is no UTF-8 text (a file saved as UTF-16, a binary
// file). A file that is not there yet may be.
Resultaat<void> KeurInstellingenbestand(const QString &pad);

// Reads the settings at pad. A value that is no https:// address (or, for a
// kind, no path starting with "/") is ignored: a plain-HTTP server could hand
// over anything as the rating list. A file that is not a regular one (after
// following links), is larger than MaxInstellingenbytes or has a value
// longer than MaxInstellingwaarde is not read at all.
Gelezeninstellingen LeesInstellingenbestand(const QString &pad);
