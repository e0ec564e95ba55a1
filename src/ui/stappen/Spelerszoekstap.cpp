// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerszoekstap.h"

#include "Werkmappen.h"
#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "report/Rapportage.h"
#include "state/Programmatoestand.h"

Resultaat<QList<Zoekrij>> Zoekrijen(const Programmatoestand &toestand, const QStringList &nietGevonden)
{
    const QString lijst = LijstenMap(toestand.ProgramDir) + u'/' + RatinglijstBestandsnaam(toestand.Ratingsoort);
    const Resultaat<QHash<QString, Kandidatenlijst>> gevonden = ZoekKandidaten(lijst, nietGevonden);
    if (!gevonden)
        return gevonden.fout();
    QList<Zoekrij> rijen;
    for (const QString &naam : nietGevonden) {
        const Kandidatenlijst kandidaten = gevonden->value(naam);
        rijen.append({naam, kandidaten.kandidaten, kandidaten.voorgekozen});
    }
    return rijen;
}

Keuzeverwerking NeemSpelerskeuzesOver(Programmatoestand &toestand, const QList<Spelerskeuze> &keuzes)
{
    QHash<QString, QString> onthouden;
    for (const Spelerskeuze &keuze : keuzes) {
        for (int nr = 1; nr <= toestand.Toernooi.Nspelers; ++nr) {
            TSpeler &speler = toestand.Spelerslijst[nr];
            if (speler.Naam != keuze.naam)
                continue;
            speler.ID = keuze.kandidaat.relatienummer;
            speler.Rating = keuze.kandidaat.rating.rightJustified(4, u' ');
            speler.GebJaar = keuze.kandidaat.geboortejaar;
        }
        if (keuze.onthouden)
            onthouden.insert(keuze.naam, keuze.kandidaat.relatienummer);
    }
    Keuzeverwerking verwerking;
    verwerking.regels = VulRapportage(toestand.Toernooi, toestand.Regel132, toestand.Spelerslijst);
    if (onthouden.isEmpty())
        return verwerking;
    if (const Resultaat<void> bewaard = BewaarKoppelingen(KoppelingenPad(toestand.ProgramDir), onthouden); !bewaard)
        verwerking.melding =
            Melding{QStringLiteral("De gekozen spelers zijn ingevuld, maar niet onthouden"), Zin(bewaard.reden())};
    return verwerking;
}
