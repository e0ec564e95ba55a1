// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Naamvouwing.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

// Characters that Unicode does not decompose into what names need: letters
// without a base letter, and the apostrophe in its typeset forms.
QString Uitzondering(char16_t c)
{
    switch (c) {
    case u'\u00df': // ß
    case u'\u1e9e': // ẞ
        return QStringLiteral("ss");
    case u'\u00e6': // æ
    case u'\u00c6': return QStringLiteral("ae");
    case u'\u0153': // œ
    case u'\u0152': return QStringLiteral("oe");
    case u'\u00fe': // þ
    case u'\u00de': return QStringLiteral("th");
    case u'\u00f8': // ø
    case u'\u00d8': return QStringLiteral("o");
    case u'\u0142': // ł
    case u'\u0141': return QStringLiteral("l");
    case u'\u0111': // đ
    case u'\u0110':
    case u'\u00f0': // ð
    case u'\u00d0': return QStringLiteral("d");
    case u'\u0127': // ħ
    case u'\u0126': return QStringLiteral("h");
    case u'\u0167': // ŧ
    case u'\u0166': return QStringLiteral("t");
    case u'\u0131': // ı
        return QStringLiteral("i");
    case u'\u2018': // the apostrophes of 't and 's as typeset, and the accent typed for one
    case u'\u2019':
    case u'\u00b4': return QStringLiteral("'");
    default: return {};
    }
}

using Vouwing = Gevouwennaam::Vouwing;

// One character without case and accents: compatibility decomposition, marks
// dropped. The ligature ĳ becomes "ij" here. The strict folding writes the
// umlauts out as "ae", "oe" and "ue", the spelling without dots.
QString VouwTeken(char16_t c, Vouwing vouwing)
{
    QString gevouwen = Uitzondering(c);
    if (gevouwen.isEmpty()) {
        const QString ontleed = QString(QChar(c)).normalized(QString::NormalizationForm_KD);
        gevouwen = ontleed;
        gevouwen.removeIf([](QChar t) { return t.isMark(); });
        if (vouwing == Vouwing::Streng && ontleed.size() == 2 && ontleed[1] == u'\u0308'
            && QStringView(u"aouAOU").contains(ontleed[0]))
            gevouwen += u'e';
    }
    for (QChar &t : gevouwen)
        t = t.toCaseFolded();
    return gevouwen;
}

// Names in the list are Windows-1252, so nearly every character falls in this table;
// decomposing each one per line would cost more than the rest of the search.
class Vouwtabel
{
public:
    Vouwtabel()
    {
        for (char16_t c = 0; c < m_ruim.size(); ++c) {
            m_ruim[c] = VouwTeken(c, Vouwing::Ruim);
            m_streng[c] = VouwTeken(c, Vouwing::Streng);
        }
    }
    QString vouw(char16_t c, Vouwing vouwing) const
    {
        if (c >= m_ruim.size())
            return VouwTeken(c, vouwing);
        return vouwing == Vouwing::Ruim ? m_ruim[c] : m_streng[c];
    }

private:
    std::array<QString, 0x300> m_ruim;
    std::array<QString, 0x300> m_streng;
};

bool IsScheiding(char16_t c)
{
    if (c == u' ' || c == u'-')
        return true;
    if (c < 0x80)
        return QChar::isSpace(c);
    return c == u'\u00ad' || (c >= u'\u2010' && c <= u'\u2014') || QChar::isSpace(c);
}

// The vowels that take an umlaut, and an "e" for it where the dots are not written.
bool IsUmlautklinker(char16_t c)
{
    return c == u'a' || c == u'o' || c == u'u';
}

// "ij" becomes "y"; in the broad folding "ae", "oe" and "ue" lose their "e",
// as "ä", "ö" and "ü" lost their dots in the folding before.
qsizetype VouwSpelling(char16_t *begin, qsizetype lengte, Vouwing vouwing)
{
    qsizetype geschreven = 0;
    for (qsizetype i = 0; i < lengte; ++i) {
        const char16_t c = begin[i];
        const char16_t volgende = i + 1 < lengte ? begin[i + 1] : u'\0';
        if (c == u'i' && volgende == u'j') {
            begin[geschreven++] = u'y';
            ++i;
        } else {
            begin[geschreven++] = c;
            if (vouwing == Vouwing::Ruim && volgende == u'e' && IsUmlautklinker(c))
                ++i;
        }
    }
    return geschreven;
}

// One letter in either folding: the strict one writes "Ü" as "ue".
bool IsEenLetter(QStringView woord)
{
    return woord.size() == 1 || (woord.size() == 2 && woord[1] == u'e' && IsUmlautklinker(woord[0].unicode()));
}

// Particles as they are after folding ("bij" is "by").
bool IsTussenvoegsel(QStringView woord)
{
    static constexpr std::array<QStringView, 27> tussenvoegsels{
        u"'s",  u"'t", u"aan", u"am", u"by", u"d'", u"da", u"das", u"de",  u"del", u"den", u"der", u"des", u"di",
        u"dos", u"du", u"het", u"in", u"la", u"le", u"op", u"te",  u"ten", u"ter", u"uit", u"van", u"von"};
    return std::find(tussenvoegsels.cbegin(), tussenvoegsels.cend(), woord) != tussenvoegsels.cend();
}

} // namespace

void Gevouwennaam::vouw(QStringView naam, Vouwing vouwing)
{
    static const Vouwtabel tabel;
    m_tekens.clear();
    m_woorden.clear();
    bool voornaamdeel = false;
    Woord huidig;
    const auto sluitWoord = [&](bool punt) {
        huidig.lengte =
            VouwSpelling(m_tekens.data() + huidig.begin, qsizetype(m_tekens.size()) - huidig.begin, vouwing);
        m_tekens.resize(std::size_t(huidig.begin + huidig.lengte));
        if (huidig.lengte > 0) {
            huidig.afgekort = punt || IsEenLetter(woord(huidig));
            huidig.voornaamdeel = voornaamdeel;
            m_woorden.append(huidig);
        }
        huidig = Woord{qsizetype(m_tekens.size())};
    };
    const auto voegToe = [&](char16_t c, bool hoofdletter) {
        if (c == u',') {
            sluitWoord(false);
            voornaamdeel = true;
        } else if (c == u'.') {
            sluitWoord(true);
        } else if (IsScheiding(c)) {
            sluitWoord(false);
        } else {
            if (qsizetype(m_tekens.size()) == huidig.begin)
                huidig.hoofdletter = hoofdletter;
            m_tekens.push_back(c);
        }
    };
    for (const QChar t : naam) {
        const char16_t c = t.unicode();
        if (c < 0x80)
            voegToe(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c, c >= u'A' && c <= u'Z');
        else
            for (const QChar v : tabel.vouw(c, vouwing))
                voegToe(v.unicode(), t.isUpper());
    }
    sluitWoord(false);

    // The list writes particles after the first names, in small letters: "Wit, Jan de".
    qsizetype eindeVoornamen = m_woorden.size();
    while (eindeVoornamen > 0) {
        const Woord &laatste = m_woorden[eindeVoornamen - 1];
        if (!laatste.voornaamdeel || laatste.hoofdletter || !IsTussenvoegsel(woord(laatste)))
            break;
        --eindeVoornamen;
    }
    m_achternaam.clear();
    m_voornamen.clear();
    const auto achteraan = [this](const Woord &w) {
        m_achternaam.append(m_tekens, std::size_t(w.begin), std::size_t(w.lengte));
    };
    for (qsizetype i = eindeVoornamen; i < m_woorden.size(); ++i)
        achteraan(m_woorden[i]);
    for (qsizetype i = 0; i < eindeVoornamen; ++i) {
        if (m_woorden[i].voornaamdeel)
            m_voornamen.append(m_woorden[i]);
        else
            achteraan(m_woorden[i]);
    }
}

QString Gevouwennaam::sleutel() const
{
    QString sleutel;
    sleutel.reserve(achternaam().size() + 1 + voornamenAaneen().size());
    return sleutel.append(achternaam()).append(u',').append(voornamenAaneen());
}

QStringView Gevouwennaam::voornamenAaneen() const
{
    if (m_voornamen.isEmpty())
        return {};
    const qsizetype begin = m_voornamen.front().begin;
    return tekens().sliced(begin, m_voornamen.back().begin + m_voornamen.back().lengte - begin);
}
