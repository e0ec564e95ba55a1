// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// The journal of a replacement (VervangAlle) in the work folder map.
QString JournaalIn(const QString &map);

// The mark of a work folder that this program made, inside it: by that, and
// never by the shape of a name, the next start knows the folder is its own to
// clear away. A director's folder that happens to be called "import-backup"
// has none.
QString WerkmapmerkIn(const QString &map);

// Whether the folder at map carries the mark (a regular file, not a link).
bool IsGemerkteWerkmap(const QString &map);

// The work folder of one replacement: the new files are made in it and the
// old ones wait in it. It goes with all in it when it goes out of scope,
// unless a replacement left its journal in it, unfinished and not undone:
// then it stays, old files and all, for HerstelVervanging at the next start.
class Vervangmap
{
public:
    // sjabloon as for QTemporaryDir: "…/download-XXXXXX". The folder is made
    // with its mark in it.
    explicit Vervangmap(const QString &sjabloon);
    ~Vervangmap();
    Vervangmap(const Vervangmap &) = delete;
    Vervangmap &operator=(const Vervangmap &) = delete;

    // The folder and its mark stand.
    bool isGemerkt() const { return m_gemerkt; }
    QString pad() const { return m_map.path(); }
    QString padVan(const QString &naam) const { return m_map.filePath(naam); }
    QString journaal() const { return JournaalIn(m_map.path()); }

private:
    QTemporaryDir m_map;
    bool m_gemerkt = false;
};
