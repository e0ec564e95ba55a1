// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Paginabouwer.h"

namespace Pagina {

// Builds small HTML pages by joining fixed markup with the caller's bytes, each line closed with
// CRLF. Uitslagen nests the single-line builders in page order, while Menu stands alone.
QByteArray Datumregel(const QByteArray &datum)
{
    return "<p><b>Ronde 3 gespeeld op " + datum + "</b></p>\r\n";
}

QByteArray Kopregel()
{
    return "<tr><th>Bord</th><th>Witspeler</th><th>Zwartspeler</th><th>Uitslag</th></tr>\r\n";
}

QByteArray Eindregel()
{
    return "<tr><td colspan=\"4\">Niet gespeeld</td></tr>\r\n";
}

// The names and the result go in exactly as given, so the caller supplies bytes already encoded
// for the page.
QByteArray Spelregel(const QByteArray &wit, const QByteArray &zwart, const QByteArray &uitslag)
{
    return "<tr><td>1</td><td><a href=\"C1Sp1.htm\">" + wit + "</a></td><td><a href=\"C1Sp2.htm\">" + zwart
        + "</a></td><td align=\"center\">" + uitslag + "</td></tr>\r\n";
}

QByteArray Uitslagen(const QByteArray &spelregels, const QByteArray &datum)
{
    // With empty spelregels the closing row directly follows the heading row.
    return "<html><body>\r\n" + Datumregel(datum) + "<table>\r\n" + Kopregel() + spelregels + Eindregel()
        + "</table></body></html>\r\n";
}

QByteArray Menu(const QByteArray &naam)
{
    return "<html><body>\r\n<b>" + naam + "</b>\r\n<a href=\"C1Index.htm\">Start</a>\r\n</body></html>\r\n";
}

} // namespace Pagina
