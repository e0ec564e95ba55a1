// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Normalisatie.h"

#include "text/Tekst.h"

#include <QStringView>

#include <QRegularExpression>

namespace {

bool isKleineLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

// The steps cut views of the one input, and the result is built once: a
// report of fifty rounds normalises ten thousand names.
Resultaat<QString> NaamGenormaliseerd(QStringView naam)
{
    // The first name runs up to the first blank; without one there is none.
    const qsizetype blank = naam.indexOf(u' ');
    const QStringView voornaam = blank > 0 ? naam.first(blank) : QStringView();
    QStringView rest = blank >= 0 ? naam.sliced(blank + 1) : naam;
    if (rest.isEmpty())
        return Mislukt(QStringLiteral("de naam \"%1\" heeft geen achternaam").arg(Ingekort(naam.toString())));
    if (rest.front() == u' ')
        rest = rest.sliced(1);

    // Particles: each word that starts with a lower-case letter and has a blank after it.
    QStringView achternaam = rest;
    while (!achternaam.isEmpty() && isKleineLetter(achternaam.front())) {
        const qsizetype einde = achternaam.indexOf(u' ');
        if (einde < 0)
            break; // no blank left: the rest is the surname, particle-like or not
        achternaam = achternaam.sliced(einde + 1);
    }
    const QStringView tussenvoegsels = rest.first(rest.size() - achternaam.size());
    while (!achternaam.isEmpty() && achternaam.front() == u' ')
        achternaam = achternaam.sliced(1);

    QString genormaliseerd;
    genormaliseerd.reserve(tussenvoegsels.size() + achternaam.size() + 2 + voornaam.size());
    genormaliseerd.append(tussenvoegsels).append(achternaam).append(u", ").append(voornaam);
    if (!tussenvoegsels.isEmpty()) // only the first particle's letter, a..z, becomes a capital
        genormaliseerd[0] = QChar(genormaliseerd.front().unicode() - 32);
    return genormaliseerd;
}

QString DatumGenormaliseerd(const QString &DatumStr)
{
    static const QRegularExpression datum(QStringLiteral("^([0-9]{1,2})-([0-9]{1,2})-([0-9]{2}|[0-9]{4})$"));
    const QRegularExpressionMatch m = datum.match(DatumStr.trimmed());
    if (!m.hasMatch())
        return QStringLiteral("??/??/??");
    const auto tweeCijfers = [](const QString &deel) { return deel.rightJustified(2, u'0'); };
    return m.captured(3).right(2) + u'/' + tweeCijfers(m.captured(2)) + u'/' + tweeCijfers(m.captured(1));
}
