// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Venstertest.h"

#include "Hulp.h"
#include "Testbestanden.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Starts a window on temporary folders and works its controls by name with simulated clicks and
// keys, so that the window's own handlers run. Prepared answers must be in dialogen() before the
// click that asks for them.
Venstertest::Venstertest(const QByteArray &instellingen, std::unique_ptr<Testdialogen> dialogen)
{
    if (!instellingen.isEmpty())
        Maak(m_instellingen.path(), {{QFileInfo(instellingenbestand()).fileName(), instellingen}});
    if (!dialogen)
        dialogen = std::make_unique<Testdialogen>();
    // The plain pointer is taken before the move hands ownership to the window; afterwards
    // dialogen would be null.
    m_dialogen = dialogen.get();
    m_venster = std::make_unique<TForm1>(m_programDir.path(), instellingenbestand(), std::move(dialogen));
}

Venstertest::~Venstertest() = default;

QComboBox *Venstertest::lijst(const char *naam) const
{
    return control<QComboBox>(naam);
}

void Venstertest::klik(const char *knop)
{
    QPushButton *button = control<QPushButton>(knop);
    // A failure here leaves klik alone; the calling test is marked failed but runs on.
    QVERIFY2(button, knop);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Venstertest::kies(const char *lijstnaam, const QString &tekst)
{
    QComboBox *keuzelijst = lijst(lijstnaam);
    const int positie = keuzelijst->findText(tekst);
    QVERIFY2(positie >= 0, qPrintable(tekst));
    // The entry is picked in the popup because setting the index on the combo box itself emits no
    // activated() signal.
    keuzelijst->showPopup();
    QAbstractItemView *popup = keuzelijst->view();
    popup->setCurrentIndex(keuzelijst->model()->index(positie, 0));
    QTest::keyClick(popup, Qt::Key_Return);
}

void Venstertest::typ(const char *lijstnaam, const QString &tekst)
{
    QLineEdit *veld = lijst(lijstnaam)->lineEdit();
    // With the old text selected, the first key replaces it.
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void Venstertest::vulToernooidata(const QStringList &waarden)
{
    klik("bToernooidata");
    auto *grid = control<QTableWidget>("sgToernooidata");
    // Row 0 is left alone: waarden[0] goes to row 1, in column 1.
    for (int rij = 1; rij <= waarden.size(); ++rij)
        grid->item(rij, 1)->setText(waarden[rij - 1]);
    klik("bToernooidataOK");
}

void Venstertest::klaarVoorVoorbeeldrapport()
{
    HULP(Maak(programDir(),
              {{QStringLiteral("LIJSTEN/KLASSIEK.csv"),
                InhoudVanBestand(QStringLiteral(RR_VOORBEELD "/LIJSTEN/KLASSIEK.csv"))}}));
    // The steps follow the window's order; the folder must be read before its tournament can be
    // picked, and the tournament before its rounds.
    kies("cbRatingsoort", QStringLiteral("KNSB Klassiek"));
    dialogen().mapantwoorden = {kopieerVoorbeeld()};
    klik("bWebsitebestanden");
    kies("cbToernooinaam", QStringLiteral("3. Snelschaak Open"));
    kies("cbBeginronde", QStringLiteral("Ronde 1"));
    kies("cbEindronde", QStringLiteral("Ronde 3"));
    vulToernooidata({QStringLiteral("3"), QStringLiteral("Snelschaak Open"), QStringLiteral("Utrecht"),
                     QStringLiteral("NED"), QStringLiteral("2024/03/12"), QStringLiteral("2024/03/26"),
                     QStringLiteral("Zwitsers"), QStringLiteral("P. Scheids"), QStringLiteral("15 min + 5 s")});
}

QString Venstertest::kopieerVoorbeeld()
{
    const QString naar = m_programDir.filePath(QStringLiteral("webpaginas"));
    KopieerMap(QStringLiteral(RR_VOORBEELD "/webpaginas"), naar);
    return naar;
}
