#include "Menupagina.h"

#include "state/AnsiTekst.h"
#include "state/Tekst.h"

#include <QFile>

namespace {

const QString Vetbegin = QStringLiteral("<b>");
const QString Veteinde = QStringLiteral("</b>");

} // namespace

QString LeesToernooinaam(QIODevice &menupagina)
{
    AnsiRegellezer lezer(menupagina);
    QString Rgl;
    while (!lezer.Eof() && !Bevat(Rgl, Vetbegin))
        Rgl = lezer.LeesRegel();
    // A page that ends on its bold line is not trusted for a name: a complete
    // menu page always goes on after its title. A read error ends the text alike.
    if (lezer.Eof())
        return {};
    Verwijder(Rgl, Positie(Vetbegin, Rgl), int(Vetbegin.size()));
    return Kopie(Rgl, 1, Positie(Veteinde, Rgl) - 1);
}

QString LeesToernooinaam(const QString &pad)
{
    QFile pagina(pad);
    if (!pagina.open(QIODevice::ReadOnly))
        return {};
    return LeesToernooinaam(pagina);
}
