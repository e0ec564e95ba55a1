// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Melding.h"

#include <new>

// Words what a message box shows: a reason as a sentence, a button's caption, the box for an
// uncaught exception, and a debug form of a Melding. The functions share no state; the debug
// operator takes its caption from Vervolgknop.
QString Zin(const QString &reden)
{
    if (reden.isEmpty())
        return {};
    QString zin = reden;
    zin[0] = zin.at(0).toUpper();
    if (!zin.endsWith(u'.') && !zin.endsWith(u'?') && !zin.endsWith(u'!'))
        zin += u'.';
    return zin;
}

QString Vervolgknop(Melding::Vervolg vervolg)
{
    switch (vervolg) {
    case Melding::Vervolg::ZelfEenLijstKiezen: return QStringLiteral("Zelf een lijst kiezen\u2026");
    case Melding::Vervolg::SpelersZoeken: return QStringLiteral("Spelers zoeken\u2026");
    case Melding::Vervolg::Geen: break;
    }
    return {};
}

Melding Onverwachtemelding(const std::exception &fout)
{
    // The what() of a bad_alloc is a technical text of the library's choosing, so a lack of memory
    // gets its own Dutch wording.
    if (dynamic_cast<const std::bad_alloc *>(&fout))
        return {QStringLiteral("Onvoldoende geheugen om deze stap af te maken"), {}, true};
    return {QString::fromStdString(fout.what()), {}, true};
}

QDebug operator<<(QDebug debug, const Melding &melding)
{
    // Gives the caller's stream its spacing back on return, since nospace() changes it.
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Melding(" << melding.tekst << ", " << melding.toelichting;
    if (melding.fout)
        debug << ", fout";
    if (melding.vervolg != Melding::Vervolg::Geen)
        debug << ", vervolg " << Vervolgknop(melding.vervolg);
    if (melding.eenmaal)
        debug << ", eenmaal";
    if (!melding.knoppen.isEmpty())
        debug << ", knoppen " << melding.knoppen;
    debug << ')';
    return debug;
}
