// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Herstel.h"

#include "Herstelmeldingen.h"
#include "Werkmappen.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "ratinglist/Zipuitpakker.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"
#include "text/Tijdelijkenamen.h"
#include "text/Tijdelijkregister.h"
#include "text/Verplaatsing.h"
#include "text/Vervangmap.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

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

// meld says a sentence and, unless the work folder stays for the next start to
// try again (which then says it anew), puts it on record: before a work folder
// that a journal put right goes, so that the next start says it again when
// this one is killed before the window shows it.
using Melder = std::function<void(const QString &zin, bool bewaren)>;
void HerstelWerk(const QString &map, const Werk &werk, const Melder &meld)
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
            // Stopped before anything moved, or after all stood: nothing in it is waited for.
            const bool weg = QDir(info.filePath()).removeRecursively();
            meld(QStringLiteral("%1 liet de werkmap %2 achter; %3. Er was niets halverwege vervangen.")
                     .arg(werk.onderwerp, Padtekst(info.filePath()),
                          weg ? QStringLiteral("die is verwijderd") : QStringLiteral("die kon niet worden verwijderd")),
                 weg);
            continue;
        }
        const Resultaat<Herstelverslag> verslag = HerstelVervanging(journaal);
        if (!verslag) {
            meld(QStringLiteral("%1 kon niet worden afgerond: %2. De bestanden ervan staan nog in %3; de "
                                "volgende start probeert het opnieuw.")
                     .arg(werk.onderwerp, verslag.reden(), Padtekst(info.filePath())),
                 false);
            continue;
        }
        if (verslag->afloop == Herstelafloop::Geweigerd) {
            meld(QStringLiteral("%1 kon niet worden afgerond: %2; er is niets aan gedaan. %3")
                     .arg(werk.onderwerp, verslag->reden, Opzijzin(info)),
                 true);
            continue;
        }
        const bool terug = verslag->afloop == Herstelafloop::Teruggedraaid;
        const QStringView gedaan = terug ? u"teruggedraaid" : u"afgemaakt";
        if (!verslag->geweigerd.isEmpty()) {
            // The rest was done; what the refused entries name, in the work folder or elsewhere, stays as it is.
            const qsizetype aantal = verslag->geweigerd.size();
            meld(QStringLiteral("%1 is %2, maar niet helemaal: %3 niet uitgevoerd (%4). %5")
                     .arg(werk.onderwerp, gedaan,
                          aantal == 1 ? QStringLiteral("1 regel van het logboek is")
                                      : QStringLiteral("%1 regels van het logboek zijn").arg(aantal),
                          Geweigerd(verslag->geweigerd), Opzijzin(info)),
                 true);
            continue;
        }
        meld(QStringLiteral("%1 is %2; %3.").arg(werk.onderwerp, gedaan, terug ? werk.terug : werk.klaar), true);
        QDir(info.filePath()).removeRecursively();
    }
}

} // namespace

QString Tijdelijkregisterpad(const QString &programDir)
{
    return programDir + QStringLiteral("/.ratingrapportage-tijdelijk.txt");
}

Meldingen HerstelWerkmappen(const QString &programDir)
{
    QStringList zinnen = LeesHerstelmeldingen(programDir);
    QStringList bewaard = zinnen;
    const auto meld = [&](const QString &zin, bool bewaren) {
        zinnen.append(zin);
        if (!bewaren)
            return;
        bewaard.append(zin);
        BewaarHerstelmeldingen(programDir, bewaard);
    };
    HerstelWerk(DataMap(programDir), Uitpakken, meld);
    HerstelWerk(LijstenMap(programDir), Download, meld);
    HerstelWerk(LijstenMap(programDir), Import, meld);
    for (const QString &half : RuimGeregistreerdeBestandenOp(Tijdelijkregisterpad(programDir)))
        meld(QStringLiteral("Een half geschreven bestand van een onderbroken opslag is verwijderd: %1.")
                 .arg(Padtekst(half)),
             true);
    if (zinnen.isEmpty())
        return {};
    if (zinnen.size() == 1)
        return {{zinnen.front(), {}}};
    return {{QStringLiteral("Onderbroken stappen van de vorige keer zijn rechtgezet"), zinnen.join(u'\n')}};
}
