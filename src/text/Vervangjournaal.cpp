// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vervangjournaal.h"

#include "Atomischbestand.h"
#include "Bestandsfout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

constexpr int Versie = 1;

// The folder every path of a journal must lie in: the one above the journal's own.
QString Bovenmap(const QString &journaal)
{
    return QDir::cleanPath(QFileInfo(journaal).absolutePath() + QStringLiteral("/.."));
}

bool LigtIn(const QString &pad, const QString &map)
{
    return pad.startsWith(map + u'/');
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

    std::optional<QString> relatief(const QString &pad) const
    {
        const QString schoon = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
        if (LigtIn(schoon, m_map))
            return schoon.sliced(m_map.size() + 1);
        if (LigtIn(schoon, m_boven))
            return u"../"_qs + schoon.sliced(m_boven.size() + 1);
        return std::nullopt;
    }

    std::optional<QString> absoluut(const QJsonValue &waarde) const
    {
        if (!waarde.isString())
            return std::nullopt;
        const QString pad = QDir::cleanPath(m_map + u'/' + waarde.toString());
        if (!LigtIn(pad, m_boven))
            return std::nullopt;
        return pad;
    }

private:
    QString m_map;
    QString m_boven;
};

Fout Onleesbaar(const QString &journaal)
{
    return Mislukt(QStringLiteral("het logboek %1 is onleesbaar").arg(Padtekst(journaal)));
}

} // namespace

Resultaat<void> SchrijfVervangjournaal(const QString &journaal, const Vervangplan &plan)
{
    const Paden paden(journaal);
    std::optional<QString> buiten;
    const auto relatief = [&](const QString &pad) {
        const std::optional<QString> gevonden = paden.relatief(pad);
        if (!gevonden && !buiten)
            buiten = pad;
        return gevonden.value_or(QString());
    };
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
    if (const Resultaat<void> geschreven =
            SchrijfAtomisch(journaal, QJsonDocument(inhoud).toJson(QJsonDocument::Compact));
        !geschreven)
        return Schrijffout(journaal, geschreven.reden());
    return {};
}

Resultaat<Vervangplan> LeesVervangjournaal(const QString &journaal)
{
    QFile bestand(journaal);
    if (!bestand.open(QIODevice::ReadOnly))
        return Mislukt(QStringLiteral("kan het logboek %1 niet lezen: %2")
                           .arg(Padtekst(journaal), Leesreden(bestand.error(), bestand.errorString(), journaal)));
    const QJsonObject inhoud = QJsonDocument::fromJson(bestand.readAll()).object();
    if (inhoud.value(u"versie").toInt() != Versie)
        return Onleesbaar(journaal);

    const Paden paden(journaal);
    Vervangplan plan;
    for (const QJsonValue &map : inhoud.value(u"mappen").toArray()) {
        const std::optional<QString> pad = paden.absoluut(map);
        if (!pad)
            return Onleesbaar(journaal);
        plan.mappen.append(*pad);
    }
    for (const QJsonValue &regel : inhoud.value(u"vervangingen").toArray()) {
        const QJsonObject velden = regel.toObject();
        const std::optional<QString> nieuw = paden.absoluut(velden.value(u"nieuw"));
        const std::optional<QString> doel = paden.absoluut(velden.value(u"doel"));
        const std::optional<QString> bewaard = paden.absoluut(velden.value(u"bewaard"));
        if (!nieuw || !doel || !bewaard)
            return Onleesbaar(journaal);
        plan.vervangingen.append({*nieuw, *doel, *bewaard});
    }
    return plan;
}
