// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QIODevice;

// A tournament's menu page holds its name in bold on the first line that
// contains "<b>" (any case). The name is that line with the first exact "<b>"
// removed, up to the first exact "</b>"; text before the tag stays. Empty when
// there is no such line, when it is the page's last line, or when "</b>" is missing.
QString LeesToernooinaam(QIODevice &menupagina);

// The same for the page at pad; empty when it is no regular file within a
// page's bounds, or cannot be read.
QString LeesToernooinaam(const QString &pad);
