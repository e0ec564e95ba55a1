// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Keuzegeheugen.h"

#include "state/Programmatoestand.h"
#include "werkmap/Mapgeheugen.h"
#include "werkmap/Werkmappen.h"

#include <QStandardPaths>

namespace {

// The names under which earlier versions remembered them too.
QString Sleutel(Bestandskeuze keuze)
{
    switch (keuze) {
    case Bestandskeuze::Ratinglijst: return QStringLiteral("Ratinglijst");
    case Bestandskeuze::Websitezip: return QStringLiteral("Websitezip");
    case Bestandskeuze::Rapport: return QStringLiteral("Rapport");
    }
    return {};
}

const QString AlleSpelers = QStringLiteral("AlleSpelers");

} // namespace

QString Beginmap(const Programmatoestand &toestand, const QString &instellingenbestand, Bestandskeuze keuze)
{
    const QString standaard = keuze == Bestandskeuze::Ratinglijst
        ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
        : DataMap(toestand.ProgramDir);
    return OnthoudenMap(instellingenbestand, Sleutel(keuze), standaard);
}

Meldingen OnthoudMapVan(const QString &instellingenbestand, Bestandskeuze keuze, const QString &gekozen)
{
    // A folder not remembered costs the director a click next time: no box.
    static_cast<void>(OnthoudMap(instellingenbestand, Sleutel(keuze), gekozen));
    return {};
}

bool AlleSpelersGetoond(const QString &instellingenbestand)
{
    return OnthoudenVinkje(instellingenbestand, AlleSpelers, false);
}

Meldingen OnthoudAlleSpelersGetoond(const QString &instellingenbestand, bool aan)
{
    static_cast<void>(OnthoudVinkje(instellingenbestand, AlleSpelers, aan)); // a convenience: no box
    return {};
}
