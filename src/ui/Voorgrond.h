// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Brings the window of the running program with process number pid to the
// front, where the system lets one program do so for another: on Windows, and
// on an X11 desktop whose window manager follows _NET_ACTIVE_WINDOW. Elsewhere
// (Wayland) nothing happens. Only a window whose title holds the program's
// name counts, so a process number that was since given to another program
// raises nothing.
void BrengVensterNaarVoren(qint64 pid);
