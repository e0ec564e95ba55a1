// The step handlers: each calls the core for its step and shows the outcome.

#include "Dialogen.h"
#include "TForm1.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Zipuitpakker.h"
#include "report/Rapportage.h"
#include "report/Rapportagestap.h"
#include "report/Rapportbestand.h"
#include "state/Stapkeuzes.h"
#include "state/Werkmappen.h"
#include "webpages/Websitescan.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QProgressDialog>

namespace {

// The not-found message names the players, so the user knows whom to fix in the report.
QString Spelersopsomming(const QStringList &namen)
{
    constexpr int MaxGenoemd = 20;
    QString opsomming = namen.mid(0, MaxGenoemd).join(u'\n');
    if (namen.size() > MaxGenoemd)
        opsomming += QStringLiteral("\nen nog %1 andere spelers").arg(namen.size() - MaxGenoemd);
    return opsomming;
}

} // namespace

void TForm1::cbRatingsoortChange(int positie)
{
    m_toestand->Ratingsoort = RatingsoortUitKeuze(positie);
}

void TForm1::bDownloadClick()
{
    if (!IsBondsratingsoort(m_toestand->Ratingsoort)) {
        m_dialogen->Melding(QStringLiteral("Eerst Ratingsoort kiezen"));
        return;
    }
    // Modal while the transfer runs: the window stays painted but takes no input.
    QProgressDialog voortgang(QStringLiteral("Ratinglijst downloaden..."), QStringLiteral("Annuleren"), 0, 0, this);
    voortgang.setWindowTitle(windowTitle());
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setAutoReset(false);
    voortgang.setAutoClose(false);
    voortgang.show();
    const bool gelukt = DownloadLedenlijst(
        m_toestand->Ratingsoort, m_toestand->ProgramDir, m_downloadinstellingen,
        [&voortgang](qint64 ontvangen, qint64 totaal) {
            const qint64 kilobytes = ontvangen / 1024;
            if (totaal > 0) {
                voortgang.setLabelText(
                    QStringLiteral("Ratinglijst downloaden: %1 van %2 kB").arg(kilobytes).arg(totaal / 1024));
                voortgang.setMaximum(int(totaal / 1024));
                voortgang.setValue(int(kilobytes));
            } else {
                voortgang.setLabelText(QStringLiteral("Ratinglijst downloaden: %1 kB").arg(kilobytes));
            }
            QApplication::processEvents();
            return !voortgang.wasCanceled();
        });
    voortgang.hide();
    m_dialogen->Melding(gelukt ? QStringLiteral("Downloaden van Ratinglijst geslaagd")
                               : QStringLiteral("Downloaden of unzippen van ratinglijst mislukt"));
}

void TForm1::bZipbestandClick()
{
    m_toestand->ZIPnaam.clear();
    m_toestand->WebsiteDir.clear();
    const QString zip = m_dialogen->KiesBestand(DataMap(m_toestand->ProgramDir));
    if (zip.isEmpty())
        return;
    m_toestand->ZIPnaam = zip;
    if (!UnzipFile(m_toestand->ZIPnaam, DataMap(m_toestand->ProgramDir)))
        m_dialogen->Melding(QStringLiteral("FOUT: geen geldig ZIP-bestand"));
}

void TForm1::bWebsitebestandenClick()
{
    const QString start = m_toestand->WebsiteDir.isEmpty() ? DataMap(m_toestand->ProgramDir) : m_toestand->WebsiteDir;
    const QString map = m_dialogen->KiesMap(start);
    if (map.isEmpty()) {
        m_toestand->WebsiteDir.clear();
        return;
    }
    m_toestand->WebsiteDir = map;
    // The results pages are read later from the current directory: make it the chosen folder.
    QDir::setCurrent(map);
    const Scanuitkomst uitkomst = DoorzoekWebsitebestanden(*m_toestand, map);
    if (uitkomst.LijstenLegen) {
        ZetKeuzelijst(cbToernooinaam, QStringLiteral("5. Kies Toernooinaam"), uitkomst.Toernooikeuzes);
        ZetKeuzelijst(cbBeginronde, QStringLiteral("6. Kies Beginronde"), {});
        ZetKeuzelijst(cbEindronde, QStringLiteral("7. Kies Eindronde"), {});
    }
    if (!uitkomst.Gelukt)
        m_dialogen->Melding(QStringLiteral("FOUT: geen bruikbare Websitebestanden-map"));
}

void TForm1::cbToernooinaamChange(int positie)
{
    const QString keuze = positie >= 0 ? cbToernooinaam->itemText(positie) : QString();
    const QStringList rondes = KiesToernooi(*m_toestand, positie, keuze);
    for (QComboBox *lijst : {cbBeginronde, cbEindronde}) {
        ZetKeuzelijst(lijst, lijst == cbBeginronde ? QStringLiteral("Kies Beginronde") : QStringLiteral("Kies Eindronde"),
                      rondes);
        lijst->setMaxVisibleItems(std::max(1, int(rondes.size())));
    }
}

void TForm1::cbBeginrondeChange(int positie)
{
    m_toestand->Toernooi.Rmin = RondeUitKeuze(positie >= 0 ? cbBeginronde->itemText(positie) : QString());
}

void TForm1::cbEindrondeChange(int positie)
{
    if (!KiesEindronde(*m_toestand, positie >= 0 ? cbEindronde->itemText(positie) : QString()))
        m_dialogen->Melding(QStringLiteral("Eindronde mag niet kleiner zijn dan Beginronde"));
}

void TForm1::bRapportageClick()
{
    const RapportageUitkomst uitkomst = MaakRapportage(*m_toestand);
    switch (uitkomst.soort) {
    case RapportageUitkomst::Soort::GeenToernooi:
        return;
    case RapportageUitkomst::Soort::Melding:
        m_dialogen->Melding(uitkomst.melding);
        return;
    case RapportageUitkomst::Soort::Rapport:
        break;
    }
    if (!uitkomst.nietGevonden.isEmpty())
        m_dialogen->Melding(QString::number(uitkomst.nietGevonden.size()) + QStringLiteral(" spelers NIET gevonden in Ratingslijst"),
                            Spelersopsomming(uitkomst.nietGevonden));
    mRapportage->setPlainText(Rapporttekst(uitkomst.regels));
    pRapportage->show();
    pHelp->hide();
}

void TForm1::bRapportageOpslaanClick()
{
    QString fout;
    if (!BewaarRapport(RapportPad(m_toestand->ProgramDir), mRapportage->toPlainText(), fout)) {
        m_dialogen->Foutmelding(fout);
        return;
    }
    m_dialogen->Melding(QStringLiteral("Rapport opgeslagen: Rapport.txt"));
}
