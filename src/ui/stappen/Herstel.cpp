// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Herstel.h"

#include "Werkmappen.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Zipuitpakker.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"
#include "text/Tijdelijkenamen.h"
#include "text/Verplaatsing.h"
#include "text/Vervangmap.h"

#include <QDir>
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

QFileInfoList Inhoud(const QString &map, QDir::Filters soort)
{
    return QDir(map).entryInfoList(soort | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

// A work folder that cannot be put right from its journal, moved aside once
// to a visible name that no start clears away, so the director can look in it
// and remove it; the start after is clean. Its new name, or why it has none.
Resultaat<QString> ZetOpzij(const QFileInfo &werkmap)
{
    QString naam = werkmap.fileName();
    if (naam.startsWith(u'.'))
        naam.remove(0, 1);
    const QString basis = werkmap.absolutePath() + u'/' + naam + QStringLiteral("-niet-hersteld");
    constexpr int Pogingen = 100;
    for (int i = 1; i <= Pogingen; ++i) {
        const QString nieuw = i == 1 ? basis : basis + u'-' + QString::number(i);
        if (Bestaat(nieuw))
            continue;
        if (const Resultaat<void> verplaatst = Verplaats(werkmap.filePath(), nieuw); !verplaatst)
            return verplaatst.fout();
        return nieuw;
    }
    return Mislukt(QStringLiteral("er staan al %1 zulke mappen naast").arg(Pogingen));
}

// What happened to the work folder of a journal that was refused in part or whole.
QString Opzijzin(const QFileInfo &werkmap)
{
    const Resultaat<QString> opzij = ZetOpzij(werkmap);
    if (!opzij)
        return QStringLiteral("De map %1 kon niet opzij worden gezet (%2); de volgende start meldt dit opnieuw.")
            .arg(Padtekst(werkmap.filePath()), opzij.reden());
    return QStringLiteral("Wat er nog van over is, staat in %1; die map kunt u verwijderen als u er niets uit nodig "
                          "hebt.")
        .arg(Padtekst(*opzij));
}

// The refused entries as one list, the first few of them: a hostile journal may hold thousands.
QString Geweigerd(const QStringList &regels)
{
    constexpr qsizetype MaxGenoemd = 10;
    QString lijst = regels.mid(0, MaxGenoemd).join(QStringLiteral("; "));
    if (regels.size() > MaxGenoemd)
        lijst += QStringLiteral("; en nog %1").arg(regels.size() - MaxGenoemd);
    return lijst;
}

void HerstelWerk(const QString &map, const Werk &werk, QStringList &zinnen)
{
    for (const QFileInfo &info : Inhoud(map, QDir::Dirs)) {
        // The name's shape only narrows the search: a folder is ours by its mark
        // or, for one an earlier version left, by its journal.
        if (!IsTijdelijkeNaam(info.fileName(), werk.voorvoegsel))
            continue;
        const QString journaal = JournaalIn(info.filePath());
        const QFileInfo journaalinfo(journaal);
        const bool gemerkt = IsGemerkteWerkmap(info.filePath());
        if (!gemerkt && !(journaalinfo.isFile() && !journaalinfo.isSymLink()))
            continue;
        if (!Bestaat(journaal)) {
            // Stopped before anything moved: only the work folder itself is left.
            if (QDir(info.filePath()).removeRecursively())
                zinnen.append(QStringLiteral("%1 is opgeruimd: er was nog niets vervangen, en de werkmap %2 is "
                                             "verwijderd.")
                                  .arg(werk.onderwerp, Padtekst(info.filePath())));
            else
                zinnen.append(QStringLiteral("%1 liet de werkmap %2 achter; die kon niet worden verwijderd. Er was "
                                             "nog niets vervangen.")
                                  .arg(werk.onderwerp, Padtekst(info.filePath())));
            continue;
        }
        const Resultaat<Herstelverslag> verslag = HerstelVervanging(journaal);
        if (!verslag) {
            zinnen.append(QStringLiteral("%1 kon niet worden afgerond: %2. De bestanden ervan staan nog in %3; de "
                                         "volgende start probeert het opnieuw.")
                              .arg(werk.onderwerp, verslag.reden(), Padtekst(info.filePath())));
            continue;
        }
        if (verslag->afloop == Herstelafloop::Geweigerd) {
            zinnen.append(QStringLiteral("%1 kon niet worden afgerond: %2; er is niets aan gedaan. %3")
                              .arg(werk.onderwerp, verslag->reden, Opzijzin(info)));
            continue;
        }
        const bool terug = verslag->afloop == Herstelafloop::Teruggedraaid;
        const QStringView gedaan = terug ? u"teruggedraaid" : u"afgemaakt";
        if (!verslag->geweigerd.isEmpty()) {
            // The rest was done; what the refused entries name, in the work folder or elsewhere, stays as it is.
            const qsizetype aantal = verslag->geweigerd.size();
            zinnen.append(QStringLiteral("%1 is %2, maar niet helemaal: %3 niet uitgevoerd (%4). %5")
                              .arg(werk.onderwerp, gedaan,
                                   aantal == 1 ? QStringLiteral("1 regel van het logboek is")
                                               : QStringLiteral("%1 regels van het logboek zijn").arg(aantal),
                                   Geweigerd(verslag->geweigerd), Opzijzin(info)));
            continue;
        }
        zinnen.append(QStringLiteral("%1 is %2; %3.").arg(werk.onderwerp, gedaan, terug ? werk.terug : werk.klaar));
        QDir(info.filePath()).removeRecursively();
    }
}

} // namespace

Meldingen HerstelWerkmappen(const QString &programDir)
{
    QStringList zinnen;
    HerstelWerk(DataMap(programDir), Uitpakken, zinnen);
    HerstelWerk(LijstenMap(programDir), Download, zinnen);
    HerstelWerk(LijstenMap(programDir), Import, zinnen);
    if (zinnen.isEmpty())
        return {};
    if (zinnen.size() == 1)
        return {{zinnen.front(), {}}};
    return {{QStringLiteral("Onderbroken stappen van de vorige keer zijn rechtgezet"), zinnen.join(u'\n')}};
}
