#pragma once

#include <QString>
#include <QStringList>

struct Programmatoestand;

// What the report step ended with, for the window to show.
struct RapportageUitkomst
{
    enum class Soort {
        GeenToernooi, // no tournament chosen: nothing to show
        Melding,      // a check or a round failed: show melding
        Rapport,      // the report was made: show regels (and who was not found)
    };
    Soort soort = Soort::GeenToernooi;
    QString melding;
    QStringList regels;
    QStringList nietGevonden;
};

// The report step: checks the choice, the details and the rating kind, reads the
// chosen rounds (stopping at the first that fails), builds the player list, looks
// the players up and writes the report lines. Throws Bereikfout when the rounds
// hold more players than the report allows; no report is made then.
RapportageUitkomst MaakRapportage(Programmatoestand &toestand);

// Whether kind is one of the federation's lists, the only ones a report can use.
bool IsBondsratingsoort(QChar ratingsoort);
