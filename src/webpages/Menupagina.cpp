// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Menupagina.h"

#include "text/AnsiTekst.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Tekst.h"

namespace {

const QString Vetbegin = QStringLiteral("<b>");
const QString Veteinde = QStringLiteral("</b>");

} // namespace

Resultaat<QString> LeesToernooinaam(QIODevice &menupagina)
{
    AnsiRegellezer lezer(menupagina, Paginagrenzen);
    QString Rgl;
    while (!lezer.eof() && !Bevat(Rgl, Vetbegin))
        Rgl = lezer.leesRegel();
    // A page that ends on its bold line is not trusted for a name: a complete
    // menu page always goes on after its title. A read error, or a page beyond
    // the bounds, ends the text alike.
    if (lezer.eof()) {
        if (lezer.fout())
            return *lezer.fout();
        return Mislukt(Bevat(Rgl, Vetbegin) ? QStringLiteral("de regel met <b> is de laatste van de pagina")
                                            : QStringLiteral("de pagina heeft geen regel met <b>"));
    }
    // Text before the tag, such as a table cell's tag, stays in the name: the
    // tournament lists directors have made with this name carry it, and a
    // cleaned name would no longer match them.
    Verwijder(Rgl, Positie(Vetbegin, Rgl), int(Vetbegin.size()));
    if (Positie(Veteinde, Rgl) == 0)
        return Mislukt(QStringLiteral("de regel met <b> heeft geen </b>"));
    return Kopie(Rgl, 1, Positie(Veteinde, Rgl) - 1);
}

Resultaat<QString> LeesToernooinaam(const QString &pad)
{
    const auto pagina = OpenInvoerbestand(pad, Paginagrenzen.maxBytes);
    if (!pagina)
        return pagina.fout();
    Resultaat<QString> naam = LeesToernooinaam(**pagina);
    if (!naam)
        return Mislukt(QStringLiteral("%1 geeft geen toernooinaam: %2").arg(Padtekst(pad), naam.reden()));
    return naam;
}
