// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVariantMap>

#include <array>

// Qt's file dialog keeps its history, side bar and columns in the registry on
// Windows (HKCU\Software\QtProject\OrganizationDefaults\FileDialog), making
// the key as it opens and writing it as it closes. While a Registerbewaarder
// that keeps (bewaren) lives, Qt may do so; once it is gone that key and its
// parents are as it found them: gone when they were not there, else with the
// values they had. The portable edition so writes nothing in the registry.
// Elsewhere than on Windows it does nothing: there Qt writes a file.
class Registerbewaarder
{
public:
    explicit Registerbewaarder(bool bewaren);
    ~Registerbewaarder();
    Registerbewaarder(const Registerbewaarder &) = delete;
    Registerbewaarder &operator=(const Registerbewaarder &) = delete;

private:
    bool m_bewaren = false;
    std::array<bool, 3> m_bestond{}; // QtProject, OrganizationDefaults, FileDialog
    QVariantMap m_waarden; // FileDialog's, when it was there
};
