// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vervangjournaal.h"

#include "Atomischbestand.h"
#include "Bestandsfout.h"
#include "Invoerbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Turns a replacement plan into a small JSON document and back again. On the way out, Paden makes
// each path relative to the journal's folder, and one path that lies outside makes the whole write
// fail before the disk is touched. On the way in, the file is checked and read within a limit, its
// bytes are parsed, and Paden resolves each path against the real folder as it is now. A path
// refused there costs only its own folder or replacement, which is reported beside the plan; a
// document of the wrong shape fails as a whole.
constexpr int Versie = 1;

// The folder every path of a journal must lie in: the one above the journal's own.
QString Bovenmap(const QString &journaal)
{
    // Worked out on the text alone, without following links: /p/DATA/import/journaal.json gives
    // /p/DATA.
    return QDir::cleanPath(QFileInfo(journaal).absolutePath() + QStringLiteral("/.."));
}

// Compares text only, so both paths must be cleaned first. The added slash keeps /p/DATA2/x out of
// /p/DATA, and a folder does not lie in itself.
bool LigtIn(const QString &pad, const QString &map)
{
    return pad.startsWith(map + u'/');
}

// The category also takes in U+007F and U+0080 to U+009F, which lie above the first test.
bool IsStuurteken(QChar teken)
{
    return teken.unicode() < 0x20 || teken.category() == QChar::Other_Control;
}

// A path from a journal as a message may show it: control characters as "?".
QString Toonbaar(const QString &pad)
{
    QString tekst = Ingekort(pad);
    for (QChar &teken : tekst) {
        if (IsStuurteken(teken))
            teken = u'?';
    }
    return tekst;
}

// symlink_status looks at the link itself, not at what it points to, and with fout it reports
// instead of throwing. A path where nothing stands counts as no link, so echt still resolves a
// file that has been moved away.
bool IsKoppeling(const QString &pad)
{
    std::error_code fout;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(QFileInfo(pad).filesystemFilePath(), fout));
}

// The paths of one journal, relative to its folder: below it, or "../" and a
// path below the folder above it.
class Paden
{
public:
    explicit Paden(const QString &journaal)
        : m_map(QDir::cleanPath(QFileInfo(journaal).absolutePath()))
        , m_boven(Bovenmap(journaal))
    { }

    // With the journal in /p/DATA/import, /p/DATA/import/a.htm becomes "a.htm" and /p/DATA/b.htm
    // becomes "../b.htm"; /p/LIJSTEN/c.htm gives nothing.
    std::optional<QString> relatief(const QString &pad) const
    {
        const QString schoon = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
        // The journal's own folder goes first, since it lies in m_boven too: the other way round,
        // its files would be written as "../import/a.htm" and be lost once that folder had another
        // name.
        if (LigtIn(schoon, m_map))
            return schoon.sliced(m_map.size() + 1);
        if (LigtIn(schoon, m_boven))
            return u"../"_qs + schoon.sliced(m_boven.size() + 1);
        return std::nullopt;
    }

    // The real path of a journal's path, resolved from the real folder above
    // the journal's: every component below it must be no link, so that what
    // is done there stays inside, whatever links a hostile folder holds.
    Resultaat<QString> echt(const QJsonValue &waarde) const
    {
        if (!waarde.isString())
            return Mislukt(QStringLiteral("geen pad"));
        const QString tekst = waarde.toString();
        if (std::any_of(tekst.begin(), tekst.end(), IsStuurteken))
            return Mislukt(QStringLiteral("de naam bevat een stuurteken"));
        // The text is always joined to m_map, so an absolute "/x" lands below that folder as well.
        // Cleaning resolves each ".." before the test, so "../../x" is seen to leave m_boven.
        const QString schoon = QDir::cleanPath(m_map + u'/' + tekst);
        if (!LigtIn(schoon, m_boven))
            return Mislukt(QStringLiteral("het pad ligt buiten de map %1").arg(Padtekst(m_boven)));
        if (m_echt.isEmpty())
            return Mislukt(QStringLiteral("de map %1 is niet te vinden").arg(Padtekst(m_boven)));
        // Where /p/DATA is a link to /mnt/d, "../b.htm" is first /p/DATA/b.htm and then
        // /mnt/d/b.htm. The link above is resolved once, in m_echt; each name added below it is
        // tested, the last one included.
        QString pad = m_echt;
        for (const QString &stap : schoon.sliced(m_boven.size() + 1).split(u'/')) {
            pad += u'/' + stap;
            if (IsKoppeling(pad))
                return Mislukt(QStringLiteral("%1 is een koppeling").arg(Padtekst(pad)));
        }
        return pad;
    }

private:
    QString m_map;
    QString m_boven;
    // Empty when the folder does not exist, which echt reports. It must stay declared after
    // m_boven: members are initialised in the order of their declaration.
    QString m_echt = QFileInfo(m_boven).canonicalFilePath();
};

Fout Onleesbaar(const QString &journaal)
{
    return Mislukt(QStringLiteral("het logboek %1 is onleesbaar").arg(Padtekst(journaal)));
}

// Both texts go into one arg() call, so a "%2" inside a path from the journal is left as it is.
QString Weigering(const QJsonValue &waarde, const Fout &fout)
{
    return QStringLiteral("%1: %2").arg(Toonbaar(waarde.toString()), fout.reden);
}

} // namespace

Resultaat<void> SchrijfVervangjournaal(const QString &journaal, const Vervangplan &plan)
{
    const Paden paden(journaal);
    std::optional<QString> buiten;
    // Keeps the first path that lies outside and hands back an empty text for it, so that the
    // lists can be built without a check at each step. The test of buiten below must come before
    // the write, or those empty texts would reach the journal.
    const auto relatief = [&](const QString &pad) {
        const std::optional<QString> gevonden = paden.relatief(pad);
        if (!gevonden && !buiten)
            buiten = pad;
        return gevonden.value_or(QString());
    };
    // The array keeps the plan's order, parents first, and reading keeps it again.
    QJsonArray mappen;
    for (const QString &map : plan.mappen)
        mappen.append(relatief(map));
    QJsonArray vervangingen;
    for (const Vervanging &v : plan.vervangingen)
        vervangingen.append(QJsonObject{
            {u"nieuw"_qs, relatief(v.nieuw)}, {u"doel"_qs, relatief(v.doel)}, {u"bewaard"_qs, relatief(v.bewaard)}});
    if (buiten)
        return Mislukt(QStringLiteral("%1 ligt buiten de map %2").arg(Padtekst(*buiten), Padtekst(Bovenmap(journaal))));
    const QJsonObject inhoud{{u"versie"_qs, Versie}, {u"mappen"_qs, mappen}, {u"vervangingen"_qs, vervangingen}};
    const QByteArray tekst = QJsonDocument(inhoud).toJson(QJsonDocument::Compact);
    // The next start would refuse it, and could then neither finish nor undo.
    if (tekst.size() > MaxJournaalgrootte)
        return Mislukt(
            QStringLiteral("het logboek van de vervanging zou groter worden dan %1").arg(Grootte(MaxJournaalgrootte)));
    if (const Resultaat<void> geschreven = SchrijfAtomisch(journaal, tekst); !geschreven)
        return Schrijffout(journaal, geschreven.reden());
    return {};
}

Resultaat<Journaalinhoud> LeesVervangjournaal(const QString &journaal)
{
    // Looked at before it is opened: a FIFO would block the start for good,
    // and a link to a device would never end.
    std::error_code fout;
    // The link itself is judged, so a link to a regular file is refused too. A journal that does
    // not exist ends here with the same message.
    const std::filesystem::file_status soort =
        std::filesystem::symlink_status(QFileInfo(journaal).filesystemFilePath(), fout);
    if (!std::filesystem::is_regular_file(soort))
        return Mislukt(QStringLiteral("het logboek %1 is geen gewoon bestand").arg(Padtekst(journaal)));
    const Resultaat<std::unique_ptr<QFile>> bestand = OpenInvoerbestand(journaal, MaxJournaalgrootte);
    if (!bestand)
        return Mislukt(QStringLiteral("kan het logboek niet lezen: %1").arg(bestand.reden()));
    const Resultaat<QByteArray> tekst = LeesBegrensd(**bestand, MaxJournaalgrootte);
    if (!tekst)
        return Mislukt(QStringLiteral("kan het logboek niet lezen: %1").arg(tekst.reden()));
    return LeesVervangjournaal(*tekst, journaal);
}

Resultaat<Journaalinhoud> LeesVervangjournaal(const QByteArray &tekst, const QString &journaal)
{
    // Tested here as well, for a caller that brings its own bytes. Exactly 16 * 1024 * 1024 =
    // 16777216 bytes still passes, as it does when writing.
    if (tekst.size() > MaxJournaalgrootte)
        return Mislukt(
            QStringLiteral("het logboek %1 is groter dan %2").arg(Padtekst(journaal), Grootte(MaxJournaalgrootte)));
    // Text that is no JSON, or whose top level is no object, yields an empty object here. Its
    // version then reads as 0, not 1, so it needs no check of its own.
    const QJsonObject inhoud = QJsonDocument::fromJson(tekst).object();
    if (inhoud.value(u"versie").toInt() != Versie || !inhoud.value(u"mappen").isArray()
        || !inhoud.value(u"vervangingen").isArray())
        return Onleesbaar(journaal);

    const Paden paden(journaal);
    Journaalinhoud gelezen;
    for (const QJsonValue &map : inhoud.value(u"mappen").toArray()) {
        const Resultaat<QString> pad = paden.echt(map);
        if (pad)
            gelezen.plan.mappen.append(*pad);
        else
            gelezen.geweigerd.append(Weigering(map, pad.fout()));
    }
    for (const QJsonValue &regel : inhoud.value(u"vervangingen").toArray()) {
        // An entry that is no object fails the whole journal, while an object with a bad path is
        // only refused. A missing field counts as a bad path: it is no string, so echt answers
        // "geen pad".
        if (!regel.isObject())
            return Onleesbaar(journaal);
        const QJsonObject velden = regel.toObject();
        const std::array<QJsonValue, 3> waarden{velden.value(u"nieuw"), velden.value(u"doel"),
                                                velden.value(u"bewaard")};
        std::array<QString, 3> echt;
        std::optional<QString> weigering;
        // Stops at the first path refused, so a replacement gives one message at most: with a bad
        // doel, bewaard is not looked at.
        for (std::size_t i = 0; i < waarden.size() && !weigering; ++i) {
            const Resultaat<QString> pad = paden.echt(waarden[i]);
            if (pad)
                echt[i] = *pad;
            else
                weigering = Weigering(waarden[i], pad.fout());
        }
        // All three paths or none: a replacement never enters the plan in part. The values stand
        // in the order of Vervanging's fields: nieuw, doel, bewaard.
        if (weigering)
            gelezen.geweigerd.append(*weigering);
        else
            gelezen.plan.vervangingen.append({echt[0], echt[1], echt[2]});
    }
    return gelezen;
}
