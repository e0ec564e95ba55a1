// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of the window's controls, each handing its step to the step
// functions, and the showing of what the steps return; the window's building
// and wiring (TForm1.cpp) calls in here, never the other way.

#include "Dialogen.h"
#include "Handleiding.h"
#include "Helppaneel.h"
#include "Rapportpaneel.h"
#include "Spelerszoeker.h"
#include "Stappenkolom.h"
#include "TForm1.h"
#include "Toernooidatapaneel.h"
#include "Voortgangsvenster.h"
#include "stappen/Keuzegeheugen.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Rapportagestap.h"
#include "stappen/Ratingliststappen.h"
#include "stappen/Startstap.h"
#include "stappen/Toernooidatastap.h"
#include "stappen/Websitestappen.h"
#include "werkmap/Werkmapslot.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <utility>

// Takes each action of the user through a step function that works on m_toestand, and shows the
// Meldingen it returns. VoerUit wraps a handler: it checks the work folder's lock first and turns
// an exception into a message. Toon shows messages in order; its false result tells the caller to
// break off, and through Volg it can itself start KiesRatinglijst or ZoekSpelers. A chosen or
// dropped rating list ends in LeesRatinglijstIn, which parks it in m_wachtendeLijst while no kind
// is set. RapportMagWeg must be asked before the text in pRapportage is replaced or closed,
// because edits in it may be unsaved.
void TForm1::VoerUit(const std::function<void()> &handler)
{
    try {
        if (m_werkmapslot) {
            const Meldingen bewaakt = BewaakWerkmap(*m_werkmapslot);
            Toon(bewaakt);
            // Only a message marked fout blocks the handler; a mere notice is shown and the
            // handler still runs.
            if (std::any_of(bewaakt.begin(), bewaakt.end(), [](const Melding &m) { return m.fout; }))
                return;
        }
        handler();
    } catch (const std::exception &fout) {
        // What the handler changed in m_toestand before it threw stays changed; nothing is rolled
        // back here.
        Toon({Onverwachtemelding(fout)});
    }
}

// Returns false as soon as a question gets any answer but its first button, and the messages after
// it are then not shown. An empty list gives true, so a caller can pass the result of a check
// straight in.
bool TForm1::Toon(const Meldingen &meldingen)
{
    // Follow-ups already accepted during this call. A nested call, made by way of Volg, keeps its
    // own list.
    QList<Melding::Vervolg> gevolgd;
    for (const Melding &melding : meldingen) {
        if (!melding.knoppen.isEmpty()) {
            if (Vraag(melding) != 0)
                return false;
            continue;
        }
        // The explanation is the key, not the text: two messages with the same toelichting count
        // as one. Questions with their own buttons never get here, so they are asked each time.
        if (melding.eenmaal) {
            if (m_gemeld.contains(melding.toelichting))
                continue;
            m_gemeld.append(melding.toelichting);
        }
        if (melding.vervolg == Melding::Vervolg::Geen) {
            if (melding.fout)
                m_dialogen->foutmelding(melding.tekst, melding.toelichting);
            else
                m_dialogen->melding(melding.tekst, melding.toelichting);
            continue;
        }
        // With two messages that both offer SpelersZoeken, accepting the first drops the second;
        // answering the first with "OK" still shows the second.
        if (gevolgd.contains(melding.vervolg))
            continue;
        const QStringList knoppen{QStringLiteral("OK"), Vervolgknop(melding.vervolg)};
        // Button 0 is "OK" and button 1 the follow-up, so only answer 1 leads on. Volg runs to its
        // end, its own messages included, before the next message of this list is shown.
        if (m_dialogen->vraag(melding.tekst, melding.toelichting, knoppen, 0) == 1) {
            gevolgd.append(melding.vervolg);
            Volg(melding.vervolg);
        }
    }
    return true;
}

// The answer is the index of the button chosen. The last argument is the index of the last button,
// 2 for three buttons, so knoppen must not be empty.
int TForm1::Vraag(const Melding &vraag)
{
    return m_dialogen->vraag(vraag.tekst, vraag.toelichting, vraag.knoppen, int(vraag.knoppen.size()) - 1);
}

void TForm1::Volg(Melding::Vervolg vervolg)
{
    switch (vervolg) {
    case Melding::Vervolg::ZelfEenLijstKiezen: KiesRatinglijst(); break;
    case Melding::Vervolg::SpelersZoeken: ZoekSpelers(); break;
    case Melding::Vervolg::Geen: break;
    }
}

void TForm1::ToonPaneel(QWidget *paneel)
{
    paneel->show();
    // The rightmost first, so that where not all fit, the first ones show.
    QList<QPushButton *> knoppen = paneel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    // The last call to ensureWidgetVisible has the final say. In the details panel OK (x 215)
    // comes first and "Annuleren" (x 15) last.
    std::sort(knoppen.begin(), knoppen.end(), [](const QWidget *a, const QWidget *b) { return a->x() > b->x(); });
    for (QWidget *knop : std::as_const(knoppen))
        m_rol->ensureWidgetVisible(knop, 10, 10);
}

void TForm1::FormCreate(const QString &programDir, const QString &instellingen)
{
    // Set before Start can fail, because the file choosers and the remembering of folders use this
    // path.
    m_instellingenbestand = instellingen;
    if (const Meldingen fout = Start(*m_toestand, programDir); !fout.isEmpty()) {
        Toon(fout);
        return;
    }
    LeesInstellingen(instellingen);
    VulpHelp();
}

void TForm1::LeesInstellingen(const QString &instellingen)
{
    const Stapuitkomst<Downloadinstellingen> gelezen = LeesDownloadinstellingen(instellingen);
    // Settings that cannot be read leave the default values in force. The messages wait in
    // m_startmeldingen instead of being shown here.
    m_downloadinstellingen = gelezen.waarde.value_or(Downloadinstellingen{});
    m_startmeldingen += gelezen.meldingen;
}

void TForm1::VulpHelp()
{
    pHelp->vul(Handleidingregels());
}

void TForm1::bHelpClick()
{
    // The guide is read between steps, from anywhere (F1): its "OK" goes back there.
    if (QWidget *focus = QApplication::focusWidget(); focus && !pHelp->isAncestorOf(focus))
        m_voorHelp = focus;
    pHelp->toon();
    ToonPaneel(pHelp);
}

void TForm1::bHelpOKClick()
{
    pHelp->hide();
    // The control may sit in a panel that was closed in the meantime; the keyboard then goes to
    // the first step.
    if (m_voorHelp && m_voorHelp->isVisibleTo(this))
        m_voorHelp->setFocus(Qt::OtherFocusReason);
    else
        pKnoppen->focusOpStap(0);
}

void TForm1::bRapportageOKClick()
{
    if (!RapportMagWeg())
        return;
    // The focus moves before the panel hides; otherwise Qt would pick the next control for it.
    pKnoppen->focusOpStap(9);
    pRapportage->hide();
}

void TForm1::cbRatingsoortChange(int positie)
{
    const Meldingen meldingen = KiesRatingsoort(*m_toestand, pKnoppen->ratingsoort(positie));
    ToonLijstleeftijd();
    Toon(meldingen);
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
    Voortgangsvenster voortgang(Downloadbegintekst(), this);
    voortgang.show(); // at once: a download waits on the network before its first byte
    const Meldingen uitkomst =
        DownloadRatinglijst(*m_toestand, m_downloadinstellingen, [&voortgang](qint64 ontvangen, qint64 totaal) {
            // The result of meld goes back to the download function on every progress report.
            return voortgang.meld(Downloadvoortgangstekst(ontvangen, totaal), ontvangen, totaal);
        });
    // Closed before the outcome is shown, so that no progress window stands beside the message
    // box.
    voortgang.sluit();
    ToonLijstleeftijd();
    Toon(uitkomst);
}

void TForm1::KiesRatinglijst()
{
    const QString start = Beginmap(*m_toestand, m_instellingenbestand, Bestandskeuze::Ratinglijst);
    const QString pad = m_dialogen->kiesBestand(QStringLiteral("Kies een ratinglijst"), start,
                                                QStringLiteral("ZIP- en CSV-bestanden (*.zip *.csv *.ZIP *.CSV)"));
    if (pad.isEmpty())
        return;
    // Remembered before the list is read, so the next choice starts in this folder even when this
    // list is refused.
    Toon(OnthoudMapVan(m_instellingenbestand, Bestandskeuze::Ratinglijst, pad));
    LeesRatinglijstIn(pad);
}

void TForm1::LeesRatinglijstIn(const QString &pad)
{
    m_wachtendeLijst.clear(); // the latest list given is the one that counts
    // The list itself can settle the kind; the control and the age shown must then follow the
    // state.
    if (const std::optional<Ratinglijstsoort> soort = KiesSoortVanLijst(*m_toestand, pad)) {
        pKnoppen->zetRatingsoort(*soort);
        ToonLijstleeftijd();
    }
    if (!Downloadbezwaar(*m_toestand).isEmpty()) {
        // Still no usable kind: the path is kept, and cbRatingsoortChange reads it once a choice
        // takes the objection away.
        m_wachtendeLijst = pad;
        Toon(Wachtendelijstmelding(pad));
        return;
    }
    if (!Toon(Soortvraag(*m_toestand, pad)))
        return;
    // The leading :: reaches the step function, which this method of the same name would otherwise
    // hide.
    const Meldingen uitkomst = ::LeesRatinglijstIn(*m_toestand, pad);
    ToonLijstleeftijd();
    Toon(uitkomst);
}

void TForm1::bZipbestandClick()
{
    Toon(BeginZipkeuze(*m_toestand));
    const QString start = Beginmap(*m_toestand, m_instellingenbestand, Bestandskeuze::Websitezip);
    const QString zip = m_dialogen->kiesBestand(QStringLiteral("Kies Websitebestanden-ZIP"), start);
    if (zip.isEmpty())
        return;
    Toon(OnthoudMapVan(m_instellingenbestand, Bestandskeuze::Websitezip, zip));
    PakWebsitezipUit(zip);
}

void TForm1::PakWebsitezipUit(const QString &zip)
{
    Voortgangsvenster voortgang(Uitpakbegintekst(), this);
    const Meldingen meldingen = PakWebsitebestandenUit(*m_toestand, zip, [&voortgang](qint64 gedaan, qint64 totaal) {
        return voortgang.meld(Uitpakvoortgangstekst(gedaan, totaal), gedaan, totaal);
    });
    voortgang.sluit();
    Toon(meldingen);
}

void TForm1::bWebsitebestandenClick()
{
    // A cancelled choice is passed on as well, unlike with the file choosers; KiesWebsitemap
    // decides what it means.
    OpenWebsitemap(m_dialogen->kiesMap(Websitemapstart(*m_toestand)));
}

void TForm1::OpenWebsitemap(const QString &map)
{
    const Stapuitkomst<QList<Toernooikeuze>> keuze = KiesWebsitemap(*m_toestand, map);
    // Without a value the tournaments already listed stay, while the folder text below is
    // refreshed from the state either way.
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
    Toon(KiesBeginronde(*m_toestand, pKnoppen->beginronde(positie)));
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
    // Filled from the state on every opening, so values typed before an "Annuleren" do not come
    // back.
    pToernooidata->vul(ToernooidataLabels(), ToernooidataBeginwaarden(*m_toestand));
    pToernooidata->focusOpRooster();
}

void TForm1::bToernooidataOKClick()
{
    // Reading the values ends an open cell edit and leaves no current cell, so after a refusal
    // focusOpRooster starts again at the first value.
    const QStringList waarden = pToernooidata->waarden();
    if (!Toon(Toernooidatavraag(*m_toestand, waarden))) {
        pToernooidata->focusOpRooster();
        return;
    }
    const Meldingen meldingen = NeemToernooidataOver(*m_toestand, waarden, !pRapportage->isHidden());
    // As long as the preparations are not complete the panel stays open with what was typed.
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
    const Stapuitkomst<Rapportage> uitkomst = MaakRapportage(*m_toestand);
    if (!uitkomst.waarde) {
        Toon(uitkomst.meldingen);
        return;
    }
    // The second member starts empty, so nothing placed for an earlier report carries over.
    m_plaatsing = {uitkomst.waarde->verslag, {}};
    ToonRapport(uitkomst.waarde->rapport);
    // Shown only after m_plaatsing and the text are in place, since a message with the follow-up
    // SpelersZoeken runs ZoekSpelers, which uses the one and replaces the other.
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
    const Stapuitkomst<Gemaaktrapport> uitkomst = NeemSpelerskeuzesOver(*m_toestand, m_plaatsing, zoeker.keuzes());
    if (uitkomst.waarde)
        ToonRapport(*uitkomst.waarde);
    Toon(uitkomst.meldingen);
}

void TForm1::ToonRapport(const Gemaaktrapport &rapport)
{
    // Kept as it was made, because BewaarRapporttekst checks the edited text against it.
    m_rapport = rapport;
    pRapportage->zetTekst(m_rapport.tekst);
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

// Returns true only when the text was really saved; RapportMagWeg relies on this before it lets
// edits go.
bool TForm1::BewaarRapporttekst(bool alsKopie)
{
    const QString tekst = pRapportage->tekst();
    if (const Rapporttekstcontrole controle = ControleerRapporttekst(*m_toestand, m_rapport, tekst);
        !Toon(controle.meldingen)) {
        if (!controle.fouten.isEmpty()) {
            const Rapportfout &eerste = controle.fouten.front();
            // Only the first error is selected, so the user lands on the place to correct.
            pRapportage->selecteer(eerste.regel, eerste.kolom, eerste.lengte);
        }
        return false;
    }
    // Stays empty for a plain save; only "opslaan als" fills it.
    QString kopie;
    if (alsKopie) {
        const QString map = Beginmap(*m_toestand, m_instellingenbestand, Bestandskeuze::Rapport);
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
        // Remembered only after the copy's path is approved, unlike the folders of the lists and
        // ZIP files.
        Toon(OnthoudMapVan(m_instellingenbestand, Bestandskeuze::Rapport, kopie));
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
    switch (Wijzigingsantwoord(Vraag(Wijzigingsvraag()))) {
    // A save that fails or is broken off gives false, so the edited text stays.
    case NaWijzigingsvraag::EerstOpslaan: return BewaarRapporttekst(false);
    case NaWijzigingsvraag::Weggooien: return true;
    case NaWijzigingsvraag::Blijven: return false;
    }
    // Reached only by a value outside the three cases; keeping the text is then the answer that
    // loses nothing.
    return false;
}

namespace {

// The local files being dragged. Any file is taken: one that is no list gets
// its reason, where refusing the drop would leave the director guessing.
QStringList GesleepteBestanden(const QMimeData *gegevens)
{
    QStringList paden;
    // Missing data counts as no files, and addresses that are not local files, such as web links,
    // are skipped.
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
    // The path is copied into the handler, and VoerUit gives a dropped file the same lock check
    // and exception handling as other steps run through it.
    VoerUit([this, pad = *gesleept.waarde] {
        switch (BestemmingVan(pad)) {
        case Bestemming::Websitemap: OpenWebsitemap(pad); break;
        case Bestemming::Websitezip: PakWebsitezipUit(pad); break;
        case Bestemming::Ratinglijst: LeesRatinglijstIn(pad); break;
        }
    });
}
