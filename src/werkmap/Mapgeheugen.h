// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QString>

// What the director chose last: the folder a file dialog showed last (section
// [Mappen]), so the next dialog starts where the director left off, and the
// state of a check box (section [Keuzes]). The program keeps them in a file
// of its own beside the director's settings file (Geheugenbestand), never in
// that one, which it only reads: his comments and layout stay as he wrote
// them. What an earlier version remembered in the settings file is still read
// from there until the program remembers it anew.

// The file in which the program keeps what it remembers, beside instellingenbestand.
QString Geheugenbestand(const QString &instellingenbestand);

// The folder remembered under sleutel, when it still exists; standaard otherwise.
QString OnthoudenMap(const QString &instellingenbestand, const QString &sleutel, const QString &standaard);

// Remembers the folder of the file gekozen under sleutel; nothing to remember
// when gekozen is empty. It fails, and writes nothing, when the file it keeps
// them in is not a plain file of a settings file's size or the folder is
// longer than a settings value may be (MaxInstellingwaarde), and with a
// Schrijffout when that file cannot be written.
Resultaat<void> OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen);

// A check box's state remembered under sleutel in section [Keuzes]; standaard when there is none.
bool OnthoudenVinkje(const QString &instellingenbestand, const QString &sleutel, bool standaard);
// Remembers it, failing as OnthoudMap does; nothing is remembered without a settings file.
Resultaat<void> OnthoudVinkje(const QString &instellingenbestand, const QString &sleutel, bool aan);
