// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Invoerbestand.h"
#include "Resultaat.h"

#include <QByteArray>

#include <optional>

class QIODevice;

// The lines of a file as its bytes, within bounds: for text that is not
// Windows-1252 (the links file is UTF-8), and for lines that are written back
// exactly as they were read. A line ends at LF; a CR before it stays in the
// line. More bytes than grenzen.maxBytes, a line of more than grenzen.maxRegel
// bytes without its line end, or a read error ends the reading early:
// fout() then says why. It never holds more than one
// line and one block, whatever the file says its size is.
class Bytesregellezer : public Regelbuffer<QByteArray>
{
public:
    Bytesregellezer(QIODevice &bron, Leesgrenzen grenzen);

    // The next line without its LF; nothing at the end of the text or after a failure.
    std::optional<QByteArray> leesRegel();

private:
    bool vulBuffer();
    void faal(const Fout &fout);
    void faalTeLang();

    qsizetype m_doorzocht = 0; // from m_positie up to here m_buffer has no LF
};
