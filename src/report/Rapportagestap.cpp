/*
 * Takes the chosen tournament from its checks to finished report lines, with every step working on
 * the same Programmatoestand. Cheap checks come first, then the result files of the rounds are
 * read one by one, and a failure at either point returns at once with a message. Only after the
 * last round are the player list, the lookup and the lines made, in that order.
 */
#include "Rapportagestap.h"

#include "Rapportage.h"
#include "Spelerslijst.h"
#include "ratinglist/Ratinglijst.h"
#include "state/Programmatoestand.h"
#include "webpages/Uitslagenlezer.h"

bool IsBondsratingsoort(QChar ratingsoort)
{
    return ratingsoort == u'K' || ratingsoort == u'R' || ratingsoort == u'S';
}

RapportageUitkomst MaakRapportage(Programmatoestand &toestand)
{
    using Soort = RapportageUitkomst::Soort;
    // Also keeps the index into Toernooienlijst below from being 0 or negative.
    if (toestand.Toernooinr <= 0)
        return {};
    if (!toestand.VoorbereidingenOK)
        return {Soort::Melding, QStringLiteral("Onvoldoende gegevens om een rapportage te maken"), {}, {}};
    if (!IsBondsratingsoort(toestand.Ratingsoort))
        return {Soort::Melding, QStringLiteral("Geen bruikbare Ratinglijst gekozen"), {}, {}};

    // The pages carry the tournament's own character, which need not be its
    // position in the list (a folder may hold tournaments 2 and 3 only).
    const QChar toernooiteken = toestand.Toernooienlijst[toestand.Toernooinr].Nr;
    for (int r = toestand.Toernooi.Rmin; r <= toestand.Toernooi.Rmax; ++r) {
        if (!LeesUitslagenbestand(toestand, toernooiteken, r))
            return {Soort::Melding, QStringLiteral("FOUT in Ronde ") + QString::number(r), {}, {}};
    }

    VulSpelerslijst(toestand, toestand.Toernooi.Nspelers);
    RapportageUitkomst uitkomst{Soort::Rapport, {}, {}, {}};
    uitkomst.nietGevonden = ZoekBondsnrsEnratings(toestand, toestand.Toernooi.Nspelers);
    uitkomst.regels = VulRapportage(toestand);
    return uitkomst;
}
