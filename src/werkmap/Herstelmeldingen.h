// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What a start put right is kept in the program's folder until the window has
// shown it: a start that is itself killed after undoing an unpacking, before
// its box came up, would otherwise leave the director never knowing.

// The sentences a start put on record and no window has shown yet; none when
// the record is missing or is no file of ours (a link, a FIFO, too large).
QStringList LeesHerstelmeldingen(const QString &programDir);

// Puts zinnen on record, replacing what stood there, whole or not at all.
void BewaarHerstelmeldingen(const QString &programDir, const QStringList &zinnen);

// Once the window has shown them: the record goes.
void VergeetHerstelmeldingen(const QString &programDir);
