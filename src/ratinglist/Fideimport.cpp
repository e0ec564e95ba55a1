// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fideimport.h"

#include "Fidelijst.h"
#include "Ratinglijst.h"
#include "Ratingsoort.h"
#include "Zipuitpakker.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"
#include "text/Invoerbestand.h"
#include "text/Vervangmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The three lists being written in the work folder, each named by its place in LIJSTEN.
class Nieuwelijsten
{
public:
    // Only pairs each work file with its destination; nothing is created on disk before open().
    // The index soort is the place in Fidelijstbestanden(), which must therefore give at least
    // Fidesoorten names.
    Nieuwelijsten(const QString &werkmap, const QString &lijstenMap)
    {
        const QStringList namen = Fidelijstbestanden();
        for (int soort = 0; soort < Fidesoorten; ++soort) {
            m_bestanden[soort] = std::make_unique<QFile>(QDir(werkmap).filePath(namen[soort]));
            m_doelen[soort] = QDir(lijstenMap).filePath(namen[soort]);
        }
    }

    Resultaat<void> open()
    {
        for (int soort = 0; soort < Fidesoorten; ++soort) {
            // Unbuffered, so that a full disk shows at the write that meets it. The converter
            // already gathers its lines into large blocks.
            if (!m_bestanden[soort]->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return fout(soort);
        }
        return {};
    }

    // One writer for each list, to be handed to Fidelijstomzetter. They capture this, so the
    // object must stay in place and outlive the converter that holds them.
    std::array<Blokschrijver, Fidesoorten> schrijvers()
    {
        std::array<Blokschrijver, Fidesoorten> schrijvers;
        for (int soort = 0; soort < Fidesoorten; ++soort) {
            schrijvers[soort] = [this, soort](QByteArrayView bytes) -> Resultaat<void> {
                // The fault names the list in LIJSTEN, which the user knows, and not the temporary
                // file in the work folder.
                if (const Resultaat<void> geschreven = SchrijfAlles(*m_bestanden[soort], bytes); !geschreven)
                    return Schrijffout(m_doelen[soort], geschreven.reden());
                return {};
            };
        }
        return schrijvers;
    }

    // Closes the lists, giving them the list's date.
    Resultaat<void> sluit(const QDateTime &lijstdatum)
    {
        for (int soort = 0; soort < Fidesoorten; ++soort) {
            QFile &bestand = *m_bestanden[soort];
            // QFile sets a time only on an open file, and a later write would change it again; so
            // this comes after the last block and before close(). Without a valid date the list
            // keeps its time of writing.
            if (lijstdatum.isValid() && !bestand.setFileTime(lijstdatum, QFileDevice::FileModificationTime))
                return fout(soort);
            // close() returns nothing, so a failure in it can only be seen from error()
            // afterwards.
            bestand.close();
            if (bestand.error() != QFileDevice::NoError)
                return fout(soort);
        }
        return {};
    }

    // Gives for each list the new file, its destination and a third path in werkmap. The prefix
    // keeps that third path apart from the new list, which has the same name in the same folder:
    // oud-FIDE-KLASSIEK.csv beside FIDE-KLASSIEK.csv.
    QList<Vervanging> vervangingen(const QString &werkmap) const
    {
        QList<Vervanging> vervangingen;
        for (int soort = 0; soort < Fidesoorten; ++soort)
            vervangingen.append({m_bestanden[soort]->fileName(), m_doelen[soort],
                                 QDir(werkmap).filePath(u"oud-"_qs + QFileInfo(m_doelen[soort]).fileName())});
        return vervangingen;
    }

private:
    Fout fout(int soort) const
    {
        const QFile &bestand = *m_bestanden[soort];
        return Schrijffout(m_doelen[soort], Schrijfreden(bestand.error(), bestand.errorString(), bestand.fileName()));
    }

    std::array<std::unique_ptr<QFile>, Fidesoorten> m_bestanden;
    std::array<QString, Fidesoorten> m_doelen;
};

// The ZIP archive's one file at its top, as it unpacks; its date in lijstdatum.
Resultaat<void> LeesUitArchief(const QString &archief, Fidelijstomzetter &omzetter, QDateTime &lijstdatum)
{
    bool gekozen = false;
    // Accepts the first entry that is a file with a path of one step, and refuses all others from
    // then on. Two texts run together would otherwise reach the converter as one list.
    const auto deLijst = [&gekozen](const QStringList &stappen, bool map) {
        const bool lijst = !gekozen && !map && stappen.size() == 1;
        gekozen = gekozen || lijst;
        return lijst;
    };
    const Resultaat<Zipinhoud> inhoud = LeesZipleden(
        archief, Fidearchiefgrenzen, deLijst, [&omzetter](QByteArrayView blok) { return omzetter.voegToe(blok); });
    if (!inhoud)
        return inhoud.fout();
    // Without this check the converter, having received nothing, would call the file empty, which
    // hides the real cause.
    if (inhoud->leden.isEmpty())
        return Mislukt(QStringLiteral("het ZIP-bestand bevat geen bestand buiten een map; FIDE's lijst is één "
                                      "tekstbestand"));
    // A negative time leaves lijstdatum as the caller set it: the modification time of the archive
    // itself.
    if (const qint64 tijd = inhoud->leden.front().tijd; tijd >= 0)
        lijstdatum = QDateTime::fromSecsSinceEpoch(tijd, Qt::UTC);
    return {};
}

Resultaat<void> LeesTekst(QFile &tekst, Fidelijstomzetter &omzetter)
{
    // The block is left uninitialised because only the first *stuk bytes, those just read, go to
    // the converter.
    QByteArray blok(1024 * 1024, Qt::Uninitialized);
    qint64 gelezen = 0;
    for (;;) {
        const Resultaat<qint64> stuk = LeesBlok(tekst, blok, MaxFidelijstbytes, gelezen);
        if (!stuk)
            return stuk.fout();
        if (*stuk == 0)
            return {};
        if (const Resultaat<void> omgezet = omzetter.voegToe(QByteArrayView(blok).first(*stuk)); !omgezet)
            return omgezet;
    }
}

// Empty when no line was skipped. The count covers all skipped lines, while the examples stop at
// MaxVoorbeelden.
QString Overslagzin(const Fideomzetting &omzetting)
{
    if (omzetting.overgeslagen == 0)
        return {};
    return QStringLiteral("%1 beschadigde regels van de FIDE-lijst zijn overgeslagen (%2).")
        .arg(omzetting.overgeslagen)
        .arg(omzetting.voorbeelden.join(QStringLiteral("; ")));
}

} // namespace

QStringList Fidelijstbestanden()
{
    // The step-1 list offers the FIDE kinds in the order of FIDE's columns.
    QStringList namen;
    // The order of Ratingsoorten() decides which rating column ends up in which file, since the
    // position in this list is used as the index soort everywhere else.
    for (const Ratingsoortgegevens &soort : Ratingsoorten())
        if (IsFidesoort(soort.code))
            namen.append(soort.lijstbestand);
    return namen;
}

Resultaat<Nieuwelijst> NeemFidelijstOver(QChar soort, const QString &bron, const QString &lijstenMap,
                                         const QString &werkmap)
{
    // The kind only selects the name that is returned; all three lists are made whichever FIDE
    // kind was asked for.
    const qsizetype kolom = Fidelijstbestanden().indexOf(RatinglijstBestandsnaam(soort));
    if (!IsFidesoort(soort) || kolom < 0)
        return Mislukt(QStringLiteral("er is geen FIDE-lijst van deze soort"));
    const auto invoer = OpenInvoerbestand(bron, MaxFidelijstbytes);
    if (!invoer)
        return invoer.fout();
    // Declared before the converter, whose writers point into it, and so destroyed after it.
    Nieuwelijsten lijsten(werkmap, lijstenMap);
    if (const Resultaat<void> open = lijsten.open(); !open)
        return open.fout();
    Fidelijstomzetter omzetter(lijsten.schrijvers());
    QDateTime lijstdatum = QFileInfo(**invoer).lastModified();
    // peek leaves the two bytes unread, so LeesTekst still starts at the header line.
    const bool zip = (*invoer)->peek(2) == "PK";
    if (zip)
        (*invoer)->close(); // libzip opens it itself
    if (const Resultaat<void> gelezen =
            zip ? LeesUitArchief(bron, omzetter, lijstdatum) : LeesTekst(**invoer, omzetter);
        !gelezen)
        return gelezen.fout();
    // Writes what the converter still holds, so it must come before the lists are closed. It also
    // rejects a list with too many damaged lines, while the lists in LIJSTEN are still untouched.
    const Resultaat<Fideomzetting> omzetting = omzetter.sluitAf();
    if (!omzetting)
        return omzetting.fout();
    if (const Resultaat<void> gesloten = lijsten.sluit(lijstdatum); !gesloten)
        return gesloten.fout();
    // The list chosen by hand may stand in LIJSTEN itself, which Windows does not replace while it is open.
    (*invoer)->close();
    if (const Resultaat<void> vervangen = VervangAlle(lijsten.vervangingen(werkmap), JournaalIn(werkmap)); !vervangen)
        return vervangen.fout();
    return Nieuwelijst{Fidelijstbestanden().at(kolom), Overslagzin(*omzetting)};
}
