// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingliststappen.h"

#include "Keuzestappen.h"
#include "ratinglist/Instellingenbestand.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Ratingsoortvermoeden.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"
#include "werkmap/Werkmappen.h"

#include <QFileInfo>

namespace {

// Turns each result of getting a rating list, whether downloaded, picked by hand or dropped on the
// window, into the titles, texts and buttons the window shows. The functions share no state but
// toestand, whose program folder and chosen kind decide which list file they mean; only
// KiesSoortVanLijst changes it. For a given file, Soortvraag belongs before LeesRatinglijstIn,
// which puts no question of its own. An empty Meldingen means there is nothing to tell and the
// step may go on.
QString Ratingsoortnaam(QChar code)
{
    // A code that names no kind gives a null pointer, hence an empty name instead of a crash in
    // the sentences built from it.
    const Ratingsoortgegevens *soort = RatingsoortMetCode(code);
    return soort ? soort->naam : QString();
}

// After a list that could not be taken in: what the director still has.
QString Vorigelijstzin(const Programmatoestand &toestand)
{
    // Looks on disk at the moment of the failure, so the sentence holds only as long as a failed
    // download or import leaves the earlier file in place.
    if (QFileInfo(RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort)).isFile())
        return QStringLiteral("De vorige lijst is onveranderd gebleven.");
    return QStringLiteral("Er is nog geen lijst voor %1.").arg(Ratingsoortnaam(toestand.Ratingsoort));
}

} // namespace

Stapuitkomst<Downloadinstellingen> LeesDownloadinstellingen(const QString &instellingenbestand)
{
    const Gelezeninstellingen gelezen = LeesInstellingenbestand(instellingenbestand);
    if (gelezen.genegeerd.isEmpty())
        return {gelezen.instellingen, {}};
    // The settings go back along with the box, so ignored lines never keep the caller from
    // starting. A file ignored as a whole takes the first title even when just one reason is
    // given; otherwise one reason gives the singular and two the plural, with each reason on its
    // own line above the path.
    return {
        gelezen.instellingen,
        {{gelezen.bestandGenegeerd            ? QStringLiteral("Het instellingenbestand is genegeerd")
              : gelezen.genegeerd.size() == 1 ? QStringLiteral("Een instelling is genegeerd")
                                              : QStringLiteral("Instellingen zijn genegeerd"),
          gelezen.genegeerd.join(u'\n') + QStringLiteral("\nInstellingenbestand: ") + Padtekst(instellingenbestand)}}};
}

Meldingen Downloadbezwaar(const Programmatoestand &toestand)
{
    // Without a federation list there is no file to download or replace, so the later steps count
    // on this check having come first.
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
    // The third value is true in the other failure boxes of these steps; here it turns false when
    // the download was broken off. The offer to choose a list by hand stays in both cases.
    return {{QStringLiteral("Downloaden of unzippen van ratinglijst mislukt"),
             Zin(download.reden()) + u'\n' + Vorigelijstzin(toestand)
                 + QStringLiteral("\nHeeft u de lijst al, bijvoorbeeld uit de browser? Kies dan \"Zelf een lijst "
                                  "kiezen\u2026\" of sleep het bestand op dit venster."),
             !download.afgebroken(), Melding::Vervolg::ZelfEenLijstKiezen}};
}

QString Downloadvoortgangstekst(qint64 ontvangen, qint64 totaal)
{
    // A total of 0 or less means the size is not known, and then only the received part is shown.
    // Whole division rounds down: 12800 of 348160 bytes reads "12 van 340 kB", and the first 1023
    // bytes read 0 kB.
    return totaal > 0 ? QStringLiteral("Ratinglijst downloaden: %1 van %2 kB").arg(ontvangen / 1024).arg(totaal / 1024)
                      : QStringLiteral("Ratinglijst downloaden: %1 kB").arg(ontvangen / 1024);
}

QString Downloadbegintekst()
{
    return QStringLiteral("Ratinglijst downloaden...");
}

Meldingen Soortvraag(const Programmatoestand &toestand, const QString &pad)
{
    const QChar vermoed = VermoedeRatingsoort(pad);
    // A null code means nothing tells the kind, which must not be taken for a different kind.
    if (vermoed.isNull() || vermoed == toestand.Ratingsoort)
        return {};
    Melding vraag{QStringLiteral("Dit lijkt de lijst voor %1. Toch inlezen als %2?")
                      .arg(Ratingsoortnaam(vermoed), Ratingsoortnaam(toestand.Ratingsoort)),
                  {}};
    vraag.knoppen = {QStringLiteral("Toch inlezen"), QStringLiteral("Annuleren")};
    return {vraag};
}

Stapuitkomst<QString> GesleepteLijst(const QStringList &paden)
{
    // Three outcomes: two or more paths give no path but a box, none gives neither, and one gives
    // the path alone. The empty check has to stay above front(), which may not be called on an
    // empty list.
    if (paden.size() > 1)
        return {{},
                {{QStringLiteral("Inlezen van ratinglijst mislukt"),
                  QStringLiteral("Er zijn %1 bestanden op het venster gesleept; sleep één ratinglijst (een ZIP- of "
                                 "CSV-bestand).")
                      .arg(paden.size()),
                  true}}};
    if (paden.isEmpty())
        return {};
    return {paden.front(), {}};
}

Bestemming BestemmingVan(const QString &pad)
{
    // Folders are sorted out first, so IsWebpaginazip is never asked about one.
    if (QFileInfo(pad).isDir())
        return Bestemming::Websitemap;
    return IsWebpaginazip(pad) ? Bestemming::Websitezip : Bestemming::Ratinglijst;
}

std::optional<Ratinglijstsoort> KiesSoortVanLijst(Programmatoestand &toestand, const QString &pad)
{
    // A federation kind already chosen is never overruled here; a list that seems to be of another
    // kind is left to Soortvraag.
    if (HeeftBondslijst(toestand.Ratingsoort))
        return std::nullopt;
    const Ratingsoortgegevens *soort = RatingsoortMetCode(VermoedeRatingsoort(pad));
    // Covers both a path that tells nothing and a code without a kind; toestand is then still
    // untouched.
    if (!soort)
        return std::nullopt;
    KiesRatingsoort(toestand, soort->soort);
    return soort->soort;
}

Meldingen Wachtendelijstmelding(const QString &pad)
{
    // Shows the file name without its folder, which is all the guess in the title's question could
    // go by for the reader.
    return {{QStringLiteral("Eerst Ratingsoort kiezen"),
             QStringLiteral("Aan de naam van %1 is niet te zien welke ratinglijst het is. Kies in stap 1 de soort; "
                            "daarna wordt het bestand ingelezen.")
                 .arg(QFileInfo(pad).fileName())}};
}

Meldingen LeesRatinglijstIn(const Programmatoestand &toestand, const QString &pad)
{
    const Resultaat<Nieuwelijst> lijst = NeemLijstOver(toestand.Ratingsoort, pad, LijstenMap(toestand.ProgramDir));
    if (lijst)
        return {{QStringLiteral("Ratinglijst ingelezen: ") + lijst->bestandsnaam, lijst->opmerking}};
    // The reason comes first, then on a new line whether an earlier list is still there to work
    // with.
    return {{QStringLiteral("Inlezen van ratinglijst mislukt"), Zin(lijst.reden()) + u'\n' + Vorigelijstzin(toestand),
             true}};
}

Lijstleeftijd LijstleeftijdVan(const Programmatoestand &toestand, const QDateTime &nu)
{
    if (!HeeftBondslijst(toestand.Ratingsoort))
        return {};
    const QFileInfo lijst(RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort));
    if (!lijst.isFile())
        return {QStringLiteral("Nog geen lijst"), false, {}};
    // The age comes from the file's modification time, not from anything written in the list.
    const QDateTime datum = lijst.lastModified();
    Lijstleeftijd leeftijd{QStringLiteral("Lijst van ") + datum.toString(u"d-M-yyyy"), false, {}};
    // daysTo counts calendar days, not periods of 24 hours, and exactly 60 is still in time: a
    // list of 1 March turns out of date on 1 May, not on 30 April. A file dated in the future
    // gives a negative count and so never counts as old.
    if (datum.daysTo(nu) > MaxLijstdagen) {
        leeftijd.verouderd = true;
        leeftijd.uitleg = QStringLiteral("Deze lijst is meer dan %1 dagen oud. %2 publiceert elke maand een "
                                         "nieuwe ratinglijst: download die met stap 2.")
                              .arg(MaxLijstdagen)
                              .arg(IsFidesoort(toestand.Ratingsoort) ? u"FIDE"_qs : u"De KNSB"_qs);
    }
    return leeftijd;
}
