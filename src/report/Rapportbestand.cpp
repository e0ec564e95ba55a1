// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportbestand.h"

#include "text/AnsiTekst.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"

QByteArray Rapportbytes(const QString &tekst, Rapportvorm vorm)
{
    QString crlf = tekst;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Line and paragraph separators (Shift+Enter in a text box) end a line too.
    crlf.replace(QChar::LineSeparator, u'\n');
    crlf.replace(QChar::ParagraphSeparator, u'\n');
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    // Marked here, not left to the converter: it drops some characters
    // (U+200F, U+202E) where the check said "?".
    QString tekens;
    tekens.reserve(crlf.size());
    for (qsizetype i = 0; i < crlf.size(); ++i) {
        const QChar teken = crlf.at(i);
        if (IsRapportteken(teken, vorm)) {
            tekens.append(teken);
            continue;
        }
        if (teken.isHighSurrogate() && i + 1 < crlf.size() && crlf.at(i + 1).isLowSurrogate())
            ++i;
        tekens.append(u'?');
    }
    return NaarAnsi(tekens);
}

bool IsRapportteken(QChar teken, Rapportvorm vorm)
{
    return teken != u'\0' && teken != u'\x1A' && IsAnsiTeken(teken)
        && (vorm == Rapportvorm::Bond || teken.unicode() < 0x80);
}

Resultaat<void> BewaarRapport(const QString &pad, const QString &tekst, Rapportvorm vorm)
{
    const Resultaat<void> opgeslagen = SchrijfAtomisch(pad, Rapportbytes(tekst, vorm));
    if (!opgeslagen)
        return Mislukt(
            QStringLiteral("het bestand %1 kan niet worden opgeslagen: %2").arg(Padtekst(pad), opgeslagen.reden()));
    return {};
}
