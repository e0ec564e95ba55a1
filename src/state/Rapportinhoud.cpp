// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportinhoud.h"

QDebug operator<<(QDebug debug, const Rapportinhoud &rapport)
{
    const QDebugStateSaver bewaarder(debug);
    // The tournament and the players print through their own operators, which restore the stream
    // settings, so nospace() still holds for the separators after them.
    debug.nospace() << "Rapportinhoud(" << (rapport.Vorm == Rapportvorm::Fide ? "FIDE" : "bond") << ", "
                    << rapport.Toernooi << ", " << rapport.Regel132 << ", " << rapport.Spelers << ')';
    return debug;
}
