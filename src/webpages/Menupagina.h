// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QString>

class QIODevice;

// A tournament's menu page holds its name in bold on the first line that
// contains "<b>" (any case). The name is that line with the first exact "<b>"
// removed, up to the first exact "</b>"; text before the tag stays. It fails,
// saying why, when there is no such line, when it is the page's last line,
// when "</b>" is missing, or when the page cannot be read to that line.
Resultaat<QString> LeesToernooinaam(QIODevice &menupagina);

// The same for the page at pad; it fails as well when that is no regular file
// within a page's bounds.
Resultaat<QString> LeesToernooinaam(const QString &pad);
