// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stappenkolom.h"

#include "Bouwstenen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A list's entries with its prompt shown and no entry chosen. Each entry
// carries what it stands for, so a choice travels as a value, not as text.
void ZetKeuzelijst(QComboBox *lijst, const QString &prompt, const QStringList &teksten, const QVariantList &waarden)
{
    // Entries left from an earlier call go first, so the positions reported to the handlers count
    // from 0 in the new list.
    lijst->clear();
    // An entry without a counterpart in waarden gets an invalid QVariant, since value(i) does not
    // fail past the end. Two empty lists leave just the prompt.
    for (qsizetype i = 0; i < teksten.size(); ++i)
        lijst->addItem(teksten[i], waarden.value(i));
    // Qt makes the first entry added to an empty list the current one, so the choice is undone
    // here. This also empties the edit field, which is why the prompt is set after it and not
    // before.
    lijst->setCurrentIndex(-1);
    lijst->setEditText(prompt);
}

// Turns a position into its round: with rounds 3, 4 and 5 in the list, position 1 gives 4. Typed
// text arrives as -1, and without the range check its missing data would read as round 0.
std::optional<int> Ronde(const QComboBox *lijst, int positie)
{
    if (positie < 0 || positie >= lijst->count())
        return std::nullopt;
    return lijst->itemData(positie).toInt();
}

} // namespace

Stappenkolom::Stappenkolom(QWidget *ouder)
    : QWidget(ouder)
{
    setObjectName(QStringLiteral("pKnoppen"));
    // TForm1::PasPanelenAan computes the column's height from the same 801, so the two numbers
    // must change together.
    setGeometry(0, 0, 241, 801);
    setAccessibleName(QStringLiteral("Stappen"));
    Kleur(this, palette().color(QPalette::ToolTipBase));

    bHelp = Knop(this, "bHelp", QStringLiteral("0. Toon een korte handleiding"), 32, 50, 169);
    cbRatingsoort = Keuzelijst(this, "cbRatingsoort", 125, QStringLiteral("1. Kies Ratinglijst"));
    QStringList soorten;
    QVariantList codes;
    for (const Ratingsoortgegevens &soort : Ratingsoorten()) {
        soorten.append(soort.naam);
        // The kind is stored as an int; zetRatingsoort searches for that same int and ratingsoort
        // casts it back.
        codes.append(int(soort.soort));
    }
    ZetKeuzelijst(cbRatingsoort, QStringLiteral("1. Kies Ratinglijst"), soorten, codes);
    // Below the list as "(optioneel)" stands below step 3, in the gap before step 2.
    lLijstdatum = Label(this, "lLijstdatum", 32, 156, 169, 15);
    lLijstdatum->setAlignment(Qt::AlignCenter);
    lLijstdatum->setAccessibleName(QStringLiteral("Datum van de ratinglijst"));
    bDownload = Knop(this, "bDownload", QStringLiteral("2. Download de Ratinglijst"), 32, 200, 169);
    bZipbestand = Knop(this, "bZipbestand", QStringLiteral("3. Kies Websitebestanden-ZIP"), 32, 275, 169);
    lOptioneel = Label(this, "lOptioneel", 80, 306, 58, 15);
    lOptioneel->setText(QStringLiteral("(optioneel)"));
    lOptioneel->setAccessibleName(QStringLiteral("Stap 3 is optioneel"));
    bWebsitebestanden = Knop(this, "bWebsitebestanden", QStringLiteral("4. Kies Websitebestanden-map"), 32, 375, 169);
    // Below the button as the list's date stands below step 1.
    lWebsitemap = Label(this, "lWebsitemap", 32, 406, 169, 15);
    lWebsitemap->setAlignment(Qt::AlignCenter);
    lWebsitemap->setAccessibleName(QStringLiteral("Gekozen Websitebestanden-map"));
    cbToernooinaam = Keuzelijst(this, "cbToernooinaam", 450, QStringLiteral("5. Kies Toernooinaam"));
    ZetKeuzelijst(cbToernooinaam, QStringLiteral("5. Kies Toernooinaam"), {}, {});
    cbBeginronde = Keuzelijst(this, "cbBeginronde", 525, QStringLiteral("6. Kies Beginronde"));
    ZetKeuzelijst(cbBeginronde, QStringLiteral("6. Kies Beginronde"), {}, {});
    cbEindronde = Keuzelijst(this, "cbEindronde", 600, QStringLiteral("7. Kies Eindronde"));
    ZetKeuzelijst(cbEindronde, QStringLiteral("7. Kies Eindronde"), {}, {});
    bToernooidata = Knop(this, "bToernooidata", QStringLiteral("8. Geef extra Toernooi-info"), 32, 675, 169);
    bRapportage = Knop(this, "bRapportage", QStringLiteral("9. Maak Ratingrapportage"), 32, 750, 169);

    connect(bHelp, &QPushButton::clicked, this, &Stappenkolom::helpGeklikt);
    connect(bDownload, &QPushButton::clicked, this, &Stappenkolom::downloadGeklikt);
    connect(bZipbestand, &QPushButton::clicked, this, &Stappenkolom::zipbestandGeklikt);
    connect(bWebsitebestanden, &QPushButton::clicked, this, &Stappenkolom::websitebestandenGeklikt);
    connect(bToernooidata, &QPushButton::clicked, this, &Stappenkolom::toernooidataGeklikt);
    connect(bRapportage, &QPushButton::clicked, this, &Stappenkolom::rapportageGeklikt);
    meld(cbRatingsoort, &Stappenkolom::ratingsoortGekozen);
    meld(cbToernooinaam, &Stappenkolom::toernooiGekozen);
    meld(cbBeginronde, &Stappenkolom::beginrondeGekozen);
    meld(cbEindronde, &Stappenkolom::eindrondeGekozen);
}

void Stappenkolom::zetTabvolgorde()
{
    // Each call places its second widget right after its first, so the pairs form one chain and
    // must stay in this order. The last pair puts the guide's button at the end, though it was
    // made first.
    setTabOrder(cbRatingsoort, bDownload);
    setTabOrder(bDownload, bZipbestand);
    setTabOrder(bZipbestand, bWebsitebestanden);
    setTabOrder(bWebsitebestanden, cbToernooinaam);
    setTabOrder(cbToernooinaam, cbBeginronde);
    setTabOrder(cbBeginronde, cbEindronde);
    setTabOrder(cbEindronde, bToernooidata);
    setTabOrder(bToernooidata, bRapportage);
    setTabOrder(bRapportage, bHelp);
}

// Both Qt signals used here come only from the user: setCurrentIndex and setEditText raise
// neither. That lets the zet functions and toonEindronde change a list without starting a step's
// handler. The list must be editable, as otherwise it has no lineEdit to connect to.
void Stappenkolom::meld(QComboBox *lijst, void (Stappenkolom::*signaal)(int))
{
    // Picking the entry that is already chosen also comes through, so a handler can get the same
    // position twice in a row.
    connect(lijst, &QComboBox::activated, this, [this, signaal](int positie) { Q_EMIT(this->*signaal)(positie); });
    connect(lijst->lineEdit(), &QLineEdit::textEdited, this, [this, signaal] { Q_EMIT(this->*signaal)(-1); });
}

void Stappenkolom::zetToernooien(const QList<Toernooikeuze> &toernooien)
{
    QStringList teksten;
    QVariantList namen;
    for (const Toernooikeuze &t : toernooien) {
        // The page character is only for show; the entry's value is the bare name, which
        // toernooinaam returns.
        teksten.append(t.paginateken + QStringLiteral(". ") + t.naam);
        namen.append(t.naam);
    }
    ZetKeuzelijst(cbToernooinaam, QStringLiteral("5. Kies Toernooinaam"), teksten, namen);
    // The rounds offered so far belong to the earlier choice, so they go until zetRondes fills
    // both lists again.
    ZetKeuzelijst(cbBeginronde, QStringLiteral("6. Kies Beginronde"), {}, {});
    ZetKeuzelijst(cbEindronde, QStringLiteral("7. Kies Eindronde"), {}, {});
}

void Stappenkolom::zetRondes(const Rondekeuze &keuze)
{
    QStringList teksten;
    QVariantList waarden;
    for (int r : keuze.rondes) {
        teksten.append(Rondetekst(r));
        waarden.append(r);
    }
    ZetKeuzelijst(cbBeginronde, QStringLiteral("Kies Beginronde"), teksten, waarden);
    ZetKeuzelijst(cbEindronde, QStringLiteral("Kies Eindronde"), teksten, waarden);
    // With 13 rounds the popup can show 13 rows instead of Qt's default of 10. An empty list still
    // asks for one row.
    for (QComboBox *lijst : {cbBeginronde, cbEindronde})
        lijst->setMaxVisibleItems(std::max(1, int(keuze.rondes.size())));
    // With rounds 2, 3 and 4 and 3 in force, findData gives position 1. An unset round leaves the
    // prompt standing.
    if (keuze.beginronde)
        cbBeginronde->setCurrentIndex(cbBeginronde->findData(*keuze.beginronde));
    if (keuze.eindronde)
        cbEindronde->setCurrentIndex(cbEindronde->findData(*keuze.eindronde));
}

std::optional<int> Stappenkolom::beginronde(int positie) const
{
    return Ronde(cbBeginronde, positie);
}

std::optional<int> Stappenkolom::eindronde(int positie) const
{
    return Ronde(cbEindronde, positie);
}

// ratingsoortGekozen is not emitted here, so a caller that wants the step carried out must do so
// itself.
void Stappenkolom::zetRatingsoort(Ratinglijstsoort soort)
{
    cbRatingsoort->setCurrentIndex(cbRatingsoort->findData(int(soort)));
}

std::optional<Ratinglijstsoort> Stappenkolom::ratingsoort(int positie) const
{
    // Without this check a position of -1 would read as 0 and pass for a real kind.
    if (positie < 0 || positie >= cbRatingsoort->count())
        return std::nullopt;
    return Ratinglijstsoort(cbRatingsoort->itemData(positie).toInt());
}

QString Stappenkolom::toernooinaam(int positie) const
{
    // No range check is needed: a position outside the list has no data, which becomes an empty
    // name.
    return cbToernooinaam->itemData(positie).toString();
}

void Stappenkolom::zetLijstleeftijd(const Lijstleeftijd &leeftijd)
{
    lLijstdatum->setText(leeftijd.tekst);
    lLijstdatum->setToolTip(leeftijd.uitleg);
    // Starts from the column's palette, not the label's own, so the warning colour of an outdated
    // list disappears once a newer one is shown.
    QPalette palet = palette();
    if (leeftijd.verouderd)
        palet.setColor(QPalette::WindowText, Waarschuwingskleur());
    lLijstdatum->setPalette(palet);
}

void Stappenkolom::zetWebsitemap(const QString &map)
{
    // The text is shortened once, for the label's width at this moment. Resizing the window
    // changes only the column's height, so it need not be redone then.
    lWebsitemap->setText(lWebsitemap->fontMetrics().elidedText(map, Qt::ElideLeft, lWebsitemap->width()));
    // A tooltip takes text that looks like markup as markup: the path, as any text from outside, shows as it is.
    lWebsitemap->setToolTip(map.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(map.toHtmlEscaped()));
}

void Stappenkolom::focusOpDownload()
{
    bDownload->setFocus();
}

void Stappenkolom::focusOpStap(int nummer)
{
    // The place in this list is the step's number, so 0 is the guide and 5 the tournament list. A
    // number outside 0..9 yields a null pointer and leaves the focus where it was.
    const QList<QWidget *> stappen{bHelp,          cbRatingsoort, bDownload,   bZipbestand,   bWebsitebestanden,
                                   cbToernooinaam, cbBeginronde,  cbEindronde, bToernooidata, bRapportage};
    if (QWidget *stap = stappen.value(nummer))
        stap->setFocus(Qt::OtherFocusReason);
}

void Stappenkolom::toonEindronde(int ronde)
{
    const int positie = cbEindronde->findData(ronde);
    cbEindronde->setCurrentIndex(positie);
    // Choosing position -1 has just emptied the edit field, so the prompt has to be put back after
    // it.
    if (positie < 0)
        cbEindronde->setEditText(QStringLiteral("Kies Eindronde"));
}
