// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <stdexcept>

// Raised when an index falls outside a table's bounds, before anything is
// stored there. Its text is shown to the user as it stands.
class Bereikfout : public std::runtime_error
{
public:
    explicit Bereikfout(const QString &tekst);
    QString tekst() const;
};

[[noreturn]] void GooiBereikfout(const char *tabel, int index, int laag, int hoog);

// Throws Bereikfout unless laag <= index <= hoog; tabel names the table in the text.
// Inline, so the compiler sees that no index past the check lies outside the bounds.
inline void ControleerIndex(const char *tabel, int index, int laag, int hoog)
{
    if (index < laag || index > hoog)
        GooiBereikfout(tabel, index, laag, hoog);
}
