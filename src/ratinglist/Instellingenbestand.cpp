// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Instellingenbestand.h"

#include <QSettings>

namespace {

bool IsHttpsAdres(const QString &waarde)
{
    return waarde.startsWith(u"https://") && waarde.size() > 8;
}

// Takes the value of sleutel into doel when it is one; says why not otherwise.
void Neem(const QSettings &bestand, const QString &sleutel, bool padMag, QString &doel, QStringList &genegeerd)
{
    if (!bestand.contains(sleutel))
        return;
    const QString waarde = bestand.value(sleutel).toString().trimmed();
    if (IsHttpsAdres(waarde) || (padMag && waarde.startsWith(u'/'))) {
        doel = IsHttpsAdres(waarde) && !padMag && waarde.endsWith(u'/') ? waarde.chopped(1) : waarde;
        return;
    }
    genegeerd.append(QStringLiteral("De instelling %1 (\"%2\") is genegeerd: %3.")
                         .arg(sleutel, waarde,
                              padMag ? QStringLiteral("dat is geen pad dat met / begint en geen adres dat met "
                                                      "https:// begint")
                                     : QStringLiteral("dat is geen adres dat met https:// begint")));
}

} // namespace

QString StandaardInstellingenbestand()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ratingrapportage"),
                     QStringLiteral("ratingrapportage"))
        .fileName();
}

Gelezeninstellingen LeesInstellingenbestand(const QString &pad)
{
    Gelezeninstellingen gelezen;
    const QSettings bestand(pad, QSettings::IniFormat);
    Downloadinstellingen &i = gelezen.instellingen;
    Neem(bestand, QStringLiteral("Ratinglijst/Basisadres"), false, i.Basisadres, gelezen.genegeerd);
    Neem(bestand, QStringLiteral("Ratinglijst/Klassiek"), true, i.Klassiekpad, gelezen.genegeerd);
    Neem(bestand, QStringLiteral("Ratinglijst/Rapid"), true, i.Rapidpad, gelezen.genegeerd);
    Neem(bestand, QStringLiteral("Ratinglijst/Snel"), true, i.Snelpad, gelezen.genegeerd);
    return gelezen;
}
