// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QDebug>
#include <QString>
#include <QStringView>

// Where a start keeps its work: the folder that holds LIJSTEN, DATA and the
// lock, and the director's settings file, beside which onthouden.ini lies.
struct Werkplaats
{
    QString map;
    QString instellingenbestand;
    Meldingen meldingen; // for the start's boxes: why it works elsewhere than asked
    bool operator==(const Werkplaats &) const = default;
};

QDebug operator<<(QDebug debug, const Werkplaats &plaats);

// The file beside the program by which the portable edition knows itself.
inline constexpr QStringView Draagbaarmerk = u"draagbaar.txt";
// The settings file of the portable edition, beside the program.
inline constexpr QStringView DraagbaarInstellingenbestand = u"ratingrapportage.ini";

// Whether the program in programmamap is the portable edition: Draagbaarmerk is a file beside it.
bool IsDraagbareMap(const QString &programmamap);

// Where the program in programmamap works. Installed, or built, it works in
// the folder it is started in (startmap) with the user's settings file
// (instellingenbestand). With Draagbaarmerk beside it (the portable edition,
// on a USB stick) everything stays beside the program, whatever folder it is
// started in, and nothing goes to the user's profile: that folder is the
// working folder and holds the settings file. When that folder cannot be
// written (a write-protected stick), it works in documenten/Ratingrapportage,
// made when missing, with the settings file there, and says so in one box.
Werkplaats KiesWerkplaats(const QString &programmamap, const QString &startmap, const QString &documenten,
                          const QString &instellingenbestand);
