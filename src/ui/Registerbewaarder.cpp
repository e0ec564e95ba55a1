// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Registerbewaarder.h"

#if defined(Q_OS_WIN)

#include <QSettings>

#include <windows.h>

namespace {

// From the outermost in: a key is made only inside the one before it.
constexpr std::array<const wchar_t *, 3> Sleutels{
    L"Software\\QtProject",
    L"Software\\QtProject\\OrganizationDefaults",
    L"Software\\QtProject\\OrganizationDefaults\\FileDialog",
};

bool Bestaat(const wchar_t *sleutel)
{
    HKEY geopend = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, sleutel, 0, KEY_READ, &geopend) != ERROR_SUCCESS)
        return false;
    RegCloseKey(geopend);
    return true;
}

// The key FileDialog as Qt itself reads and writes it.
const QString Qtnaam = QStringLiteral("QtProject");
const QString Groep = QStringLiteral("FileDialog");

} // namespace

Registerbewaarder::Registerbewaarder(bool bewaren)
    : m_bewaren(bewaren)
{
    if (!m_bewaren)
        return;
    for (std::size_t i = 0; i < Sleutels.size(); ++i)
        m_bestond[i] = Bestaat(Sleutels[i]);
    if (!m_bestond.back())
        return;
    QSettings register_(QSettings::UserScope, Qtnaam);
    register_.beginGroup(Groep);
    for (const QString &naam : register_.allKeys())
        m_waarden.insert(naam, register_.value(naam));
}

Registerbewaarder::~Registerbewaarder()
{
    if (!m_bewaren)
        return;
    if (m_bestond.back()) {
        QSettings register_(QSettings::UserScope, Qtnaam);
        register_.beginGroup(Groep);
        register_.remove(QString());
        for (auto it = m_waarden.cbegin(); it != m_waarden.cend(); ++it)
            register_.setValue(it.key(), it.value());
        return;
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, Sleutels.back());
    // Only when empty: another program may have put its own keys beside ours meanwhile.
    for (std::size_t i = Sleutels.size() - 1; i-- > 0;)
        if (!m_bestond[i])
            RegDeleteKeyW(HKEY_CURRENT_USER, Sleutels[i]);
}

#else

Registerbewaarder::Registerbewaarder(bool bewaren)
    : m_bewaren(bewaren)
{ }

Registerbewaarder::~Registerbewaarder() = default;

#endif
