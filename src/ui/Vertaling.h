// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

// Makes Qt's own texts Dutch (file dialogs, standard buttons, a text box's
// context menu) whatever the desktop's language: the program speaks only
// Dutch. Loads Qt's Dutch translation from map (empty: where Qt keeps its
// translations); without that file Qt keeps its English and the program runs
// on. Returns whether it was loaded.
bool LaadQtVertaling(QCoreApplication &programma, const QString &map = {});
