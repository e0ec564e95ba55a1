// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windowsnamen.h"

#include <algorithm>

// Tests the part of each name before its first dot against the devices, and the whole name for
// reserved characters and its last character. The first name that fails comes back unchanged.
std::optional<QString> DoorWindowsGeweigerd(const QStringList &stappen)
{
    static const QStringList apparaten{u"CON"_qs, u"PRN"_qs, u"AUX"_qs, u"NUL"_qs, u"CONIN$"_qs, u"CONOUT$"_qs};
    for (const QString &stap : stappen) {
        // "Nul .tar.gz" gives "Nul", which matches whatever its case.
        const QString stam = stap.section(u'.', 0, 0).trimmed();
        // The length is tested first, so at(3) exists; "COM10" has five characters and passes.
        const bool poort = stam.size() == 4
            && (stam.startsWith(u"COM", Qt::CaseInsensitive) || stam.startsWith(u"LPT", Qt::CaseInsensitive))
            && (stam.at(3).isDigit() || stam.at(3) == u'\u00B9' || stam.at(3) == u'\u00B2' || stam.at(3) == u'\u00B3');
        const bool gereserveerd = std::any_of(stap.cbegin(), stap.cend(), [](QChar teken) {
            return teken.unicode() < 0x20 || QStringView(u"<>\"|?*").contains(teken);
        });
        if (poort || gereserveerd || apparaten.contains(stam, Qt::CaseInsensitive) || stap.endsWith(u'.')
            || stap.endsWith(u' '))
            return stap;
    }
    return std::nullopt;
}
