#include "Ratinglijstdownload.h"

#include "Bestandsdownload.h"
#include "Ratinglijst.h"
#include "Zipuitpakker.h"
#include "state/Werkmappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <optional>

namespace {

struct Archiefplaats
{
    QString pad;  // below the server's base address
    QString naam; // in LIJSTEN
};

// The addresses are fixed; the dated folders in them are not the date of the list.
std::optional<Archiefplaats> archiefplaatsVan(QChar soort)
{
    switch (soort.unicode()) {
    case u'K':
        return Archiefplaats{u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs, u"KLASSIEK.zip"_qs};
    case u'R':
        return Archiefplaats{u"/wp-content/uploads/2024/10/RAPID.zip"_qs, u"RAPID.zip"_qs};
    case u'S':
        return Archiefplaats{u"/wp-content/uploads/2024/10/SNEL.zip"_qs, u"SNEL.zip"_qs};
    default:
        return std::nullopt;
    }
}

struct Vervanging
{
    QString nieuw;
    QString doel;
    QString bewaard; // where the old file waits until all new ones stand
};

bool bestaat(const QString &pad)
{
    const QFileInfo info(pad);
    return info.exists() || info.isSymLink();
}

// All files change or none does: the old ones are moved aside, not removed,
// and go back if a later move fails, so the lookup never finds a half-done
// replacement. QFile::rename never overwrites, hence the moving aside.
bool vervangAlle(const QList<Vervanging> &vervangingen)
{
    qsizetype gedaan = 0;
    for (const Vervanging &v : vervangingen) {
        const bool hadOud = bestaat(v.doel);
        if (hadOud && !QFile::rename(v.doel, v.bewaard))
            break;
        if (!QFile::rename(v.nieuw, v.doel)) {
            if (hadOud)
                QFile::rename(v.bewaard, v.doel);
            break;
        }
        ++gedaan;
    }
    if (gedaan == vervangingen.size())
        return true;
    while (gedaan-- > 0) {
        const Vervanging &v = vervangingen[gedaan];
        QFile::remove(v.doel);
        if (bestaat(v.bewaard))
            QFile::rename(v.bewaard, v.doel);
    }
    return false;
}

} // namespace

bool DownloadLedenlijst(QChar RatingSoort, const QString &programDir, const Downloadinstellingen &instellingen,
                        const Voortgang &voortgang)
{
    try {
        const std::optional<Archiefplaats> archief = archiefplaatsVan(RatingSoort);
        if (!archief)
            return false;
        const QString lijstnaam = RatinglijstBestandsnaam(RatingSoort);
        const QDir lijsten(LijstenMap(programDir));

        // Everything new is made in a folder of our own inside LIJSTEN, so the
        // final moves are renames on one file system; the folder goes, with
        // whatever is left in it, when we return.
        QTemporaryDir werkmap(lijsten.filePath(u"download-XXXXXX"_qs));
        if (!werkmap.isValid())
            return false;
        const QString nieuwArchief = werkmap.filePath(archief->naam);
        const QString uitgepakt = werkmap.filePath(u"uitgepakt"_qs);
        const QString nieuweLijst = QDir(uitgepakt).filePath(lijstnaam);

        if (!DownloadFile(instellingen.Basisadres + archief->pad, nieuwArchief, instellingen, voortgang))
            return false;
        // An archive without the list at its top level would leave the lookup
        // with nothing, so it counts as a failed unpacking.
        if (!UnzipFile(nieuwArchief, uitgepakt) || !QFileInfo(nieuweLijst).isFile())
            return false;

        return vervangAlle({
            {nieuwArchief, lijsten.filePath(archief->naam), werkmap.filePath(u"oud-"_qs + archief->naam)},
            {nieuweLijst, lijsten.filePath(lijstnaam), werkmap.filePath(u"oud-"_qs + lijstnaam)},
        });
    } catch (...) {
        return false;
    }
}
