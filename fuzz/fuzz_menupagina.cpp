// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eis.h"
#include "text/Codepagina1252.h"
#include "webpages/Menupagina.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

// The name read from the whole text at once: the first line holding "<b>" in
// any case, only when more text follows it; the first exact "<b>" removed; up
// to the first exact "</b>".
QString NaieveNaam(const QByteArray &bytes)
{
    const qsizetype eindeteken = bytes.indexOf('\x1A');
    const QString tekst = Decodeer1252(eindeteken < 0 ? bytes : bytes.left(eindeteken));
    qsizetype positie = 0;
    QString regel;
    while (positie < tekst.size() && !regel.contains(u"<b>", Qt::CaseInsensitive)) {
        const qsizetype lf = tekst.indexOf(u'\n', positie);
        const qsizetype einde = lf < 0 ? tekst.size() : lf;
        regel = tekst.mid(positie, einde - positie).remove(u'\r');
        positie = lf < 0 ? tekst.size() : lf + 1;
    }
    if (positie >= tekst.size())
        return {};
    const qsizetype vet = regel.indexOf(u"<b>");
    if (vet >= 0)
        regel.remove(vet, 3);
    const qsizetype vetEinde = regel.indexOf(u"</b>");
    return vetEinde < 0 ? QString() : regel.left(vetEinde);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer pagina;
    pagina.setData(bytes);
    pagina.open(QIODevice::ReadOnly);

    const Resultaat<QString> gelezen = LeesToernooinaam(pagina);
    Eis(gelezen || !gelezen.reden().isEmpty(), "a page without a name says why");
    const QString naam = gelezen ? *gelezen : QString();
    Eis(naam == NaieveNaam(bytes), "name as read from the whole text");
    Eis(!naam.contains(u'\n') && !naam.contains(u"</b>"), "one line, before the end tag");
    return 0;
}
