// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mapgeheugen.h"

#include "ratinglist/Instellingenbestand.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// QSettings reads the whole file, whatever it is: a FIFO would hang the window.
bool Bruikbaar(const QString &instellingenbestand)
{
    return !Instellingenbestandsbezwaar(instellingenbestand);
}

QString Sleutel(const QString &sleutel)
{
    return QStringLiteral("Mappen/") + sleutel;
}

} // namespace

QString OnthoudenMap(const QString &instellingenbestand, const QString &sleutel, const QString &standaard)
{
    if (!Bruikbaar(instellingenbestand))
        return standaard;
    const QString map = QSettings(instellingenbestand, QSettings::IniFormat).value(Sleutel(sleutel)).toString();
    return !map.isEmpty() && QFileInfo(map).isDir() ? map : standaard;
}

void OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen)
{
    if (gekozen.isEmpty() || !Bruikbaar(instellingenbestand))
        return;
    const QString map = QFileInfo(gekozen).absolutePath();
    // The next start would refuse the whole file, the director's addresses with it.
    if (map.size() > MaxInstellingwaarde)
        return;
    QSettings instellingen(instellingenbestand, QSettings::IniFormat);
    instellingen.setValue(Sleutel(sleutel), map);
}

bool OnthoudenVinkje(const QString &instellingenbestand, const QString &sleutel, bool standaard)
{
    if (instellingenbestand.isEmpty() || !Bruikbaar(instellingenbestand))
        return standaard;
    return QSettings(instellingenbestand, QSettings::IniFormat)
        .value(QStringLiteral("Keuzes/") + sleutel, standaard)
        .toBool();
}

void OnthoudVinkje(const QString &instellingenbestand, const QString &sleutel, bool aan)
{
    if (instellingenbestand.isEmpty() || !Bruikbaar(instellingenbestand))
        return;
    QSettings(instellingenbestand, QSettings::IniFormat).setValue(QStringLiteral("Keuzes/") + sleutel, aan);
}
