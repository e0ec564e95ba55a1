// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name folding behind the candidate search and the search field, on any
// list: the name of one of the first lines finds that line, as a candidate and
// by search, and its number finds a line with that number no later than it.

#include "Druppelapparaat.h"
#include "Eis.h"
#include "ratinglist/Kandidaten.h"
#include "ratinglist/Lijstzoeker.h"
#include "ratinglist/Naamvouwing.h"
#include "ratinglist/Ratinglijst.h"
#include "text/AnsiTekst.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// At most this many lines, counted from the top, are looked up by both loops below; a line further
// down is still in the searched list and may turn up as another line's match.
constexpr qsizetype Onderzocht = 4; // lines whose name and number are sought

bool AlleenCijfers(const QString &tekst)
{
    // Blanks around the digits don't count, so " 123 " gives true and "12a" false. The test for
    // empty is needed because all_of holds for an empty range.
    const QString kern = tekst.trimmed();
    return !kern.isEmpty() && std::all_of(kern.cbegin(), kern.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Compares line numbers and not names, so another line with the same name can't pass for the one
// sought.
bool MetRegel(const QList<Kandidaat> &kandidaten, qsizetype regel)
{
    return std::any_of(kandidaten.cbegin(), kandidaten.cend(),
                       [regel](const Kandidaat &k) { return k.regel == regel; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Druppelapparaat lijst(bytes);
    const Resultaat<Lijstzoeker> zoeker = Lijstzoeker::Lees(lijst);
    // An input no longer than maxRegel can't hold a line beyond that bound, so a failure to read
    // it is a finding. A larger input may be refused, and then there is nothing to compare.
    Eis(zoeker || bytes.size() > Lijstgrenzen.maxRegel, "a list within the bounds is read whole");
    if (!zoeker)
        return 0;

    Druppelapparaat opnieuw(bytes);
    AnsiRegellezer lezer(opnieuw);
    QStringList regels;
    while (!lezer.eof() && regels.size() < Onderzocht)
        regels.append(lezer.leesRegel());

    QStringList namen;
    // Lines are numbered from 1, as in Kandidaat::regel, hence the regel - 1 at each index.
    for (qsizetype regel = 1; regel <= regels.size(); ++regel) {
        const std::array<QStringView, 8> velden = RatingregelVeldstukken(regels[regel - 1]);
        const QString nummer = velden[0].toString();
        const QString naam = velden[1].toString();
        if (!nummer.isEmpty()) {
            const std::optional<Kandidaat> metNummer = zoeker->metNummer(nummer);
            Eis(metNummer && metNummer->relatienummer == nummer && metNummer->regel <= regel,
                "a number finds its first line");
        }
        Gevouwennaam gevouwen;
        gevouwen.vouw(naam);
        // A name that folds to no words, or is all digits, stays out of namen too, which the
        // second loop uses to pass over the same lines.
        if (gevouwen.woorden().isEmpty() || AlleenCijfers(naam))
            continue;
        namen.append(naam);
        Eis(MetRegel(zoeker->zoek(naam, zoeker->regels()), regel), "a line's name finds the line");
    }

    Druppelapparaat nogmaals(bytes);
    const Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(nogmaals, namen);
    Eis(gezocht.gelukt(), "a list read whole once is read whole again");
    const QHash<QString, Kandidatenlijst> &kandidaten = *gezocht;
    Eis(kandidaten == ZoekKandidaten(*zoeker, namen), "the held lines give what the list gives");
    for (qsizetype regel = 1; regel <= regels.size(); ++regel) {
        const QString naam = RatingregelVeldstukken(regels[regel - 1])[1].toString();
        if (!namen.contains(naam))
            continue;
        // The subscript of a const QHash returns a value; binding it to this reference keeps it
        // alive until the end of the loop body.
        const Kandidatenlijst &gevonden = kandidaten[naam];
        // A full list may have left this line out in favour of others; with fewer than
        // MaxKandidaten there was room, so it must be there.
        Eis(MetRegel(gevonden.kandidaten, regel) || gevonden.kandidaten.size() == MaxKandidaten,
            "a line is a candidate for its own name");
        // A negative index means no pre-selection. Otherwise exactly one candidate may be Gelijk
        // or Voornamen, and it must be the one pointed at: two Gelijk lines with a pre-selection
        // fail here.
        if (gevonden.voorgekozen >= 0) {
            const auto gelijkwaardig = [](const Kandidaat &k) {
                return k.soort == Kandidaat::Soort::Gelijk || k.soort == Kandidaat::Soort::Voornamen;
            };
            Eis(std::count_if(gevonden.kandidaten.cbegin(), gevonden.kandidaten.cend(), gelijkwaardig) == 1
                    && gelijkwaardig(gevonden.kandidaten[gevonden.voorgekozen]),
                "only the one equal line is pre-selected");
        }
    }
    return 0;
}
