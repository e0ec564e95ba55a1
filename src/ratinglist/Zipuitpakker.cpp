// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zipuitpakker.h"

#include "Deflate64.h"
#include "Zipeindrecord.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"
#include "text/Bibliotheekpad.h"
#include "text/Mapaanmaak.h"
#include "text/Tijdelijkenamen.h"
#include "text/Vervangmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <zlib.h>

namespace {

using Archief = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Lidbestand = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// How many bytes stand before the archive proper, as in a self-extracting
// archive whose offsets count from its first member rather than from the
// start of the file (which unzip reads, and libzip does not by itself): the
// end record says how large the central directory is and where it starts,
// and where it really stands tells the difference. 0 when there is none.
qint64 Voorloop(const Zipeindrecord &eindrecord)
{
    const qint64 voorloop = eindrecord.positie - eindrecord.mapgrootte - eindrecord.mapbegin;
    return voorloop > 0 ? voorloop : 0;
}

Archief OpenVanaf(const QString &pad, qint64 voorloop, int &code)
{
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t *bron =
        zip_source_file_create(QFile::encodeName(pad).constData(), static_cast<zip_uint64_t>(voorloop), -1, &fout);
    zip_t *archief = bron ? zip_open_from_source(bron, ZIP_RDONLY, &fout) : nullptr;
    if (bron && !archief)
        zip_source_free(bron);
    code = archief ? 0 : zip_error_code_zip(&fout);
    zip_error_fini(&fout);
    return Archief(archief, &zip_discard);
}

// Opens the archive at pad for reading, refusing one whose end record counts
// more than maxLeden members before libzip reads its central directory: a
// million members would cost seconds and hundreds of megabytes first.
Resultaat<Archief> OpenArchief(const QString &pad, qint64 maxLeden)
{
    // libzip would wait for ever on a FIFO, and a directory is no archive either.
    const QFileInfo info(pad);
    if (!info.exists())
        return Mislukt(QStringLiteral("het bestand %1 bestaat niet").arg(Padtekst(pad)));
    if (!info.isFile())
        return Mislukt(QStringLiteral("%1 is geen gewoon bestand").arg(Padtekst(pad)));
    QFile bestand(pad);
    const std::optional<Zipeindrecord> eindrecord =
        bestand.open(QIODevice::ReadOnly) ? LeesZipeindrecord(bestand) : std::nullopt;
    bestand.close();
    if (eindrecord && eindrecord->leden > maxLeden)
        return TeveelLeden(maxLeden);
    int code = 0;
    // Not ZIP_CHECKCONS: that refuses bytes after the end record, which
    // self-extracting archives and some mail programs leave. What it would
    // compare is not trusted anyway: sizes, CRCs and paths are checked member
    // by member, and a member stops at the bytes it declared.
    Archief archief(zip_open(Bibliotheekpad(pad).constData(), ZIP_RDONLY, &code), &zip_discard);
    if (archief)
        return archief;
    if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS) {
        // Bytes before the first member, read as bytes after the end are.
        if (const qint64 voorloop = eindrecord ? Voorloop(*eindrecord) : 0; voorloop > 0) {
            int vanafcode = 0;
            if (Archief vanaf = OpenVanaf(pad, voorloop, vanafcode))
                return vanaf;
            return Mislukt(QStringLiteral("het ZIP-archief heeft %1 bytes voor zijn eerste bestand en is daarna "
                                          "beschadigd")
                               .arg(voorloop));
        }
    }
    switch (code) {
    case ZIP_ER_NOZIP: return Mislukt(QStringLiteral("het bestand is geen ZIP-archief"));
    case ZIP_ER_INCONS: return Mislukt(QStringLiteral("het ZIP-archief is beschadigd"));
    default: {
        zip_error_t fout;
        zip_error_init_with_code(&fout, code);
        const QString tekst = QString::fromLocal8Bit(zip_error_strerror(&fout));
        zip_error_fini(&fout);
        return Mislukt(QStringLiteral("het bestand kan niet worden gelezen (%1)").arg(tekst));
    }
    }
}

using Lezer = std::function<qint64(char *, qint64)>;
using Schrijver = std::function<bool(const char *, qint64)>;

// A raw Deflate stream through zlib, as libzip would unpack it, but counting
// in gepakt the packed bytes the stream really took: the central directory's
// packed size is only its word. Fails with zlib's reason; when schrijf stops
// it, the caller knows why.
Resultaat<void> Inflate(const Lezer &lees, const Schrijver &schrijf, QByteArray &blok, qint64 &gepakt)
{
    z_stream stroom{};
    if (inflateInit2(&stroom, -MAX_WBITS) != Z_OK)
        return Mislukt(QStringLiteral("zlib kan niet beginnen"));
    const auto einde = qScopeGuard([&stroom] { inflateEnd(&stroom); });
    QByteArray invoer(16 * 1024, Qt::Uninitialized);
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stroom.avail_in == 0) {
            const qint64 gelezen = lees(invoer.data(), invoer.size());
            if (gelezen < 0)
                return Mislukt(QStringLiteral("kan niet worden gelezen"));
            if (gelezen == 0)
                return Mislukt(QStringLiteral("de ingepakte gegevens houden te vroeg op"));
            stroom.next_in = reinterpret_cast<Bytef *>(invoer.data());
            stroom.avail_in = uInt(gelezen);
        }
        stroom.next_out = reinterpret_cast<Bytef *>(blok.data());
        stroom.avail_out = uInt(blok.size());
        status = inflate(&stroom, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Mislukt(stroom.msg ? QString::fromLatin1(stroom.msg) : QStringLiteral("zlib-fout %1").arg(status));
        const qint64 uit = blok.size() - qint64(stroom.avail_out);
        if (uit > 0 && !schrijf(blok.constData(), uit))
            return Mislukt(QStringLiteral("afgebroken"));
    }
    gepakt = qint64(stroom.total_in);
    return {};
}

// A stored member, as it stands.
Resultaat<void> Kopieer(const Lezer &lees, const Schrijver &schrijf, QByteArray &blok)
{
    for (;;) {
        const qint64 stuk = lees(blok.data(), blok.size());
        if (stuk < 0)
            return Mislukt(QStringLiteral("kan niet worden gelezen"));
        if (stuk == 0)
            return {};
        if (!schrijf(blok.constData(), stuk))
            return Mislukt(QStringLiteral("afgebroken"));
    }
}

// Unpacks one member into ontvang, block by block, stopping as soon as it
// gives more than it declared or ontvang stops it (which then says why).
// libzip hands every member over packed: Deflate goes through zlib and
// Deflate64 through our own decoder, so that the packed bytes a member really
// takes are known and judged by grenzen; the CRC is checked here for all.
// blok is the buffer for the unpacked bytes, one for all: allocating it anew
// for each of thousands of small members costs more than they do.
Resultaat<void> PakLidUit(zip_t *archief, const Zipled &lid, const Uitpakgrenzen &grenzen, QByteArray &blok,
                          const Lidontvanger &ontvang)
{
    Lidbestand bron(zip_fopen_index(archief, lid.index, ZIP_FL_COMPRESSED), &zip_fclose);
    if (!bron)
        return Lidfout(
            lid.naam,
            QStringLiteral("kan niet worden gelezen (%1)").arg(QString::fromLocal8Bit(zip_strerror(archief))));

    qint64 geschreven = 0;
    qint64 gelezen = 0; // packed bytes handed over by libzip
    uLong crc = crc32(0, nullptr, 0);
    std::optional<Fout> fout;
    const Schrijver schrijf = [&](const char *data, qint64 lengte) {
        geschreven += lengte;
        if (geschreven > lid.grootte) {
            fout = Lidfout(lid.naam,
                           QStringLiteral("bevat meer dan de %1 bytes die het archief opgeeft").arg(lid.grootte));
            return false;
        }
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(lengte));
        if (Resultaat<void> ontvangen = ontvang(QByteArrayView(data, lengte)); !ontvangen) {
            fout = ontvangen.fout();
            return false;
        }
        return true;
    };
    bool leesfout = false;
    const Lezer lees = [&bron, &gelezen, &leesfout](char *buffer, qint64 maximum) -> qint64 {
        const qint64 stuk = zip_fread(bron.get(), buffer, static_cast<zip_uint64_t>(maximum));
        leesfout = stuk < 0;
        gelezen += std::max<qint64>(stuk, 0);
        return stuk;
    };

    qint64 gepakt = 0;
    Resultaat<void> uitgepakt;
    if (lid.methode == ZIP_CM_DEFLATE) {
        uitgepakt = Inflate(lees, schrijf, blok, gepakt);
    } else {
        uitgepakt = lid.methode == ZIP_CM_STORE ? Kopieer(lees, schrijf, blok) : Inflate64(lees, schrijf);
        gepakt = gelezen; // Deflate64: the decoder reads ahead by at most one small buffer
    }
    if (fout)
        return *fout;
    if (leesfout)
        return Lidfout(lid.naam,
                       QStringLiteral("is beschadigd (%1)").arg(QString::fromLocal8Bit(zip_file_strerror(bron.get()))));
    if (!uitgepakt)
        return Lidfout(lid.naam, QStringLiteral("is beschadigd (%1)").arg(uitgepakt.reden()));
    if (crc != lid.crc)
        return Lidfout(lid.naam, QStringLiteral("is beschadigd (CRC error)"));
    if (geschreven != lid.grootte)
        return Lidfout(lid.naam, QStringLiteral("is onvolledig"));
    return KeurVerhouding(lid, gepakt, grenzen);
}

// Unpacks one member to pad, a new file in the work folder. Unbuffered, so a
// full disk shows at the write that meets it; not synced: VervangAlle syncs
// all members at once. A failure names the member's place below the target,
// doel, not the work file.
Resultaat<void> SchrijfLid(zip_t *archief, const Zipled &lid, const QString &pad, const QString &doel,
                           const Uitpakgrenzen &grenzen, QByteArray &blok)
{
    QFile uit(pad);
    const auto schrijffout = [&uit, &pad, &doel] {
        return Schrijffout(doel, Schrijfreden(uit.error(), uit.errorString(), pad));
    };
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return schrijffout();
    const Lidontvanger schrijf = [&](QByteArrayView data) -> Resultaat<void> {
        if (const Resultaat<void> geschreven = SchrijfAlles(uit, data); !geschreven)
            return Schrijffout(doel, geschreven.reden());
        return {};
    };
    if (const Resultaat<void> uitgepakt = PakLidUit(archief, lid, grenzen, blok, schrijf); !uitgepakt)
        return uitgepakt;
    // In UTC: the same moment, without a look at the time zone for every member.
    if (lid.tijd >= 0
        && !uit.setFileTime(QDateTime::fromSecsSinceEpoch(lid.tijd, Qt::UTC), QFileDevice::FileModificationTime))
        return schrijffout();
    uit.close();
    if (uit.error() != QFileDevice::NoError)
        return schrijffout();
    return {};
}

// Takes away the folders MaakMap made, the deepest first; one that is no
// longer empty stays, with what was put in it.
void VerwijderGemaakteMappen(const QStringList &gemaakt)
{
    for (auto map = gemaakt.crbegin(); map != gemaakt.crend(); ++map)
        QDir().rmdir(*map);
}

Fout UitpakkenAfgebroken()
{
    return Afgebroken(QStringLiteral("het uitpakken is afgebroken"));
}

// Writes the members into the folder nieuw, as they will stand below doelmap.
Resultaat<void> SchrijfLeden(zip_t *archief, const QList<Zipled> &leden, const QString &nieuw, const QString &doelmap,
                             const Uitpakgrenzen &grenzen, const Uitpakvoortgang &voortgang)
{
    const qint64 totaal = leden.size();
    if (voortgang && !voortgang(0, totaal))
        return UitpakkenAfgebroken();
    QSet<QString> mappen; // made already: thousands of pages share a few folders
    QByteArray blok(64 * 1024, Qt::Uninitialized);
    qint64 gedaan = 0;
    for (const Zipled &lid : leden) {
        const QString pad = nieuw + u'/' + lid.pad;
        const QString map = lid.map ? pad : QFileInfo(pad).absolutePath();
        if (!mappen.contains(map)) {
            if (!QDir().mkpath(map))
                return AlsSchrijffout(
                    Mislukt(QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(map))));
            mappen.insert(map);
        }
        if (!lid.map) {
            if (const Resultaat<void> geschreven =
                    SchrijfLid(archief, lid, pad, doelmap + u'/' + lid.pad, grenzen, blok);
                !geschreven)
                return geschreven;
        }
        if (voortgang && !voortgang(++gedaan, totaal))
            return UitpakkenAfgebroken();
    }
    return {};
}

// The folders below doelmap that the members need and that are missing,
// parents first; a file standing where one must come fails the whole archive.
class Mapplan
{
public:
    Resultaat<void> voorzie(const QString &map)
    {
        if (m_bekend.contains(map))
            return {};
        const QFileInfo info(map);
        if (info.isDir()) {
            m_bekend.insert(map);
            return {};
        }
        if (info.exists() || info.isSymLink())
            return BestandOpMapplaats(map);
        if (const Resultaat<void> boven = voorzie(info.absolutePath()); !boven)
            return boven;
        m_bekend.insert(map);
        m_nieuw.append(map);
        return {};
    }
    const QStringList &nieuw() const { return m_nieuw; }

private:
    QSet<QString> m_bekend;
    QStringList m_nieuw;
};

// Two paths name one file when they are equal, and on Windows also when they
// differ only in letter case.
QString Padsleutel(const QString &pad)
{
#if defined(Q_OS_WIN)
    return pad.toCaseFolded();
#else
    return pad;
#endif
}

// How the members written into nieuw take their places below doelmap, the old
// files waiting in oud; a later member of the same path replaces an earlier
// one, which is how the archive's own order has it.
Resultaat<Vervangplan> PlanVervangingen(const QList<Zipled> &leden, const QString &nieuw, const QString &oud,
                                        const QString &doelmap)
{
    Mapplan mappen;
    Vervangplan plan;
    QSet<QString> gepland;
    for (const Zipled &lid : leden) {
        const QString doel = doelmap + u'/' + lid.pad;
        if (const Resultaat<void> map = mappen.voorzie(lid.map ? doel : QFileInfo(doel).absolutePath()); !map)
            return map.fout();
        if (lid.map || gepland.contains(Padsleutel(lid.pad)))
            continue;
        gepland.insert(Padsleutel(lid.pad));
        plan.vervangingen.append(
            {nieuw + u'/' + lid.pad, doel, oud + u'/' + QString::number(plan.vervangingen.size() + 1)});
    }
    plan.mappen = mappen.nieuw();
    return plan;
}

Resultaat<void> WeigerWerkmapnamen(const QList<Zipled> &leden)
{
    for (const Zipled &lid : leden) {
        if (IsTijdelijkeNaam(lid.pad.section(u'/', 0, 0), Uitpakmapvoorvoegsel))
            return Lidfout(lid.naam, QStringLiteral("draagt de naam van de werkmap van het uitpakken"));
    }
    return {};
}

// A path that is a file member and a folder as well (a folder entry "x/", or a
// member below "x"): one could only be written over the other, and a failure
// on the way would name the work folder, not the member.
Resultaat<void> WeigerBestandEnMap(const QList<Zipled> &leden)
{
    QSet<QString> mappen;
    for (const Zipled &lid : leden) {
        const QStringList stappen = lid.pad.split(u'/');
        for (qsizetype n = 1; n < stappen.size() + (lid.map ? 1 : 0); ++n)
            mappen.insert(Padsleutel(stappen.first(n).join(u'/')));
    }
    for (const Zipled &lid : leden) {
        if (!lid.map && mappen.contains(Padsleutel(lid.pad)))
            return Lidfout(lid.naam, QStringLiteral("staat er ook als map in"));
    }
    return {};
}

} // namespace

Resultaat<Uitgepakt> UnzipFile(const QString &Filenaam, const QString &Dirnaam, const Uitpakgrenzen &grenzen,
                               const Ledenkeuze &uitpakken, const Uitpakvoortgang &voortgang)
{
    const Resultaat<Archief> archief = OpenArchief(Filenaam, grenzen.maxLeden);
    if (!archief)
        return archief.fout();
    const QString doelmap = QDir::cleanPath(QFileInfo(Dirnaam).absoluteFilePath());
    const Resultaat<Zipinhoud> inhoud = LeesZipinhoud(archief->get(), QDir(doelmap), grenzen, uitpakken);
    if (!inhoud)
        return inhoud.fout();
    if (const Resultaat<void> namen = WeigerWerkmapnamen(inhoud->leden); !namen)
        return namen.fout();
    if (const Resultaat<void> paden = WeigerBestandEnMap(inhoud->leden); !paden)
        return paden.fout();

    // Inside the target, so that it is on the target's own disk (DATA may be a
    // USB stick) and every move into place is a rename.
    // From here on a failure lies with the target, unless a member names itself.
    const Resultaat<QStringList> gemaakt = MaakMap(doelmap);
    if (!gemaakt)
        return AlsSchrijffout(gemaakt.fout());
    auto opruimen = qScopeGuard([&gemaakt] { VerwijderGemaakteMappen(*gemaakt); });
    const Vervangmap werkmap(doelmap + u'/' + Tijdelijksjabloon(Uitpakmapvoorvoegsel));
    const QString nieuw = werkmap.padVan(u"nieuw"_qs);
    const QString oud = werkmap.padVan(u"oud"_qs);
    if (!werkmap.isGemerkt() || !QDir().mkdir(nieuw) || !QDir().mkdir(oud))
        return AlsSchrijffout(GeenTijdelijkeMap(doelmap));

    if (const Resultaat<void> geschreven =
            SchrijfLeden(archief->get(), inhoud->leden, nieuw, doelmap, grenzen, voortgang);
        !geschreven)
        return geschreven.fout();
    const Resultaat<Vervangplan> plan = PlanVervangingen(inhoud->leden, nieuw, oud, doelmap);
    if (!plan)
        return AlsSchrijffout(plan.fout());
    if (const Resultaat<void> geplaatst = VervangAlle(plan->vervangingen, werkmap.journaal(), plan->mappen); !geplaatst)
        return AlsSchrijffout(geplaatst.fout());
    opruimen.dismiss();
    QStringList bestanden;
    for (const Vervanging &v : plan->vervangingen)
        bestanden.append(v.doel.sliced(doelmap.size() + 1));
    return Uitgepakt{bestanden, inhoud->overgeslagen};
}

Resultaat<Zipinhoud> LeesZipleden(const QString &Filenaam, const Uitpakgrenzen &grenzen, const Ledenkeuze &uitpakken,
                                  const Lidontvanger &ontvang)
{
    const Resultaat<Archief> archief = OpenArchief(Filenaam, grenzen.maxLeden);
    if (!archief)
        return archief.fout();
    // Nothing is written, so no path can meet a link: they are judged as below an empty folder.
    const QTemporaryDir leeg;
    Resultaat<Zipinhoud> inhoud = LeesZipinhoud(archief->get(), QDir(leeg.path()), grenzen, uitpakken);
    if (!inhoud)
        return inhoud;
    QByteArray blok(256 * 1024, Qt::Uninitialized);
    for (const Zipled &lid : inhoud->leden) {
        if (lid.map)
            continue;
        if (const Resultaat<void> uitgepakt = PakLidUit(archief->get(), lid, grenzen, blok, ontvang); !uitgepakt)
            return uitgepakt.fout();
    }
    return inhoud;
}
