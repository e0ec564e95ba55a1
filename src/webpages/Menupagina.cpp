// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Menupagina.h"

#include "text/AnsiTekst.h"
#include "text/Invoerbestand.h"
#include "text/Tekst.h"

namespace {

const QString Vetbegin = QStringLiteral("<b>");
const QString Veteinde = QStringLiteral("</b>");

} // namespace

QString LeesToernooinaam(QIODevice &menupagina)
{
    AnsiRegellezer lezer(menupagina, Paginagrenzen);
    QString Rgl;
    while (!lezer.Eof() && !Bevat(Rgl, Vetbegin))
        Rgl = lezer.LeesRegel();
    // A page that ends on its bold line is not trusted for a name: a complete
    // menu page always goes on after its title. A read error, or a page beyond
    // the bounds, ends the text alike.
    if (lezer.Eof())
        return {};
    // Text before the tag, such as a table cell's tag, stays in the name: the
    // tournament lists directors have made with this name carry it, and a
    // cleaned name would no longer match them.
    Verwijder(Rgl, Positie(Vetbegin, Rgl), int(Vetbegin.size()));
    return Kopie(Rgl, 1, Positie(Veteinde, Rgl) - 1);
}

QString LeesToernooinaam(const QString &pad)
{
    const auto pagina = OpenInvoerbestand(pad, Paginagrenzen.maxBytes);
    return pagina ? LeesToernooinaam(**pagina) : QString();
}
