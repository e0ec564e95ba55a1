// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Websitescan.h"

#include "Mapinhoud.h"
#include "Menupagina.h"
#include "state/Grenzen.h"
#include "text/Tekst.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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

// Walks the names in listing order. A tenth index page stops the walk with
// the first nine tournaments as far as they got.
void AnalyseerBestanden(Websitescan &scan, const QDir &map)
{
    std::optional<QChar> TnrCh; // no index page met yet: matches no character
    for (const QString &N : std::as_const(scan.bestanden)) {
        if (Bevat(N, Indexmarker) && Teken(N, 1) == u'C') {
            if (scan.toernooien.size() == MaxNtoernooien) {
                scan.fout =
                    Mislukt(QStringLiteral("de map bevat meer dan %1 toernooien (indexpagina's)").arg(MaxNtoernooien));
                return;
            }
            TToernooi toernooi;
            toernooi.Nr = Teken(N, 2);
            toernooi.Rmin = 100;
            toernooi.Rmax = 0;
            toernooi.Naam = QStringLiteral("Toernooi %1").arg(scan.toernooien.size() + 1);
            scan.toernooien.append(toernooi);
            TnrCh = toernooi.Nr;
        }
        if (Bevat(N, Menumarker) && Teken(N, 2) == TnrCh) {
            // A page that gives no name leaves the numbered one: the scan goes on.
            const Resultaat<QString> naam = LeesToernooinaam(map.filePath(N));
            if (naam && !naam->isEmpty())
                scan.toernooien.last().Naam = *naam;
        }
        if (Bevat(N, Uitslagenmarker) && Teken(N, 2) == TnrCh && Teken(N, 3) == u'R') {
            TToernooi &toernooi = scan.toernooien.last();
            const int R = Rondenummer(N);
            toernooi.Rmin = std::min(toernooi.Rmin, R);
            toernooi.Rmax = std::max(toernooi.Rmax, R);
        }
    }
    scan.toernooienGeldig = true;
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

Websitescan DoorzoekWebsitebestanden(const QString &map)
{
    Websitescan scan;
    const QStringList namen = BestandenInMap(map);
    if (namen.size() > MaxNbestanden) {
        scan.bestanden = namen.first(MaxNbestanden);
        scan.fout = Mislukt(QStringLiteral("de map bevat meer dan %1 bestanden").arg(MaxNbestanden));
        return scan;
    }
    scan.bestanden = namen;
    AnalyseerBestanden(scan, QDir(map));
    // An empty listing still resets the lists and the count: nothing usable is left on offer.
    if (namen.isEmpty()) {
        const QFileInfo info(map);
        scan.fout = Mislukt(info.isDir() && info.isReadable() ? QStringLiteral("de map bevat geen bestanden")
                                                              : QStringLiteral("de map kan niet worden gelezen"));
    }
    return scan;
}
