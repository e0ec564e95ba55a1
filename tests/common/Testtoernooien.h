// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Testbestanden.h"
#include "state/Partij.h"
#include "state/Records.h"

#include <QMetaType>
#include <QTest>

// A tournament as the folder scan records it: its character, name and rounds found.
TToernooi Toernooi(char16_t nr, const QString &naam, int rmin, int rmax);

// Stores game k of a round as the results page reader does.
void ZetSpel(Rondepartijen &t, int ronde, int k, const QString &wit, const QString &zwart, const QString &uitslag,
             const QString &datum = QStringLiteral("24/03/12"));

// Empty files whose names sort after any tournament's pages: p0001.htm, p0002.htm, ...
Mapinhoud Opvulling(int aantal);

Q_DECLARE_METATYPE(TToernooi)

// So that QCOMPARE shows both tournaments of a failing comparison.
QT_BEGIN_NAMESPACE
namespace QTest {
template<> char *toString(const TToernooi &t);
} // namespace QTest
QT_END_NAMESPACE
