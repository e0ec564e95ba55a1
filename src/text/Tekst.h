// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringMatcher>

// Text operations on 1-based positions, with the forgiving bounds the page
// readers rely on: a count of 0 or less does nothing, a range past the end is cut short.

// Position of the first occurrence of deel in tekst, letter case exact; 0 when absent.
int Positie(const QString &deel, const QString &tekst);

// At most n characters of tekst from position i; empty when n <= 0 or i is past the end.
QString Kopie(const QString &tekst, int i, int n);

// Removes at most n characters from position i; nothing when n <= 0.
void Verwijder(QString &tekst, int i, int n);

// Whether tekst contains marker, letter case ignored (the test that decides, never the cut).
bool Bevat(const QString &tekst, const QString &marker);

// A marker that is looked for in many lines: its case-blind search is prepared once.
// With zeldzaam, an ASCII letter of the marker that few lines hold, a line of
// ASCII text without that letter in either case is passed over at once: the
// case-blind search folds every character it looks at, a plain search does not.
class Markering
{
public:
    explicit Markering(const QString &tekst, QChar zeldzaam = QChar());
    const QString &tekst() const { return m_tekst; }
    bool zitIn(QStringView regel) const { return !zekerAfwezig(regel) && m_zoeker.indexIn(regel) >= 0; }

private:
    // Only ASCII letters fold to an ASCII letter's two cases; other text may hold a letter folding to it.
    bool zekerAfwezig(QStringView regel) const
    {
        return !m_zeldzaam.isNull() && !regel.contains(m_zeldzaam.toLower()) && !regel.contains(m_zeldzaam.toUpper())
            && QtPrivate::isAscii(regel);
    }

    QString m_tekst;
    QStringMatcher m_zoeker;
    QChar m_zeldzaam;
};

// tekst cut to at most max characters, an ellipsis marking the cut: a name
// of a megabyte would make a message box unreadable and slow to lay out.
QString Ingekort(const QString &tekst, qsizetype max = 60);

// Decimal text of nr with blanks in front up to width n; a longer text stays whole.
QString IntToStrN(int nr, int n);
