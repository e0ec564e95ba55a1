// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Herstel.h"

#include "Werkmappen.h"
#include "ratinglist/Lijstarchief.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Zipuitpakker.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"
#include "text/Tijdelijkenamen.h"
#include "text/Vervangmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What a work folder was for, in the words of its sentences.
struct Werk
{
    QStringView voorvoegsel;
    QStringView onderwerp;
    QStringView terug; // what stands after undoing
    QStringView klaar; // what stands after finishing
};

constexpr QStringView VorigeBestanden = u"de vorige bestanden staan weer op hun plaats";
constexpr QStringView VorigeLijst = u"de vorige lijst staat weer op zijn plaats";
constexpr Werk Uitpakken{Uitpakmapvoorvoegsel, u"Een onderbroken uitpakactie", VorigeBestanden,
                         u"de uitgepakte bestanden staan op hun plaats"};
constexpr Werk Download{Downloadmapvoorvoegsel, u"Een onderbroken download van een ratinglijst", VorigeLijst,
                        u"de nieuwe lijst staat op zijn plaats"};
constexpr Werk Import{Importmapvoorvoegsel, u"Het onderbroken inlezen van een ratinglijst", VorigeLijst,
                      u"de nieuwe lijst staat op zijn plaats"};

// What an earlier version left beside DATA: it had no journal to go by.
constexpr QStringView OudeUitpakmap = u".DATA-uitpakken-";

QFileInfoList Inhoud(const QString &map, QDir::Filters soort)
{
    return QDir(map).entryInfoList(soort | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

void HerstelWerk(const QString &map, const Werk &werk, QStringList &zinnen)
{
    for (const QFileInfo &info : Inhoud(map, QDir::Dirs)) {
        if (!IsTijdelijkeNaam(info.fileName(), werk.voorvoegsel))
            continue;
        const QString journaal = JournaalIn(info.filePath());
        if (QFileInfo::exists(journaal)) {
            const Resultaat<Herstelafloop> afloop = HerstelVervanging(journaal);
            if (!afloop) {
                zinnen.append(QStringLiteral("%1 kon niet worden afgerond: %2. De bestanden ervan staan nog in %3; de "
                                             "volgende start probeert het opnieuw.")
                                  .arg(werk.onderwerp, afloop.reden(), Padtekst(info.filePath())));
                continue;
            }
            const bool terug = *afloop == Herstelafloop::Teruggedraaid;
            zinnen.append(
                QStringLiteral("%1 is %2; %3.")
                    .arg(werk.onderwerp, terug ? u"teruggedraaid" : u"afgemaakt", terug ? werk.terug : werk.klaar));
        }
        QDir(info.filePath()).removeRecursively();
    }
}

void RuimMappenOp(const QString &map, QStringView voorvoegsel)
{
    for (const QFileInfo &info : Inhoud(map, QDir::Dirs)) {
        if (IsTijdelijkeNaam(info.fileName(), voorvoegsel))
            QDir(info.filePath()).removeRecursively();
    }
}

// QSaveFile's temporary files of the files named namen in map.
void RuimSaveFilesOp(const QString &map, const QStringList &namen)
{
    for (const QFileInfo &info : Inhoud(map, QDir::Files)) {
        for (const QString &naam : namen) {
            if (IsTijdelijkeNaam(info.fileName(), naam + u'.'))
                QFile::remove(info.filePath());
        }
    }
}

// The files in LIJSTEN that the program writes whole (AtomischBestand).
QStringList Lijstbestanden(const QString &programDir)
{
    QStringList namen{QFileInfo(KoppelingenPad(programDir)).fileName()};
    for (const QChar soort : {u'K', u'R', u'S'})
        namen << RatinglijstBestandsnaam(soort) << RatinglijstArchiefnaam(soort);
    return namen;
}

} // namespace

QStringList HerstelWerkmappen(const QString &programDir)
{
    const QString data = DataMap(programDir);
    const QString lijsten = LijstenMap(programDir);
    QStringList zinnen;
    HerstelWerk(data, Uitpakken, zinnen);
    HerstelWerk(lijsten, Download, zinnen);
    HerstelWerk(lijsten, Import, zinnen);
    RuimMappenOp(programDir, OudeUitpakmap);
    RuimSaveFilesOp(data, {QFileInfo(RapportPad(programDir)).fileName()});
    RuimSaveFilesOp(lijsten, Lijstbestanden(programDir));
    return zinnen;
}

Meldingen Herstelmeldingen(const QStringList &zinnen)
{
    if (zinnen.isEmpty())
        return {};
    if (zinnen.size() == 1)
        return {{zinnen.front(), {}}};
    return {{QStringLiteral("Onderbroken stappen van de vorige keer zijn rechtgezet"), zinnen.join(u'\n')}};
}
