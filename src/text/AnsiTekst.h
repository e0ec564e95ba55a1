// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Invoerbestand.h"
#include "Resultaat.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

class QIODevice;

// What byte 0x1A does in a text. Old DOS text files end with it, and the pages
// are read as such; a rating list is data, in which a stray 0x1A would cut off
// every line after it unseen, so there it is a character like any other.
enum class Eindteken { EindigtTekst, Gewoon };

// The pages and lists are 8-bit Windows-1252 text, one character per byte, no
// byte-order mark. A line ends at LF or CR LF; a lone CR is dropped; 0x1A ends
// the text unless eindteken says otherwise.
// A read error, more bytes than the bounds allow or a longer line ends the text
// early; fout() then says why. What was read before stays read.
class AnsiRegellezer : public Regelbuffer<QString>
{
public:
    explicit AnsiRegellezer(QIODevice &bron, Leesgrenzen grenzen = Onbegrensd,
                            Eindteken eindteken = Eindteken::EindigtTekst);

    // True when no character is left before the end of the text.
    bool eof();
    // The next line without its line end; empty at the end of the text.
    QString leesRegel();
    // The same without a copy: valid until the next read. A list of a hundred
    // thousand lines is searched without making as many strings.
    QStringView volgendeRegel();

    static constexpr Leesgrenzen Onbegrensd{std::numeric_limits<qint64>::max(), std::numeric_limits<qsizetype>::max()};

private:
    bool vulBuffer();

    QString m_regel; // a line with a lone CR, which had to be copied to drop it
    Eindteken m_eindteken;
};

// Windows-1252 bytes of tekst. A character outside the code page becomes '?',
// never the control byte 0x1A that would end the file for the readers.
QByteArray NaarAnsi(const QString &tekst);

// Whether the code page has a byte for teken (half a surrogate pair: never).
bool IsAnsiTeken(QChar teken);

// Position of the first character of tekst that the code page lacks; -1 when
// every character has its byte.
qsizetype EersteNietAnsi(const QString &tekst);
