#include "Ratingliststappen.h"

#include "Keuzestappen.h"
#include "Werkmappen.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "state/Programmatoestand.h"

std::optional<Melding> Downloadbezwaar(const Programmatoestand &toestand)
{
    if (IsBondsratingsoort(toestand.Ratingsoort))
        return std::nullopt;
    return Melding{QStringLiteral("Eerst Ratingsoort kiezen"), {}};
}

Melding DownloadRatinglijst(const Programmatoestand &toestand, const Downloadinstellingen &instellingen,
                            const Voortgang &voortgang)
{
    const Resultaat<void> download =
        DownloadLedenlijst(toestand.Ratingsoort, LijstenMap(toestand.ProgramDir), instellingen, voortgang);
    if (download)
        return {QStringLiteral("Downloaden van Ratinglijst geslaagd"), {}};
    return {QStringLiteral("Downloaden of unzippen van ratinglijst mislukt"),
            Zin(download.reden()) + QStringLiteral("\nDe vorige lijst is onveranderd gebleven.")};
}
