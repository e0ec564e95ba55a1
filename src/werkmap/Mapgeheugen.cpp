// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mapgeheugen.h"

#include "ratinglist/Instellingenbestand.h"
#include "text/Bestandsfout.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The value under sleutel: from the program's own file, else from what an
// earlier version left in the settings file. QSettings reads the whole file,
// whatever it is, so each is judged first: a FIFO would hang the window.
QVariant Onthouden(const QString &instellingenbestand, const QString &sleutel)
{
    for (const QString &bestand : {Geheugenbestand(instellingenbestand), instellingenbestand}) {
        if (!KeurInstellingenbestand(bestand) || !QFileInfo::exists(bestand))
            continue;
        if (QVariant waarde = QSettings(bestand, QSettings::IniFormat).value(sleutel); waarde.isValid())
            return waarde;
    }
    return {};
}

// Writes waarde under sleutel in the program's own file. QSettings writes it
// whole or not at all (through a QSaveFile) and tells only that it failed, so
// the folder is asked why.
Resultaat<void> Bewaar(const QString &instellingenbestand, const QString &sleutel, const QVariant &waarde)
{
    const QString geheugen = Geheugenbestand(instellingenbestand);
    if (const Resultaat<void> gekeurd = KeurInstellingenbestand(geheugen); !gekeurd)
        return Mislukt(QStringLiteral("%1 wordt niet bijgewerkt, want %2").arg(Padtekst(geheugen), gekeurd.reden()));
    QSettings bestand(geheugen, QSettings::IniFormat);
    bestand.setValue(sleutel, waarde);
    bestand.sync();
    if (bestand.status() == QSettings::AccessError)
        return Schrijffout(geheugen, Schrijfreden(QFileDevice::WriteError, QString(), geheugen));
    return {};
}

QString Sleutel(const QString &sleutel)
{
    return QStringLiteral("Mappen/") + sleutel;
}

} // namespace

QString Geheugenbestand(const QString &instellingenbestand)
{
    return QFileInfo(instellingenbestand).path() + QStringLiteral("/onthouden.ini");
}

QString OnthoudenMap(const QString &instellingenbestand, const QString &sleutel, const QString &standaard)
{
    const QString map = Onthouden(instellingenbestand, Sleutel(sleutel)).toString();
    return !map.isEmpty() && QFileInfo(map).isDir() ? map : standaard;
}

Resultaat<void> OnthoudMap(const QString &instellingenbestand, const QString &sleutel, const QString &gekozen)
{
    if (gekozen.isEmpty())
        return {};
    const QString map = QFileInfo(gekozen).absolutePath();
    // The next start would refuse the whole file.
    if (map.size() > MaxInstellingwaarde)
        return Mislukt(
            QStringLiteral("de map is niet onthouden, want haar pad is langer dan %1 tekens").arg(MaxInstellingwaarde));
    return Bewaar(instellingenbestand, Sleutel(sleutel), map);
}

bool OnthoudenVinkje(const QString &instellingenbestand, const QString &sleutel, bool standaard)
{
    if (instellingenbestand.isEmpty())
        return standaard;
    const QVariant aan = Onthouden(instellingenbestand, QStringLiteral("Keuzes/") + sleutel);
    return aan.isValid() ? aan.toBool() : standaard;
}

Resultaat<void> OnthoudVinkje(const QString &instellingenbestand, const QString &sleutel, bool aan)
{
    if (instellingenbestand.isEmpty())
        return {};
    return Bewaar(instellingenbestand, QStringLiteral("Keuzes/") + sleutel, aan);
}
