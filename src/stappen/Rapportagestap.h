// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Ratingopzoeking.h"
#include "report/Rapportcontrole.h"
#include "report/Rapportregels.h"
#include "text/Melding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Programmatoestand;

// What step 9 hands the window: the report as made, for the report box, and
// its lookup, for the search dialog.
struct Rapportage
{
    Gemaaktrapport rapport;
    Opzoekverslag verslag;
};

// Step 9: checks the choice, the details and the rating kind, reads the chosen
// rounds from Paginamap (stopping at the first that fails), and makes the
// report (StelRapportSamen) into toestand.Rapport, its count into Toernooi.Nspelers.
// With a report (toestand.Rapport), the report as made and its lookup. The boxes,
// in this order: why no report was made; or, with a report, rounds whose page
// has no date line, remembered links that could not all be read, the players
// the rating list did not give, those it gave more than once, the numbers given
// twice, the players whose line could not hold a value in its columns, and
// with a FIDE kind the players without a FIDE number (ZonderFidenummermelding).
Stapuitkomst<Rapportage> MaakRapportage(Programmatoestand &toestand);

// What the check before saving found: the faults, in text order, none when
// the text may be saved as it is; with faults, the question whether to save
// all the same (Rapportfoutenmelding), which "Terug" answers by going to the
// first fault.
struct Rapporttekstcontrole
{
    QList<Rapportfout> fouten;
    Meldingen meldingen;
};

// Before "Rapport ops;laan": every fault the rating officer would read wrongly
// in the edited report tekst (see ControleerRapport), compared with the report
// gemaakt as the step that made it handed it to the window.
Rapporttekstcontrole ControleerRapporttekst(const Programmatoestand &toestand, const Gemaaktrapport &gemaakt,
                                            const QString &tekst);

// The question for faults that are there: "Het rapport bevat 3 fouten", below
// it the first ten faults, one a line, and "… en nog 2" for the rest; offering
// "Toch opslaan" and "Terug".
Melding Rapportfoutenmelding(const QList<Rapportfout> &fouten);

// Before the window closes, or a new text takes the place of a report with
// edits not yet saved: the question, offering "Opslaan", "Niet opslaan" and
// "Annuleren".
Melding Wijzigingsvraag();

// What follows the answer to Wijzigingsvraag.
enum class NaWijzigingsvraag {
    EerstOpslaan, // save the edits; the text may go once they are saved
    Weggooien, // the text may go, edits and all
    Blijven, // leave everything as it was
};
// antwoord is the position of the answer among its knoppen; any other (the
// box closed) leaves everything as it was.
NaWijzigingsvraag Wijzigingsantwoord(int antwoord);

// "Rapport ops;laan": saves the report text as DATA/Rapport.txt, FIDE's
// report (toestand.Rapport.Vorm) as DATA/Rapport.trf; with kopie ("Opslaan
// als…") under that path as well. The path in DATA when it holds the text;
// the box says "Rapport opgeslagen: " and the whole path, or why not.
Stapuitkomst<QString> SlaRapportOp(const Programmatoestand &toestand, const QString &tekst, const QString &kopie = {});

// Before "Opslaan als…" writes kopie: no path and a box when Windows would not
// take its name (as an archive member's is refused); else the path, with a
// question ("Vervangen", "Annuleren") when a file stands there already. A
// link's question names the file it points to, which the save replaces.
Stapuitkomst<QString> KeurRapportkopie(const QString &kopie);

// The name "Opslaan als…" offers: the tournament's name with ".txt" (FIDE's
// report ".trf"), each character a file name cannot hold on Windows or here
// made "_"; "Rapport.txt" for a tournament without a usable name.
QString Rapportbestandsnaam(const QString &toernooinaam, Rapportvorm vorm = Rapportvorm::Bond);
