// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mapgeheugen.h"

#include "ratinglist/Instellingenbestand.h"
#include "text/Bestandsfout.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// QSettings reads the whole file, whatever it is: a FIFO would hang the window.
bool Bruikbaar(const QString &instellingenbestand)
{
    return KeurInstellingenbestand(instellingenbestand).gelukt();
}

// Writes waarde under sleutel. QSettings writes the file whole or not at all
// (through a QSaveFile) and tells only that it failed, so the folder is asked why.
Resultaat<void> Bewaar(const QString &instellingenbestand, const QString &sleutel, const QVariant &waarde)
{
    if (const Resultaat<void> gekeurd = KeurInstellingenbestand(instellingenbestand); !gekeurd)
        return Mislukt(
            QStringLiteral("%1 wordt niet bijgewerkt, want %2").arg(Padtekst(instellingenbestand), gekeurd.reden()));
    QSettings instellingen(instellingenbestand, QSettings::IniFormat);
    instellingen.setValue(sleutel, waarde);
    instellingen.sync();
    if (instellingen.status() == QSettings::AccessError)
        return Schrijffout(instellingenbestand, Schrijfreden(QFileDevice::WriteError, QString(), instellingenbestand));
    return {};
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

Resultaat<void> OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen)
{
    if (gekozen.isEmpty())
        return {};
    const QString map = QFileInfo(gekozen).absolutePath();
    // The next start would refuse the whole file, the director's addresses with it.
    if (map.size() > MaxInstellingwaarde)
        return Mislukt(
            QStringLiteral("de map is niet onthouden, want haar pad is langer dan %1 tekens").arg(MaxInstellingwaarde));
    return Bewaar(instellingenbestand, Sleutel(sleutel), map);
}

bool OnthoudenVinkje(const QString &instellingenbestand, const QString &sleutel, bool standaard)
{
    if (instellingenbestand.isEmpty() || !Bruikbaar(instellingenbestand))
        return standaard;
    return QSettings(instellingenbestand, QSettings::IniFormat)
        .value(QStringLiteral("Keuzes/") + sleutel, standaard)
        .toBool();
}

Resultaat<void> OnthoudVinkje(const QString &instellingenbestand, const QString &sleutel, bool aan)
{
    if (instellingenbestand.isEmpty())
        return {};
    return Bewaar(instellingenbestand, QStringLiteral("Keuzes/") + sleutel, aan);
}
