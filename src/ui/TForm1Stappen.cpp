// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The step handlers: each hands its step to the step functions and shows the outcome.

#include "Dialogen.h"
#include "Helppaneel.h"
#include "Rapportpaneel.h"
#include "Spelerszoeker.h"
#include "Stappenkolom.h"
#include "TForm1.h"
#include "Toernooidatapaneel.h"
#include "Voortgangsvenster.h"
#include "report/Rapportregels.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Rapportagestap.h"
#include "stappen/Ratingliststappen.h"
#include "stappen/Toernooidatastap.h"
#include "stappen/Websitestappen.h"
#include "werkmap/Mapgeheugen.h"
#include "werkmap/Werkmappen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>

#include <utility>

void TForm1::cbRatingsoortChange(int positie)
{
    KiesRatingsoort(*m_toestand, pKnoppen->ratingsoort(positie));
    ToonLijstleeftijd();
    // A list given before any kind could be chosen waits for this choice.
    if (!m_wachtendeLijst.isEmpty() && Downloadbezwaar(*m_toestand).isEmpty())
        LeesRatinglijstIn(std::exchange(m_wachtendeLijst, QString()));
}

void TForm1::ToonLijstleeftijd()
{
    pKnoppen->zetLijstleeftijd(LijstleeftijdVan(*m_toestand, QDateTime::currentDateTime()));
}

void TForm1::bDownloadClick()
{
    if (const Meldingen bezwaar = Downloadbezwaar(*m_toestand); !bezwaar.isEmpty()) {
        Toon(bezwaar);
        return;
    }
    Voortgangsvenster voortgang(QStringLiteral("Ratinglijst downloaden..."), this);
    voortgang.show(); // at once: a download waits on the network before its first byte
    const Meldingen uitkomst =
        DownloadRatinglijst(*m_toestand, m_downloadinstellingen, [&voortgang](qint64 ontvangen, qint64 totaal) {
            return voortgang.meld(Downloadvoortgangstekst(ontvangen, totaal), ontvangen, totaal);
        });
    voortgang.sluit();
    ToonLijstleeftijd();
    Toon(uitkomst);
}

void TForm1::KiesRatinglijst()
{
    const QString start = OnthoudenMap(m_instellingenbestand, QStringLiteral("Ratinglijst"),
                                       QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    const QString pad = m_dialogen->kiesBestand(QStringLiteral("Kies een ratinglijst"), start,
                                                QStringLiteral("ZIP- en CSV-bestanden (*.zip *.csv *.ZIP *.CSV)"));
    if (pad.isEmpty())
        return;
    // A folder not remembered costs the director a click next time, no message.
    static_cast<void>(OnthoudMap(m_instellingenbestand, QStringLiteral("Ratinglijst"), pad));
    LeesRatinglijstIn(pad);
}

void TForm1::LeesRatinglijstIn(const QString &pad)
{
    m_wachtendeLijst.clear(); // the latest list given is the one that counts
    if (const std::optional<Ratinglijstsoort> soort = KiesSoortVanLijst(*m_toestand, pad)) {
        pKnoppen->zetRatingsoort(*soort);
        ToonLijstleeftijd();
    }
    if (!Downloadbezwaar(*m_toestand).isEmpty()) {
        m_wachtendeLijst = pad;
        Toon(Wachtendelijstmelding(pad));
        return;
    }
    if (!Toon(Soortvraag(*m_toestand, pad)))
        return;
    const Meldingen uitkomst = ::LeesRatinglijstIn(*m_toestand, pad);
    ToonLijstleeftijd();
    Toon(uitkomst);
}

void TForm1::bZipbestandClick()
{
    const QString start = OnthoudenMap(m_instellingenbestand, QStringLiteral("Websitezip"), BeginZipkeuze(*m_toestand));
    const QString zip = m_dialogen->kiesBestand(QStringLiteral("Kies Websitebestanden-ZIP"), start);
    if (zip.isEmpty())
        return;
    static_cast<void>(OnthoudMap(m_instellingenbestand, QStringLiteral("Websitezip"), zip));
    PakWebsitezipUit(zip);
}

void TForm1::PakWebsitezipUit(const QString &zip)
{
    Voortgangsvenster voortgang(QStringLiteral("Websitebestanden uitpakken..."), this);
    const Meldingen meldingen = PakWebsitebestandenUit(*m_toestand, zip, [&voortgang](qint64 gedaan, qint64 totaal) {
        return voortgang.meld(Uitpakvoortgangstekst(gedaan, totaal), gedaan, totaal);
    });
    voortgang.sluit();
    Toon(meldingen);
}

void TForm1::bWebsitebestandenClick()
{
    OpenWebsitemap(m_dialogen->kiesMap(Websitemapstart(*m_toestand)));
}

void TForm1::OpenWebsitemap(const QString &map)
{
    const Stapuitkomst<QList<Toernooikeuze>> keuze = KiesWebsitemap(*m_toestand, map);
    if (keuze.waarde)
        pKnoppen->zetToernooien(*keuze.waarde);
    pKnoppen->zetWebsitemap(Websitemaptekst(*m_toestand));
    Toon(keuze.meldingen);
}

void TForm1::cbToernooinaamChange(int positie)
{
    pKnoppen->zetRondes(KiesToernooi(*m_toestand, positie, pKnoppen->toernooinaam(positie)));
}

void TForm1::cbBeginrondeChange(int positie)
{
    KiesBeginronde(*m_toestand, pKnoppen->beginronde(positie));
}

void TForm1::cbEindrondeChange(int positie)
{
    const Meldingen geweigerd = KiesEindronde(*m_toestand, pKnoppen->eindronde(positie));
    if (!geweigerd.isEmpty()) {
        // Refused: the list shows the round still in force, and keeps the keyboard.
        pKnoppen->toonEindronde(m_toestand->Toernooi.Rmax);
        pKnoppen->focusOpStap(7);
    }
    Toon(geweigerd);
}

void TForm1::bToernooidataClick()
{
    pHelp->hide();
    ToonPaneel(pToernooidata);
    pToernooidata->vul(ToernooidataLabels(), ToernooidataBeginwaarden(*m_toestand));
    pToernooidata->focusOpRooster();
}

void TForm1::bToernooidataOKClick()
{
    const QStringList waarden = pToernooidata->waarden();
    if (!Toon(Toernooidatavraag(*m_toestand, waarden))) {
        pToernooidata->focusOpRooster();
        return;
    }
    const Meldingen meldingen = NeemToernooidataOver(*m_toestand, waarden, !pRapportage->isHidden());
    if (m_toestand->VoorbereidingenOK) {
        // On to the next step before the grid goes, which would hand the keyboard to a list.
        pKnoppen->focusOpStap(9);
        pToernooidata->hide();
    }
    Toon(meldingen);
}

void TForm1::bToernooidataAnnulerenClick()
{
    pKnoppen->focusOpStap(8);
    pToernooidata->hide();
}

void TForm1::bRapportageClick()
{
    // Asked before the new report is made: the check of a save compares the
    // edited text with the report it was made as.
    if (!RapportMagWeg())
        return;
    const Stapuitkomst<Opzoekverslag> uitkomst = MaakRapportage(*m_toestand);
    if (!uitkomst.waarde) {
        Toon(uitkomst.meldingen);
        return;
    }
    m_plaatsing = {*uitkomst.waarde, {}};
    pRapportage->zetTekst(Rapporttekst(VulRapportage(m_toestand->Rapport)));
    Toon(uitkomst.meldingen);
    ToonPaneel(pRapportage);
    pHelp->hide();
}

void TForm1::ZoekSpelers()
{
    const Stapuitkomst<Zoekopdracht> opdracht = MaakZoekopdracht(*m_toestand, m_plaatsing);
    if (!opdracht.waarde) {
        Toon(opdracht.meldingen);
        return;
    }
    Spelerszoeker zoeker(*opdracht.waarde, this, m_instellingenbestand);
    if (m_dialogen->dialoog(zoeker) != QDialog::Accepted)
        return;
    // The choices are written into a new report text, which takes the place of the edited one.
    if (!RapportMagWeg())
        return;
    const Meldingen meldingen = NeemSpelerskeuzesOver(*m_toestand, m_plaatsing, zoeker.keuzes());
    pRapportage->zetTekst(Rapporttekst(VulRapportage(m_toestand->Rapport)));
    Toon(meldingen);
}

void TForm1::bSpelerszoekenClick()
{
    ZoekSpelers();
}

void TForm1::bRapportageOpslaanClick()
{
    BewaarRapporttekst(false);
}

void TForm1::bRapportageOpslaanAlsClick()
{
    BewaarRapporttekst(true);
}

bool TForm1::BewaarRapporttekst(bool alsKopie)
{
    const QString tekst = pRapportage->tekst();
    if (const Stapuitkomst<QList<Rapportfout>> controle = ControleerRapporttekst(*m_toestand, tekst);
        !Toon(controle.meldingen)) {
        const Rapportfout &eerste = controle.waarde->front();
        pRapportage->selecteer(eerste.regel, eerste.kolom, eerste.lengte);
        return false;
    }
    QString kopie;
    if (alsKopie) {
        const QString map =
            OnthoudenMap(m_instellingenbestand, QStringLiteral("Rapport"), DataMap(m_toestand->ProgramDir));
        const Rapportinhoud &rapport = m_toestand->Rapport;
        kopie = m_dialogen->kiesOpslagbestand(
            QStringLiteral("Rapport opslaan als"),
            QDir(map).filePath(Rapportbestandsnaam(rapport.Toernooi.Naam, rapport.Vorm)),
            rapport.Vorm == Rapportvorm::Fide ? QStringLiteral("FIDE-rapporten (*.trf);;Alle bestanden (*)")
                                              : QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)"));
        if (kopie.isEmpty())
            return false;
        const Stapuitkomst<QString> gekeurd = KeurRapportkopie(kopie);
        if (!Toon(gekeurd.meldingen) || !gekeurd.waarde)
            return false;
        static_cast<void>(OnthoudMap(m_instellingenbestand, QStringLiteral("Rapport"), kopie));
    }
    const Stapuitkomst<QString> opslag = SlaRapportOp(*m_toestand, tekst, kopie);
    if (opslag.waarde)
        pRapportage->markeerOpgeslagen();
    Toon(opslag.meldingen);
    return opslag.waarde.has_value();
}

bool TForm1::RapportMagWeg()
{
    if (!pRapportage->gewijzigd())
        return true;
    switch (Vraag(Wijzigingsvraag())) {
    case 0: return BewaarRapporttekst(false);
    case 1: return true;
    default: return false;
    }
}

namespace {

// The local files being dragged. Any file is taken: one that is no list gets
// its reason, where refusing the drop would leave the director guessing.
QStringList GesleepteBestanden(const QMimeData *gegevens)
{
    QStringList paden;
    for (const QUrl &adres : gegevens ? gegevens->urls() : QList<QUrl>()) {
        if (adres.isLocalFile())
            paden.append(adres.toLocalFile());
    }
    return paden;
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent *gebeurtenis)
{
    if (!GesleepteBestanden(gebeurtenis->mimeData()).isEmpty())
        gebeurtenis->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *gebeurtenis)
{
    const QStringList paden = GesleepteBestanden(gebeurtenis->mimeData());
    if (paden.isEmpty())
        return;
    gebeurtenis->acceptProposedAction();
    OpenBestanden(paden);
}

void TForm1::OpenBestanden(const QStringList &paden)
{
    const Stapuitkomst<QString> gesleept = GesleepteLijst(paden);
    Toon(gesleept.meldingen);
    if (!gesleept.waarde)
        return;
    VoerUit([this, pad = *gesleept.waarde] {
        switch (BestemmingVan(pad)) {
        case Bestemming::Websitemap: OpenWebsitemap(pad); break;
        case Bestemming::Websitezip: PakWebsitezipUit(pad); break;
        case Bestemming::Ratinglijst: LeesRatinglijstIn(pad); break;
        }
    });
}
