// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mapinhoud.h"

#include <QDir>

#include <algorithm>

namespace {

// NTFS compares names code unit by code unit after mapping each to upper case,
// so "_" (after "Z") follows the letters. Names that only differ in case cannot
// meet there; here they are kept in a fixed order by their exact spelling.
bool VoorInListing(const QString &a, const QString &b)
{
    const auto hoofdletters = [](QChar x, QChar y) { return x.toUpper() < y.toUpper(); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), hoofdletters))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), hoofdletters))
        return false;
    return a < b;
}

} // namespace

QStringList BestandenInMap(const QString &map)
{
    // Without QDir::Hidden and QDir::System, Qt leaves out dot-files, hidden and
    // system files, and on Unix also sockets, pipes, devices and broken links.
    QStringList namen = QDir(map).entryList(QDir::Files, QDir::Unsorted);
    std::sort(namen.begin(), namen.end(), VoorInListing);
    return namen;
}
