// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

// A shared helper that fails records the failure itself, with its reason, and
// HULP stops the test right after it, so nothing runs on a half-made fixture:
//     HULP(Maak(map, {{u"a.htm"_qs, "..."}}));
#define HULP(...)                                                                                                      \
    do {                                                                                                               \
        __VA_ARGS__;                                                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// Records a helper's failure as the test's.
void Faal(const QString &waarom);
