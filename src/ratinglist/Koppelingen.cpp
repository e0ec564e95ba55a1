// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Koppelingen.h"

#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Tekst.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

// A links file of thousands of players is some hundreds of kilobytes.
constexpr qint64 MaxBytes = 16 * 1024 * 1024;

struct Koppelregel
{
    QString naam;
    QString nummer;
};

bool IsNummer(const QString &tekst)
{
    if (tekst.isEmpty())
        return false;
    for (const QChar teken : tekst) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

// A link line, or why the line is none; nothing for a comment or an empty line.
std::optional<Resultaat<Koppelregel>> Ontleed(const QByteArray &ruw)
{
    const QByteArray regel = ruw.endsWith('\r') ? ruw.chopped(1) : ruw;
    if (regel.trimmed().isEmpty() || regel.startsWith('#'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(regel);
    if (utf8.hasError())
        return Mislukt(QStringLiteral("geen UTF-8-tekst"));
    const qsizetype puntkomma = tekst.lastIndexOf(u';');
    if (puntkomma <= 0)
        return Mislukt(QStringLiteral("geen naam, \";\" en relatienummer"));
    const QString nummer = tekst.mid(puntkomma + 1).trimmed();
    if (!IsNummer(nummer))
        return Mislukt(QStringLiteral("\"%1\" is geen relatienummer").arg(Ingekort(nummer)));
    return Koppelregel{tekst.left(puntkomma), nummer};
}

Resultaat<QList<QByteArray>> LeesRegels(const QString &pad)
{
    if (!QFileInfo::exists(pad) && !QFileInfo(pad).isSymLink())
        return QList<QByteArray>();
    const auto bestand = OpenInvoerbestand(pad, MaxBytes);
    if (!bestand)
        return bestand.fout();
    const QByteArray inhoud = (*bestand)->readAll();
    if ((*bestand)->error() != QFileDevice::NoError)
        return Mislukt(QStringLiteral("%1 kan niet worden gelezen: %2")
                           .arg(Padtekst(pad), Leesreden((*bestand)->error(), (*bestand)->errorString(), pad)));
    QList<QByteArray> regels = inhoud.split('\n');
    if (inhoud.isEmpty() || inhoud.endsWith('\n'))
        regels.removeLast();
    return regels;
}

} // namespace

Resultaat<Koppelingen> LeesKoppelingen(const QString &pad)
{
    const Resultaat<QList<QByteArray>> regels = LeesRegels(pad);
    if (!regels)
        return regels.fout();
    Koppelingen koppelingen;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const std::optional<Resultaat<Koppelregel>> regel = Ontleed(regels->at(i));
        if (!regel)
            continue;
        if (!*regel) {
            koppelingen.slecht.append(QStringLiteral("regel %1: %2").arg(i + 1).arg(regel->reden()));
            continue;
        }
        koppelingen.nummers.insert((*regel)->naam, (*regel)->nummer);
    }
    return koppelingen;
}

Resultaat<void> BewaarKoppelingen(const QString &pad, const QHash<QString, QString> &nieuw)
{
    const Resultaat<QList<QByteArray>> oud = LeesRegels(pad);
    if (!oud)
        return Mislukt(QStringLiteral("de koppelingen zijn niet bewaard, want het bestand is niet te lezen en zou "
                                      "anders verloren gaan: ")
                       + oud.reden());
    const auto koppelregel = [](const QString &naam, const QString &nummer) {
        return (naam + u';' + nummer).toUtf8() + "\r\n";
    };
    QByteArray inhoud;
    QHash<QString, QString> teSchrijven = nieuw;
    for (const QByteArray &ruw : *oud) {
        const std::optional<Resultaat<Koppelregel>> regel = Ontleed(ruw);
        if (regel && *regel && nieuw.contains((*regel)->naam)) {
            // The first line of a name gets the new number; its other lines go.
            if (teSchrijven.contains((*regel)->naam))
                inhoud += koppelregel((*regel)->naam, teSchrijven.take((*regel)->naam));
            continue;
        }
        inhoud += ruw + '\n';
    }
    QStringList namen = teSchrijven.keys();
    namen.sort();
    for (const QString &naam : std::as_const(namen))
        inhoud += koppelregel(naam, teSchrijven.value(naam));
    if (const Resultaat<void> geschreven = SchrijfAtomisch(pad, inhoud); !geschreven)
        return Mislukt(QStringLiteral("kan %1 niet schrijven: %2").arg(Padtekst(pad), geschreven.reden()));
    return {};
}
