#pragma once

#include "Melding.h"
#include "ratinglist/Downloadinstellingen.h"

#include <optional>

struct Programmatoestand;

// Step 2 asks for a kind that has a federation list first.
std::optional<Melding> Downloadbezwaar(const Programmatoestand &toestand);

// Step 2: downloads the list of the chosen kind into LIJSTEN.
Melding DownloadRatinglijst(const Programmatoestand &toestand, const Downloadinstellingen &instellingen,
                            const Voortgang &voortgang);
