// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the director chose last, remembered in the settings file: the folder a
// file dialog showed last (section [Mappen]), so the next dialog starts where
// the director left off, and the state of a check box (section [Keuzes]).

// The folder remembered under sleutel, when it still exists; standaard otherwise.
QString OnthoudenMap(const QString &instellingenbestand, const QString &sleutel, const QString &standaard);

// Remembers the folder of the file gekozen under sleutel. A settings file that
// is not a plain file of a settings file's size is left alone, and a folder
// longer than a settings value may be (MaxInstellingwaarde) is not remembered.
void OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen);

// A check box's state remembered under sleutel in section [Keuzes]; standaard when there is none.
bool OnthoudenVinkje(const QString &instellingenbestand, const QString &sleutel, bool standaard);
void OnthoudVinkje(const QString &instellingenbestand, const QString &sleutel, bool aan);
