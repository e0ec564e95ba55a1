// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Partij.h"

QDebug operator<<(QDebug debug, const Partij &p)
{
    // The saver gives the caller's stream its spacing back, which nospace() would otherwise leave
    // switched off.
    QDebugStateSaver saver(debug);
    debug.nospace() << "Partij(" << p.datum << ", " << p.wit << ", " << p.zwart << ", " << p.uitslag << ")";
    return debug;
}
