// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eis.h"
#include "text/Codepagina1252.h"
#include "webpages/Normalisatie.h"

#include <cstddef>
#include <cstdint>

namespace {

bool isCijfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void ControleerNaam(const QString &invoer)
{
    const qsizetype blank = invoer.indexOf(u' ');
    // Nothing after the first name: the empty text, or a first blank that ends the text.
    const bool moetFalen = invoer.isEmpty() || blank == invoer.size() - 1;
    const Resultaat<QString> genormaliseerd = NaamGenormaliseerd(invoer);
    if (!genormaliseerd) {
        Eis(moetFalen, "fails only without a surname");
        return;
    }
    Eis(!moetFalen, "no result without a surname");
    const QString &naam = *genormaliseerd;
    const QString voornaam = blank < 0 ? QString() : invoer.left(blank);
    const QString achter = QStringLiteral(", ") + voornaam;
    Eis(naam.endsWith(achter), "first name behind the comma");

    // In front of the comma stands the rest of the input: only blanks left out,
    // and the first letter of a particle made upper case.
    QString voor = naam.chopped(achter.size());
    QString rest = blank < 0 ? invoer : invoer.mid(blank + 1);
    voor.remove(u' ');
    rest.remove(u' ');
    Eis(voor.size() == rest.size(), "no character but blanks lost");
    if (voor != rest) {
        Eis(voor.mid(1) == rest.mid(1), "only the first letter changes");
        Eis(rest.at(0) >= u'a' && rest.at(0) <= u'z' && voor.at(0).unicode() == rest.at(0).unicode() - 32,
            "the first particle's letter made upper case");
    }
}

void ControleerDatum(const QString &invoer)
{
    const QString datum = DatumGenormaliseerd(invoer);
    Eis(datum.size() == 8, "eight characters");
    if (datum == u"??/??/??")
        return;
    for (qsizetype i = 0; i < 8; ++i)
        Eis(i == 2 || i == 5 ? datum.at(i) == u'/' : isCijfer(datum.at(i)), "digits and slashes");
    Eis(invoer.contains(u'-'), "a date has its parts separated by -");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString tekst = Decodeer1252(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    ControleerNaam(tekst);
    ControleerDatum(tekst);
    return 0;
}
