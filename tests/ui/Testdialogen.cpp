#include "Testdialogen.h"

void Testdialogen::Melding(const QString &tekst, const QString &toelichting)
{
    meldingen.append(tekst);
    toelichtingen.append(toelichting);
}

void Testdialogen::Foutmelding(const QString &tekst)
{
    fouten.append(tekst);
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
