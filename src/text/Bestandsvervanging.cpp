// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandsvervanging.h"

#include "Bestandsfout.h"
#include "Schijfopslag.h"
#include "Verplaatsing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

int OnderbrekenNa = -1;
int StappenGezet = 0;

// The test seam of OnderbreekVervangingenNa: true from the step it names on.
bool Onderbroken()
{
    return OnderbrekenNa >= 0 && StappenGezet++ >= OnderbrekenNa;
}

// Undoes what the moves of plan did, as far as they got. Each replacement
// moves the old file aside and then the new one in, and is undone the other
// way round, so what stands where tells how far it got: a new file that is
// gone stands at its target, and an old file aside must go back. Goes on past
// a failure to put back what it can; the first failure is the reason.
Resultaat<void> DraaiTerug(const Vervangplan &plan)
{
    std::optional<Fout> eerste;
    const auto noteer = [&eerste](const Resultaat<void> &stap) {
        if (!stap && !eerste)
            eerste = stap.fout();
    };
    for (auto v = plan.vervangingen.crbegin(); v != plan.vervangingen.crend(); ++v) {
        if (!Bestaat(v->nieuw) && Bestaat(v->doel))
            noteer(Verplaats(v->doel, v->nieuw));
        if (Bestaat(v->bewaard))
            noteer(Verplaats(v->bewaard, v->doel));
    }
    if (eerste)
        return *eerste; // the folders may still be needed to put the rest back
    for (auto map = plan.mappen.crbegin(); map != plan.mappen.crend(); ++map)
        QDir().rmdir(*map); // only when empty: a folder the user has filled since stays
    return {};
}

bool AllesVerplaatst(const Vervangplan &plan)
{
    return !plan.vervangingen.isEmpty()
        && std::none_of(plan.vervangingen.cbegin(), plan.vervangingen.cend(),
                        [](const Vervanging &v) { return Bestaat(v.nieuw); });
}

} // namespace

Resultaat<void> VervangAlle(const QList<Vervanging> &vervangingen, const QString &journaal, const QStringList &mappen)
{
    for (const Vervanging &v : vervangingen) {
        std::error_code fout; // nothing there: no folder either
        if (std::filesystem::is_directory(
                std::filesystem::symlink_status(QFileInfo(v.doel).filesystemFilePath(), fout)))
            return Mislukt(QStringLiteral("op de plaats van %1 staat een map").arg(Padtekst(v.doel)));
    }
    const Vervangplan plan{vervangingen, mappen};
    if (const Resultaat<void> geschreven = SchrijfVervangjournaal(journaal, plan); !geschreven)
        return geschreven;
    QStringList nieuw{journaal}; // the journal's name in its folder, with the files
    for (const Vervanging &v : vervangingen)
        nieuw.append(v.nieuw);
    if (const Resultaat<void> opgeslagen = ZetOpSchijf(nieuw); !opgeslagen) {
        QFile::remove(journaal);
        return opgeslagen;
    }

    const auto terug = [&](const QString &reden) -> Resultaat<void> {
        if (const Resultaat<void> teruggezet = DraaiTerug(plan); !teruggezet)
            return Mislukt(
                QStringLiteral("%1; ook het terugzetten van de vorige bestanden is mislukt (%2), de volgende "
                               "start probeert het opnieuw")
                    .arg(reden, teruggezet.reden()));
        QFile::remove(journaal);
        return Mislukt(reden);
    };
    for (const QString &map : mappen) {
        if (!QDir().mkdir(map))
            return terug(QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(map)));
    }
    const Fout gestopt = Mislukt(QStringLiteral("onderbroken"));
    for (const Vervanging &v : vervangingen) {
        if (Bestaat(v.doel)) {
            if (Onderbroken())
                return gestopt;
            if (const Resultaat<void> opzij = Verplaats(v.doel, v.bewaard); !opzij)
                return terug(QStringLiteral("%1 kan niet worden vervangen: %2").arg(Padtekst(v.doel), opzij.reden()));
        }
        if (Onderbroken())
            return gestopt;
        if (const Resultaat<void> erin = Verplaats(v.nieuw, v.doel); !erin)
            return terug(
                QStringLiteral("%1 kan niet op zijn plaats worden gezet: %2").arg(Padtekst(v.doel), erin.reden()));
    }
    QStringList doelen;
    for (const Vervanging &v : vervangingen)
        doelen.append(v.doel);
    // The journal may only go once the moves themselves are on the disk.
    if (const Resultaat<void> opgeslagen = ZetOpSchijf(doelen); !opgeslagen)
        return terug(opgeslagen.reden());
    if (Onderbroken())
        return gestopt;
    QFile::remove(journaal);
    return {};
}

Resultaat<Herstelverslag> HerstelVervanging(const QString &journaal)
{
    const Resultaat<Journaalinhoud> inhoud = LeesVervangjournaal(journaal);
    if (!inhoud)
        return Herstelverslag{Herstelafloop::Geweigerd, inhoud.reden(), {}};
    const Vervangplan &plan = inhoud->plan;
    Herstelverslag verslag{Herstelafloop::Voltooid, {}, inhoud->geweigerd};
    if (!AllesVerplaatst(plan)) {
        if (const Resultaat<void> teruggezet = DraaiTerug(plan); !teruggezet)
            return teruggezet.fout();
        verslag.afloop = Herstelafloop::Teruggedraaid;
    }
    if (!QFile::remove(journaal))
        return Mislukt(QStringLiteral("het logboek %1 kan niet worden verwijderd").arg(Padtekst(journaal)));
    return verslag;
}

void OnderbreekVervangingenNa(int stappen)
{
    OnderbrekenNa = stappen;
    StappenGezet = 0;
}
