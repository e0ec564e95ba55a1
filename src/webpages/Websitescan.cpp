#include "Websitescan.h"

#include "Mapinhoud.h"
#include "Menupagina.h"
#include "state/Programmatoestand.h"
#include "state/Tekst.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

const QString Indexmarker = QStringLiteral("Index.htm");
const QString Menumarker = QStringLiteral("Menu.htm");
const QString Uitslagenmarker = QStringLiteral("Uitslagen.htm");

// Character i of naam, counted from 1; the null character past the end. A name
// that holds one of the markers is always long enough for the characters tested.
QChar Teken(const QString &naam, int i)
{
    return i <= naam.size() ? naam.at(i - 1) : QChar();
}

// Only '0'..'9': the pairing program writes round numbers in ASCII.
std::optional<int> Cijfer(QChar teken)
{
    if (teken < u'0' || teken > u'9')
        return std::nullopt;
    return teken.unicode() - u'0';
}

// Stores the listing from slot 1 on and empties the slots after it; the 1001st
// name raises Bereikfout. An empty listing leaves the table as it was.
int VulBestandenlijst(Programmatoestand &toestand, const QStringList &namen)
{
    int Fnr = 0;
    for (const QString &naam : namen) {
        toestand.Bestandenlijst[Fnr + 1] = naam;
        ++Fnr;
    }
    if (Fnr > 0) {
        for (int k = Fnr + 1; k <= MaxNbestanden; ++k)
            toestand.Bestandenlijst[k].clear();
    }
    return Fnr;
}

// Walks the names in listing order; returns the number of tournaments found.
// A tenth index page raises Bereikfout after the first nine have been filled in.
int AnalyseerBestanden(Programmatoestand &toestand, int Fnr, const QDir &map)
{
    int Nt = 0;
    std::optional<QChar> TnrCh; // no index page met yet: matches no character
    for (int k = 1; k <= Fnr; ++k) {
        const QString &N = toestand.Bestandenlijst[k];
        if (Bevat(N, Indexmarker) && Teken(N, 1) == u'C') {
            TToernooi &toernooi = toestand.Toernooienlijst[Nt + 1];
            ++Nt;
            toernooi.Nr = Teken(N, 2);
            toernooi.Rmin = 100;
            toernooi.Rmax = 0;
            toernooi.Naam = QStringLiteral("Toernooi %1").arg(Nt);
            TnrCh = toernooi.Nr;
        }
        if (Bevat(N, Menumarker) && Teken(N, 2) == TnrCh) {
            const QString naam = LeesToernooinaam(map.filePath(N));
            if (!naam.isEmpty())
                toestand.Toernooienlijst[Nt].Naam = naam;
        }
        if (Bevat(N, Uitslagenmarker) && Teken(N, 2) == TnrCh && Teken(N, 3) == u'R') {
            TToernooi &toernooi = toestand.Toernooienlijst[Nt];
            const int R = Rondenummer(N);
            toernooi.Rmin = std::min(toernooi.Rmin, R);
            toernooi.Rmax = std::max(toernooi.Rmax, R);
        }
    }
    return Nt;
}

} // namespace

int Rondenummer(const QString &naam)
{
    const std::optional<int> d1 = Cijfer(Teken(naam, 4));
    if (!d1)
        return 0;
    const std::optional<int> d2 = Cijfer(Teken(naam, 5));
    return d2 ? 10 * *d1 + *d2 : *d1;
}

Scanuitkomst DoorzoekWebsitebestanden(Programmatoestand &toestand, const QString &map)
{
    try {
        const int Fnr = VulBestandenlijst(toestand, BestandenInMap(map));
        const int Nt = AnalyseerBestanden(toestand, Fnr, QDir(map));

        Scanuitkomst uitkomst;
        // An empty listing still resets the lists and the count: nothing usable is left on offer.
        uitkomst.Gelukt = Fnr > 0;
        uitkomst.LijstenLegen = true;
        for (int n = 1; n <= Nt; ++n) {
            const TToernooi &toernooi = toestand.Toernooienlijst[n];
            uitkomst.Toernooikeuzes.append(toernooi.Nr + QStringLiteral(". ") + toernooi.Naam);
        }
        toestand.Ntoernooien = Nt;
        return uitkomst;
    } catch (const std::exception &) {
        return {};
    }
}
