// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// Where users send their questions; shown on the guide's last line. A
// distributor sets it when configuring: -DRR_AUTHOR_CONTACT=adres@voorbeeld.nl
inline constexpr QStringView AuthorContact = u"" RR_AUTHOR_CONTACT;
