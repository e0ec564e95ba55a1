#include "Testdialogen.h"

void Testdialogen::Melding(const QString &tekst, const QString &toelichting)
{
    meldingen.append(tekst);
    toelichtingen.append(toelichting);
}

void Testdialogen::Foutmelding(const QString &tekst, const QString &toelichting)
{
    fouten.append(tekst);
    foutuitleg.append(toelichting);
}

QString Testdialogen::KiesBestand(const QString &startmap)
{
    startmappen.append(startmap);
    return bestandsantwoorden.isEmpty() ? QString() : bestandsantwoorden.takeFirst();
}

QString Testdialogen::KiesMap(const QString &startmap)
{
    startmappen.append(startmap);
    return mapantwoorden.isEmpty() ? QString() : mapantwoorden.takeFirst();
}
