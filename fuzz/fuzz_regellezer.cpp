// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line reader within bounds: the first byte of the input sets the longest
// line allowed, the second the most bytes; the rest is the text.

#include "Druppelapparaat.h"
#include "Eis.h"
#include "text/AnsiTekst.h"
#include "text/Codepagina1252.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Regel
{
    QString tekst; // as the reader gives it: every CR left out
    qsizetype lengte; // as the bound counts it: a CR before the line end left out
};

// The text's lines the plain way, up to the end-of-text byte.
QList<Regel> NaieveRegels(const QByteArray &bytes)
{
    const qsizetype einde = bytes.indexOf('\x1A');
    const QString tekst = Decodeer1252(einde < 0 ? bytes : bytes.left(einde));
    QList<Regel> regels;
    if (tekst.isEmpty())
        return regels;
    QStringList ruw = tekst.split(u'\n');
    if (tekst.endsWith(u'\n'))
        ruw.removeLast();
    for (const QString &r : ruw) {
        QString zonderCr = r;
        zonderCr.remove(u'\r');
        regels.append({zonderCr, r.endsWith(u'\r') ? r.size() - 1 : r.size()});
    }
    return regels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Leesgrenzen grenzen{qint64(data[1]) * 4, qsizetype(data[0])};
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2);

    const QList<Regel> regels = NaieveRegels(bytes);
    Druppelapparaat bron(bytes);
    AnsiRegellezer lezer(bron, grenzen);
    QStringList gelezen;
    while (!lezer.eof()) {
        const QString regel = lezer.leesRegel();
        if (!lezer.fout())
            gelezen.append(regel);
    }

    bool teLang = false;
    for (const Regel &r : regels)
        teLang = teLang || r.lengte > grenzen.maxRegel;
    Eis(gelezen.size() <= regels.size(), "no more lines than the text has");
    for (qsizetype i = 0; i < gelezen.size(); ++i) {
        Eis(gelezen[i] == regels[i].tekst, "the lines before a failure as they stand");
        Eis(regels[i].lengte <= grenzen.maxRegel, "no line longer than the bound handed out");
    }
    if (lezer.fout()) {
        Eis(!lezer.fout()->reden.isEmpty(), "a failure says why");
        Eis(teLang || bytes.size() > grenzen.maxBytes, "a failure only beyond a bound");
    } else {
        Eis(gelezen.size() == regels.size(), "every line of a text within the bounds");
        Eis(!teLang, "a line beyond the bound fails");
    }
    return 0;
}
