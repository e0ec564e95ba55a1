#include "Ratingopzoeking.h"

#include "ratinglist/Ratinglijst.h"

Opzoekverslag ZoekBondsnrsEnratings(Tabel<TSpeler, 1, MaxNspelers> &Spelerslijst, int Nsp, const QString &lijstpad)
{
    if (Nsp == 0)
        return {};
    QSet<QString> namen;
    for (int i = 1; i <= Nsp; ++i)
        namen.insert(Spelerslijst[i].Naam);
    const Opzoeking opzoeking = ZoekSpelersInRatinglijst(lijstpad, namen);

    Opzoekverslag verslag;
    if (opzoeking.fout)
        verslag.lijstreden = opzoeking.fout->reden;
    for (int i = 1; i <= Nsp; ++i) {
        TSpeler &speler = Spelerslijst[i];
        const auto treffer = opzoeking.gevonden.constFind(speler.Naam);
        if (treffer == opzoeking.gevonden.cend()) {
            verslag.nietGevonden.append(speler.Naam);
            continue;
        }
        speler.ID = treffer->ID;
        speler.Rating = treffer->Rating;
        speler.GebJaar = treffer->GebJaar;
    }
    return verslag;
}
