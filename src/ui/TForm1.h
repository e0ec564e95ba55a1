#pragma once

#include "Dialogen.h"
#include "ratinglist/Downloadinstellingen.h"
#include "state/Programmatoestand.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The one window: the numbered steps down the left, and the guide, details and
// report panels over the area to their right. Each handler runs one step on
// the program state and tells the user the outcome.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // dialogen answers the window's boxes and file dialogs; null: the real ones.
    explicit TForm1(std::unique_ptr<Dialogen> dialogen = nullptr, QWidget *parent = nullptr);
    ~TForm1() override;

    Programmatoestand &Toestand() { return *m_toestand; }
    // Where the rating lists are fetched from; the program keeps the defaults.
    void ZetDownloadinstellingen(const Downloadinstellingen &instellingen) { m_downloadinstellingen = instellingen; }

protected:
    bool event(QEvent *gebeurtenis) override;

private:
    void MaakStapkolom();
    void MaakRapportpaneel();
    void MaakToernooidatapaneel();
    void MaakHelppaneel();
    void Verbind();
    // Runs a handler; an error it does not catch ends it and is shown, and the program goes on.
    void VoerUit(const std::function<void()> &handler);
    void ZetKeuzelijst(QComboBox *lijst, const QString &tekst, const QStringList &keuzes);

    void FormCreate();
    void VulpHelp();
    void bHelpClick();
    void bHelpOKClick();
    void cbRatingsoortChange(int positie);
    void bDownloadClick();
    void bZipbestandClick();
    void bWebsitebestandenClick();
    void cbToernooinaamChange(int positie);
    void cbBeginrondeChange(int positie);
    void cbEindrondeChange(int positie);
    void bToernooidataClick();
    void VulsgToernooidata(const TToernooi &toernooi);
    void bToernooidataOKClick();
    void bToernooidataAnnulerenClick();
    void bRapportageClick();
    void bRapportageOKClick();
    void bRapportageOpslaanClick();

    std::unique_ptr<Programmatoestand> m_toestand;
    std::unique_ptr<Dialogen> m_dialogen;
    Downloadinstellingen m_downloadinstellingen;

    QWidget *pKnoppen = nullptr;
    QPushButton *bHelp = nullptr;
    QComboBox *cbRatingsoort = nullptr;
    QPushButton *bDownload = nullptr;
    QPushButton *bZipbestand = nullptr;
    QLabel *lOptioneel = nullptr;
    QPushButton *bWebsitebestanden = nullptr;
    QComboBox *cbToernooinaam = nullptr;
    QComboBox *cbBeginronde = nullptr;
    QComboBox *cbEindronde = nullptr;
    QPushButton *bToernooidata = nullptr;
    QPushButton *bRapportage = nullptr;

    QWidget *pRapportage = nullptr;
    QPushButton *bRapportageOK = nullptr;
    QPushButton *bRapportageOpslaan = nullptr;
    QPlainTextEdit *mRapportage = nullptr;

    QWidget *pToernooidata = nullptr;
    QPushButton *bToernooidataOK = nullptr;
    QPushButton *bToernooidataAnnuleren = nullptr;
    QTableWidget *sgToernooidata = nullptr;

    QWidget *pHelp = nullptr;
    QPushButton *bHelpOK = nullptr;
    QPlainTextEdit *mHelp = nullptr;
};
