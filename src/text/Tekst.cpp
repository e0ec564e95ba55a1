// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tekst.h"

// Text helpers, with positions counted from 1 where Qt counts from 0. A result of Positie can go
// straight into Kopie or Verwijder: the 0 for an absent text fails their bounds test, so nothing
// is copied or removed.
int Positie(const QString &deel, const QString &tekst)
{
    return int(tekst.indexOf(deel)) + 1;
}

QString Kopie(const QString &tekst, int i, int n)
{
    if (n <= 0 || i < 1 || i > tekst.size())
        return {};
    return tekst.mid(i - 1, n);
}

void Verwijder(QString &tekst, int i, int n)
{
    if (n <= 0 || i < 1 || i > tekst.size())
        return;
    tekst.remove(i - 1, n);
}

bool Bevat(const QString &tekst, const QString &marker)
{
    return tekst.contains(marker, Qt::CaseInsensitive);
}

Markering::Markering(const QString &tekst, QChar zeldzaam)
    : m_tekst(tekst)
    , m_zoeker(tekst, Qt::CaseInsensitive)
    , m_zeldzaam(zeldzaam)
{
    // The letter must occur in the marker, or zekerAfwezig would pass over lines that do hold it.
    Q_ASSERT(zeldzaam.isNull() || (zeldzaam.isLetter() && zeldzaam.unicode() < 0x80 && Bevat(tekst, zeldzaam)));
}

QString Ingekort(const QString &tekst, qsizetype max)
{
    if (tekst.size() <= max)
        return tekst;
    // One place is kept for the ellipsis: with max 60, 61 characters become 59 and the ellipsis.
    return tekst.left(max - 1) + u'\u2026';
}

QString IntToStrN(int nr, int n)
{
    return QString::number(nr).rightJustified(n, u' ');
}
