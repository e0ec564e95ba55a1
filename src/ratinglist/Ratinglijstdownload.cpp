#include "Ratinglijstdownload.h"

#include "Bestandsdownload.h"
#include "Lijstarchief.h"
#include "Ratinglijst.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace {

// The addresses are fixed; the dated folders in them are not the date of the list.
std::optional<QString> ArchiefpadVan(QChar soort)
{
    switch (soort.unicode()) {
    case u'K':
        return u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs;
    case u'R':
        return u"/wp-content/uploads/2024/10/RAPID.zip"_qs;
    case u'S':
        return u"/wp-content/uploads/2024/10/SNEL.zip"_qs;
    default:
        return std::nullopt;
    }
}

} // namespace

Resultaat<void> DownloadLedenlijst(QChar RatingSoort, const QString &lijstenMap,
                                   const Downloadinstellingen &instellingen, const Voortgang &voortgang)
{
    const std::optional<QString> pad = ArchiefpadVan(RatingSoort);
    if (!pad)
        return Mislukt(QStringLiteral("er is geen ratinglijst van deze soort te downloaden"));

    // Downloaded into a folder of our own inside LIJSTEN, so the final moves
    // are renames on one file system; it goes, with whatever is left in it.
    QTemporaryDir werkmap(QDir(lijstenMap).filePath(u"download-XXXXXX"_qs));
    if (!werkmap.isValid())
        return Mislukt(QStringLiteral("kan geen tijdelijke map maken in de map LIJSTEN (%1)")
                           .arg(QDir::toNativeSeparators(lijstenMap)));
    const QString archief = werkmap.filePath(RatinglijstArchiefnaam(RatingSoort));
    if (const Resultaat<void> download = DownloadFile(instellingen.Basisadres + *pad, archief, instellingen, voortgang);
        !download)
        return download;
    return NeemLijstarchiefOver(RatingSoort, archief, lijstenMap, werkmap.path());
}
