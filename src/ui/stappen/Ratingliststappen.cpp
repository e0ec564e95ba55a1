// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingliststappen.h"

#include "Keuzestappen.h"
#include "Werkmappen.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Ratingsoortvermoeden.h"
#include "state/Programmatoestand.h"

#include <QFileInfo>

namespace {

// Words the rating-list actions as message boxes. Downloading and reading in a local file both
// pass the chosen kind and the lists folder to the import code, then report success with its
// remark or failure with its reason. Before a local file is read, its suspected kind is compared
// with the chosen one. The list's age comes from the same kind and folder, so toestand must hold
// the choice beforehand; nothing here changes it.
QString Ratingsoortnaam(QChar code)
{
    const Ratingsoortgegevens *soort = RatingsoortMetCode(code);
    return soort ? soort->naam : QString();
}

const QString VorigeLijstBlijft = QStringLiteral("De vorige lijst is onveranderd gebleven.");

} // namespace

Meldingen Downloadbezwaar(const Programmatoestand &toestand)
{
    if (HeeftBondslijst(toestand.Ratingsoort))
        return {};
    return {{QStringLiteral("Eerst Ratingsoort kiezen"), {}}};
}

Meldingen DownloadRatinglijst(const Programmatoestand &toestand, const Downloadinstellingen &instellingen,
                              const Voortgang &voortgang)
{
    const Resultaat<Nieuwelijst> download =
        DownloadLedenlijst(toestand.Ratingsoort, LijstenMap(toestand.ProgramDir), instellingen, voortgang);
    if (download)
        return {{QStringLiteral("Downloaden van Ratinglijst geslaagd"), download->opmerking}};
    // Only the download's failure offers to choose a list by hand; in LeesRatinglijstIn the
    // director has just done so.
    return {{QStringLiteral("Downloaden of unzippen van ratinglijst mislukt"),
             Zin(download.reden()) + u'\n' + VorigeLijstBlijft
                 + QStringLiteral("\nHeeft u de lijst al, bijvoorbeeld uit de browser? Kies dan \"Zelf een lijst "
                                  "kiezen\u2026\" of sleep het bestand op dit venster."),
             false, Melding::Vervolg::ZelfEenLijstKiezen}};
}

std::optional<Melding> Soortvraag(const Programmatoestand &toestand, const QString &pad)
{
    const QChar vermoed = VermoedeRatingsoort(pad);
    if (vermoed.isNull() || vermoed == toestand.Ratingsoort)
        return std::nullopt;
    // Both names go in with one arg call, so a percent sign in the first cannot be taken for the
    // second's place.
    return Melding{QStringLiteral("Dit lijkt de lijst voor %1. Toch inlezen als %2?")
                       .arg(Ratingsoortnaam(vermoed), Ratingsoortnaam(toestand.Ratingsoort)),
                   {}};
}

Meldingen LeesRatinglijstIn(const Programmatoestand &toestand, const QString &pad)
{
    const Resultaat<Nieuwelijst> lijst = NeemLijstOver(toestand.Ratingsoort, pad, LijstenMap(toestand.ProgramDir));
    if (lijst)
        return {{QStringLiteral("Ratinglijst ingelezen: ") + lijst->bestandsnaam, lijst->opmerking}};
    return {{QStringLiteral("Inlezen van ratinglijst mislukt"), Zin(lijst.reden()) + u'\n' + VorigeLijstBlijft}};
}

Lijstleeftijd LijstleeftijdVan(const Programmatoestand &toestand, const QDateTime &nu)
{
    if (!HeeftBondslijst(toestand.Ratingsoort))
        return {};
    const QFileInfo lijst(RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort));
    if (!lijst.isFile())
        return {QStringLiteral("Nog geen lijst"), false, {}};
    // The age rests on the file's modification time, not on anything written in the list.
    const QDateTime datum = lijst.lastModified();
    Lijstleeftijd leeftijd{QStringLiteral("Lijst van ") + datum.toString(u"d-M-yyyy"), false, {}};
    // Counts calendar days, whatever the time of day: with a limit of 60, a list of 60 days is
    // still current and one of 61 is not. A file dated after nu gives a negative count and so no
    // warning.
    if (datum.daysTo(nu) > MaxLijstdagen) {
        leeftijd.verouderd = true;
        leeftijd.uitleg = QStringLiteral("Deze lijst is meer dan %1 dagen oud. De KNSB publiceert elke maand een "
                                         "nieuwe ratinglijst: download die met stap 2.")
                              .arg(MaxLijstdagen);
    }
    return leeftijd;
}
