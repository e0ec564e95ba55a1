// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// Whether the first name gezocht stands for the list's first name regel by a
// short form, both folded as Gevouwennaam folds them and neither an initial:
// the start of regel of at least two letters and two letters shorter ("ed" of
// "eduard", "bert" of "bertus"), or one of the common Dutch call names of a longer given name
// either way round ("kees" and "cornelis", "daan" and "daniel"). A name is no
// short form of itself.
bool IsKorteVorm(QStringView gezocht, QStringView regel);
