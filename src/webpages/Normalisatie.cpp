// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Normalisatie.h"

#include "text/Tekst.h"

#include <QRegularExpression>

namespace {

bool isKleineLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

Resultaat<QString> NaamGenormaliseerd(const QString &NaamStr)
{
    QString naam = NaamStr;
    const QString blank = QStringLiteral(" ");

    int p = Positie(blank, naam);
    const QString voornaam = Kopie(naam, 1, p - 1);
    Verwijder(naam, 1, p);

    if (naam.isEmpty())
        return Mislukt(QStringLiteral("de naam \"%1\" heeft geen achternaam").arg(Ingekort(NaamStr)));
    if (naam.front() == u' ')
        naam.remove(0, 1);

    QString tussenvoegsels;
    while (!naam.isEmpty() && isKleineLetter(naam.front())) {
        p = Positie(blank, naam);
        if (p == 0)
            break; // no blank left: the rest is the surname, particle-like or not
        tussenvoegsels += Kopie(naam, 1, p);
        Verwijder(naam, 1, p);
    }
    if (!tussenvoegsels.isEmpty())
        tussenvoegsels[0] = QChar(tussenvoegsels.front().unicode() - 32);

    qsizetype eersteTeken = 0;
    while (eersteTeken < naam.size() && naam.at(eersteTeken) == u' ')
        ++eersteTeken;
    const QString achternaam = naam.mid(eersteTeken);

    return QString(tussenvoegsels + achternaam + QStringLiteral(", ") + voornaam);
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
