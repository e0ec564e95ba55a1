// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zipleden.h"

#include "text/Invoerbestand.h"
#include "text/Tekst.h"
#include "text/Windowsnamen.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// A member written on Unix carries its file type in the upper half of the
// external attributes; these are the type bits and the value of a link.
constexpr zip_uint32_t Bestandssoortbits = 0170000;
constexpr zip_uint32_t Koppelingsoort = 0120000;

bool IsKoppeling(zip_t *archief, zip_uint64_t index)
{
    zip_uint8_t systeem = 0;
    zip_uint32_t attributen = 0;
    return zip_file_get_external_attributes(archief, index, 0, &systeem, &attributen) == 0 && systeem == ZIP_OPSYS_UNIX
        && ((attributen >> 16) & Bestandssoortbits) == Koppelingsoort;
}

// The steps of a member name, or nothing when the name could land outside the
// target folder. "\" counts as a separator too: some Windows tools write it,
// and on Windows it would be one anyway. A ":" is a drive, or further on an
// NTFS stream name; neither belongs in an archive of ours.
std::optional<QStringList> VeiligeStappen(QString naam)
{
    naam.replace(u'\\', u'/');
    if (naam.startsWith(u'/'))
        return std::nullopt;
    QStringList stappen;
    for (const QString &stap : naam.split(u'/', Qt::SkipEmptyParts)) {
        if (stap == u".." || stap.contains(u':'))
            return std::nullopt;
        if (stap != u".")
            stappen.append(stap);
    }
    return stappen;
}

// A link already standing below the target folder would carry what we write
// elsewhere, so no step of the path may be one.
bool GaatDoorKoppeling(const QDir &doelmap, const QStringList &stappen)
{
    QString pad;
    for (const QString &stap : stappen) {
        pad += pad.isEmpty() ? stap : u'/' + stap;
        if (QFileInfo(doelmap.filePath(pad)).isSymLink())
            return true;
    }
    return false;
}

bool MethodeBekend(zip_uint16_t methode)
{
    return methode == ZIP_CM_STORE || methode == ZIP_CM_DEFLATE || methode == ZIP_CM_DEFLATE64;
}

// The bounds a member to be written must keep; the running total included.
Resultaat<void> ControleerGrootte(const Zipled &lid, const zip_stat_t &gegevens, const Uitpakgrenzen &grenzen,
                                  qint64 &totaal)
{
    if (lid.grootte > grenzen.maxPerLid)
        return Lidfout(lid.naam, QStringLiteral("is groter dan %1").arg(Grootte(grenzen.maxPerLid)));
    totaal += lid.grootte;
    if (totaal > grenzen.maxTotaal)
        return Mislukt(
            QStringLiteral("de bestanden in het ZIP-bestand zijn samen groter dan %1").arg(Grootte(grenzen.maxTotaal)));
    // The central directory's word, checked before anything is written; the
    // bytes the member really takes are checked once it is unpacked.
    return KeurVerhouding(lid, static_cast<qint64>(gegevens.comp_size), grenzen);
}

} // namespace

Resultaat<void> KeurVerhouding(const Zipled &lid, qint64 gepakt, const Uitpakgrenzen &grenzen)
{
    if (lid.grootte > grenzen.verhoudingsdrempel && lid.grootte / grenzen.maxVerhouding > gepakt)
        return Lidfout(
            lid.naam,
            QStringLiteral("is meer dan %1 keer zo sterk ingepakt als gewone bestanden").arg(grenzen.maxVerhouding));
    return {};
}

Fout TeveelLeden(qint64 maxLeden)
{
    return Mislukt(QStringLiteral("het ZIP-bestand bevat meer dan %1 bestanden").arg(maxLeden));
}

Fout Lidfout(const QString &naam, const QString &wat)
{
    return Mislukt(QStringLiteral("het bestand \"%1\" in het ZIP-bestand %2").arg(Ingekort(naam), wat));
}

Resultaat<Zipinhoud> LeesZipinhoud(zip_t *archief, const QDir &doelmap, const Uitpakgrenzen &grenzen,
                                   const Ledenkeuze &uitpakken)
{
    const zip_int64_t aantal = zip_get_num_entries(archief, 0);
    if (aantal < 0)
        return Mislukt(QStringLiteral("het ZIP-bestand is beschadigd"));
    if (aantal > grenzen.maxLeden)
        return TeveelLeden(grenzen.maxLeden);

    Zipinhoud inhoud;
    qint64 totaal = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(aantal); ++index) {
        zip_stat_t gegevens;
        const char *ruwenaam = zip_get_name(archief, index, ZIP_FL_ENC_GUESS);
        if (ruwenaam == nullptr || zip_stat_index(archief, index, 0, &gegevens) != 0)
            return Mislukt(QStringLiteral("het ZIP-bestand is beschadigd"));
        const QString naam = QString::fromUtf8(ruwenaam);
        const bool map = naam.endsWith(u'/') || naam.endsWith(u'\\');
        const std::optional<QStringList> stappen = VeiligeStappen(naam);
        if (!stappen || (stappen->isEmpty() && !map))
            return Lidfout(naam, QStringLiteral("heeft een pad buiten de doelmap"));
        if (IsKoppeling(archief, index))
            return Lidfout(naam, QStringLiteral("is een koppeling"));
        if (GaatDoorKoppeling(doelmap, *stappen))
            return Lidfout(naam, QStringLiteral("zou via een koppeling buiten de doelmap komen"));
        if (uitpakken && !uitpakken(*stappen, map)) {
            inhoud.overgeslagen.append(naam);
            continue;
        }
        // Refused on every system, so that an archive unpacks to the same files
        // wherever the report is made.
        if (const std::optional<QString> stap = DoorWindowsGeweigerd(*stappen))
            return Lidfout(naam, QStringLiteral("heeft een naam die Windows niet toestaat (\"%1\")").arg(*stap));

        const Zipled lid{index,
                         naam,
                         stappen->join(u'/'),
                         map,
                         (gegevens.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(gegevens.size) : 0,
                         (gegevens.valid & ZIP_STAT_CRC) ? gegevens.crc : 0,
                         gegevens.comp_method,
                         (gegevens.valid & ZIP_STAT_MTIME) ? static_cast<qint64>(gegevens.mtime) : -1};
        if (!map) {
            if ((gegevens.valid & ZIP_STAT_ENCRYPTION_METHOD) && gegevens.encryption_method != ZIP_EM_NONE)
                return Lidfout(naam, QStringLiteral("is versleuteld"));
            if (!MethodeBekend(lid.methode))
                return Lidfout(naam, QStringLiteral("is ingepakt met een onbekende methode (%1)").arg(lid.methode));
            if (const Resultaat<void> binnenGrenzen = ControleerGrootte(lid, gegevens, grenzen, totaal); !binnenGrenzen)
                return binnenGrenzen.fout();
        }
        inhoud.leden.append(lid);
    }
    return inhoud;
}
