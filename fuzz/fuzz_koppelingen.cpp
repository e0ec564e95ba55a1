// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The links file read in small pieces, against a plain reading of the same
// bytes: the same links, the same bad lines named and counted, and a failure
// exactly when a line passes its bound.

#include "Druppelapparaat.h"
#include "Eis.h"
#include "ratinglist/Koppelingen.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

struct Naief
{
    QHash<QString, QString> nummers;
    QList<qsizetype> slecht; // line numbers
    bool teLang = false;
};

QString ZonderAsciiwit(const QString &tekst)
{
    const auto wit = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype begin = 0;
    qsizetype einde = tekst.size();
    while (begin < einde && wit(tekst.at(begin)))
        ++begin;
    while (einde > begin && wit(tekst.at(einde - 1)))
        --einde;
    return tekst.mid(begin, einde - begin);
}

// Whole lines split at LF, each decoded whole: a name, ";", digits or nothing.
Naief NaieveKoppelingen(const QByteArray &bytes)
{
    Naief naief;
    QList<QByteArray> regels = bytes.split('\n');
    if (bytes.isEmpty() || bytes.endsWith('\n'))
        regels.removeLast();
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const bool lf = i + 1 < regels.size() || bytes.endsWith('\n');
        // The bound leaves out a CR before the LF; the reading drops one CR at the end.
        QByteArray regel = regels[i];
        if (regel.size() - (lf && regel.endsWith('\r') ? 1 : 0) > Koppelinggrenzen.maxRegel) {
            naief.teLang = true;
            return naief;
        }
        if (regel.endsWith('\r'))
            regel.chop(1);
        if (regel.startsWith("\xEF\xBB\xBF"))
            regel.remove(0, 3);
        if (regel.trimmed().isEmpty() || regel.startsWith('#'))
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString tekst = utf8(regel);
        const qsizetype puntkomma = tekst.lastIndexOf(u';');
        const QString nummer = ZonderAsciiwit(tekst.mid(puntkomma + 1));
        bool cijfers = true; // an empty number is the "(niet koppelen)" of a name
        for (const QChar c : nummer)
            cijfers = cijfers && c >= u'0' && c <= u'9';
        if (utf8.hasError() || puntkomma <= 0 || !cijfers) {
            naief.slecht.append(i + 1);
            continue;
        }
        naief.nummers.insert(tekst.left(puntkomma), nummer);
    }
    return naief;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Naief naief = NaieveKoppelingen(bytes);

    Druppelapparaat bron(bytes);
    const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(bron);
    Eis(!koppelingen == naief.teLang, "fails exactly when a line passes its bound");
    if (!koppelingen)
        return 0;
    Eis(koppelingen->nummers == naief.nummers, "the links of the plain reading");
    Eis(koppelingen->aantalSlecht == naief.slecht.size(), "every bad line counted");
    Eis(koppelingen->slecht.size() == std::min(naief.slecht.size(), MaxGenoemdeSlechteRegels),
        "the first bad lines named");
    for (qsizetype i = 0; i < koppelingen->slecht.size(); ++i)
        Eis(koppelingen->slecht[i].startsWith(QStringLiteral("regel %1: ").arg(naief.slecht[i])),
            "bad lines named by their number");

    // Kept for some names only, the same links of those names.
    QSet<QString> enkele;
    for (auto it = naief.nummers.cbegin(); it != naief.nummers.cend() && enkele.size() < 2; ++it)
        enkele.insert(it.key());
    enkele.insert(QStringLiteral("Wit, Jan"));
    Druppelapparaat opnieuw(bytes);
    const Resultaat<Koppelingen> gekozen = LeesKoppelingen(opnieuw, enkele);
    Eis(gekozen && gekozen->aantalSlecht == koppelingen->aantalSlecht, "the same reading for some names");
    for (const QString &naam : enkele)
        Eis(gekozen->nummers.value(naam) == koppelingen->nummers.value(naam), "a chosen name's link");
    Eis(gekozen->nummers.size() <= enkele.size(), "only the names asked for");
    return 0;
}
