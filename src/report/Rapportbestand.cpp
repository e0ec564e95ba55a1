// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportbestand.h"

#include "text/AnsiTekst.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"

QByteArray Rapportbytes(const QString &tekst)
{
    QString crlf = tekst;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Line and paragraph separators (Shift+Enter in a text box) end a line too.
    crlf.replace(QChar::LineSeparator, u'\n');
    crlf.replace(QChar::ParagraphSeparator, u'\n');
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    return NaarAnsi(crlf);
}

Resultaat<void> BewaarRapport(const QString &pad, const QString &tekst)
{
    const Resultaat<void> opgeslagen = SchrijfAtomisch(pad, Rapportbytes(tekst));
    if (!opgeslagen)
        return Mislukt(
            QStringLiteral("het bestand %1 kan niet worden opgeslagen: %2").arg(Padtekst(pad), opgeslagen.reden()));
    return {};
}
