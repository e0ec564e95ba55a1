// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fideschrijfwijze.h"

#include <QHash>

namespace {

// The letters written out in full, and those that Unicode does not take apart
// into a letter and its accent.
const QHash<char16_t, QString> &Uitgeschreven()
{
    static const QHash<char16_t, QString> letters{
        {u'ä', u"ae"_qs}, {u'ö', u"oe"_qs}, {u'ü', u"ue"_qs}, {u'Ä', u"Ae"_qs}, {u'Ö', u"Oe"_qs},
        {u'Ü', u"Ue"_qs}, {u'ß', u"ss"_qs}, {u'ẞ', u"SS"_qs}, {u'æ', u"ae"_qs}, {u'Æ', u"Ae"_qs},
        {u'œ', u"oe"_qs}, {u'Œ', u"Oe"_qs}, {u'ø', u"o"_qs},  {u'Ø', u"O"_qs},  {u'ł', u"l"_qs},
        {u'Ł', u"L"_qs},  {u'đ', u"d"_qs},  {u'Đ', u"D"_qs},  {u'ð', u"d"_qs},  {u'Ð', u"D"_qs},
        {u'þ', u"th"_qs}, {u'Þ', u"Th"_qs}, {u'ı', u"i"_qs},  {u'ħ', u"h"_qs},  {u'Ħ', u"H"_qs},
        {u'’', u"'"_qs},  {u'‘', u"'"_qs},  {u'–', u"-"_qs},  {u'\u00A0', u" "_qs},
    };
    return letters;
}

} // namespace

QString FideSchrijfwijze(QStringView tekst)
{
    QString ascii;
    ascii.reserve(tekst.size());
    for (const QChar teken : tekst) {
        if (teken.unicode() < 0x80) {
            ascii += teken;
            continue;
        }
        if (const auto uit = Uitgeschreven().constFind(teken.unicode()); uit != Uitgeschreven().cend()) {
            ascii += *uit;
            continue;
        }
        if (teken.isLowSurrogate())
            continue; // its high half stood for the whole character
        // "é" is "e" with an accent: keep the letter, drop the accent.
        const QString delen = QString(teken).normalized(QString::NormalizationForm_D);
        if (delen.front().unicode() < 0x80 && delen.front() != teken)
            ascii += delen.front();
        else if (!teken.isMark())
            ascii += u'?';
    }
    return ascii;
}
