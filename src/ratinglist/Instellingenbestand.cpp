// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Instellingenbestand.h"

#include "text/Invoerbestand.h"
#include "text/Tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

const QString Groep = QStringLiteral("Ratinglijst");
const QString Basisadressleutel = QStringLiteral("Basisadres");

// The keys of [Ratinglijst]: the server, then each kind with a federation list.
QStringList Sleutels()
{
    QStringList sleutels{Basisadressleutel};
    for (const Ratingsoortgegevens &soort : Ratingsoorten())
        if (!soort.sleutel.isEmpty() && !sleutels.contains(soort.sleutel))
            sleutels.append(soort.sleutel);
    return sleutels;
}

// Whether the settings read may be used; not when a value is longer than any address.
Resultaat<void> KeurWaarden(const QSettings &bestand)
{
    for (const QString &sleutel : bestand.allKeys()) {
        if (bestand.value(sleutel).toString().size() > MaxInstellingwaarde)
            return Mislukt(QStringLiteral("de waarde van %1 is langer dan %2 tekens")
                               .arg(Ingekort(sleutel))
                               .arg(MaxInstellingwaarde));
    }
    return {};
}

Gelezeninstellingen Ongelezen(const QString &reden)
{
    return {
        {},
        {QStringLiteral("Het instellingenbestand is niet gelezen, want %1; de ingebouwde adressen gelden.").arg(reden)},
        true};
}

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

Resultaat<void> KeurInstellingenbestand(const QString &pad)
{
    const QFileInfo info(pad);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return Mislukt(QStringLiteral("het is geen gewoon bestand"));
    if (info.size() > MaxInstellingenbytes)
        return Mislukt(QStringLiteral("het is groter dan %1").arg(Grootte(MaxInstellingenbytes)));
    // QSettings reads a file in UTF-16, or any binary file, as an empty or
    // garbled one without a word.
    const Resultaat<QByteArray> tekst = LeesInvoerbestand(pad, MaxInstellingenbytes);
    if (!tekst)
        return tekst.fout();
    QStringDecoder utf8(QStringDecoder::Utf8);
    static_cast<void>(QString(utf8(*tekst)));
    if (tekst->contains('\0') || utf8.hasError())
        return Mislukt(QStringLiteral("het is geen tekst in UTF-8 (maar bijvoorbeeld in UTF-16, of helemaal geen "
                                      "tekst: sla het op als UTF-8)"));
    return {};
}

QString StandaardInstellingenbestand()
{
    // Where QSettings keeps the user's INI file, named without making a
    // QSettings for it: that reads its files at once, before any check could
    // keep it from a FIFO.
#if defined(Q_OS_WIN)
    // QSettings keeps it in the roaming AppData, where a director's settings
    // follow them to another PC of the same network.
    if (const QString roaming = qEnvironmentVariable("APPDATA"); !roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/ratingrapportage/ratingrapportage.ini");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ratingrapportage/ratingrapportage.ini");
}

Gelezeninstellingen LeesInstellingenbestand(const QString &pad)
{
    if (const Resultaat<void> gekeurd = KeurInstellingenbestand(pad); !gekeurd)
        return Ongelezen(gekeurd.reden());
    if (!QFileInfo::exists(pad))
        return {};
    QSettings bestand(pad, QSettings::IniFormat);
    if (const Resultaat<void> gekeurd = KeurWaarden(bestand); !gekeurd)
        return Ongelezen(gekeurd.reden());

    Gelezeninstellingen gelezen;
    Downloadinstellingen &i = gelezen.instellingen;
    Neem(bestand, Groep + u'/' + Basisadressleutel, false, i.Basisadres, gelezen.genegeerd);
    QHash<QString, QString> perSleutel; // the FIDE kinds share one list, and its key
    for (const Ratingsoortgegevens &soort : Ratingsoorten()) {
        if (soort.sleutel.isEmpty())
            continue;
        if (!perSleutel.contains(soort.sleutel)) {
            QString adres = soort.standaardpad;
            // A path below the federation's server means nothing for FIDE's list.
            Neem(bestand, Groep + u'/' + soort.sleutel, soort.standaardpad.startsWith(u'/'), adres, gelezen.genegeerd);
            perSleutel.insert(soort.sleutel, adres);
        }
        i.paden.insert(soort.soort, perSleutel.value(soort.sleutel));
    }
    const QStringList sleutels = Sleutels();
    bestand.beginGroup(Groep);
    for (const QString &sleutel : bestand.childKeys()) {
        // QSettings knows only ";" for comments; a line the director put "#"
        // before is as much a comment to him.
        if (!sleutels.contains(sleutel) && !sleutel.startsWith(u'#'))
            gelezen.genegeerd.append(
                QStringLiteral("De instelling %1/%2 is onbekend en genegeerd; bekend zijn %3 en %4.")
                    .arg(Groep, Ingekort(sleutel), sleutels.mid(0, sleutels.size() - 1).join(QStringLiteral(", ")),
                         sleutels.last()));
    }
    return gelezen;
}
