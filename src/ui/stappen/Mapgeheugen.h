// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The folder a file dialog showed last, remembered in the settings file's
// section [Mappen], so the next dialog starts where the director left off.

// The folder remembered under sleutel, when it still exists; standaard otherwise.
QString OnthoudenMap(const QString &instellingenbestand, const QString &sleutel, const QString &standaard);

// Remembers the folder of the file gekozen under sleutel. A settings file that
// is not a plain file of a settings file's size is left alone, and a folder
// longer than a settings value may be (MaxInstellingwaarde) is not remembered.
void OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen);
