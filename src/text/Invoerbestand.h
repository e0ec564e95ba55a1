// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// How much of an input file is read at most. The pages and lists have an
// obvious size; anything far beyond it is no page or list of ours, and reading
// it whole would only fill memory (a link to /dev/zero never ends).
struct Leesgrenzen
{
    qint64 maxBytes;
    qsizetype maxRegel; // characters, without the line end
};

// A results or menu page: a hundred games take some tens of kilobytes.
inline constexpr Leesgrenzen Paginagrenzen{8 * 1024 * 1024, 1024 * 1024};
// A rating list: the national list is under 10 MB, a line under 200 characters.
inline constexpr Leesgrenzen Lijstgrenzen{64 * 1024 * 1024, 64 * 1024};

// Opens pad for reading, but only a regular file (after following links) of
// at most maxBytes: a FIFO would block the window for good, a device never ends.
Resultaat<std::unique_ptr<QFile>> OpenInvoerbestand(const QString &pad, qint64 maxBytes);

// All of an opened input file, but no more than maxBytes: a file of /proc
// says it is empty and may give without end, whatever its size said at opening.
Resultaat<QByteArray> LeesBegrensd(QFile &bestand, qint64 maxBytes);

// The whole of the input file at pad, opened and read as the two above do.
Resultaat<QByteArray> LeesInvoerbestand(const QString &pad, qint64 maxBytes);

// Reads the next bytes of bron into blok, at most its size, counting them
// into gelezen: how many it read, 0 at the end of the text. Fails after a
// read error or once gelezen passes maxBytes.
Resultaat<qint64> LeesBlok(QIODevice &bron, QByteArray &blok, qint64 maxBytes, qint64 &gelezen);

// The blocks of an input, one after another, within maxBytes: what the line
// readers fill their buffers from. After the end of the text, or a failure
// that fout() then names, it gives no more.
class Blokbron
{
public:
    Blokbron(QIODevice &bron, qint64 maxBytes);

    // The next bytes, at most 64 KiB, valid until the next call; nothing at
    // the end of the text or after a failure.
    std::optional<QByteArrayView> volgend();
    // Ends the text here: a reader met its end mark, or a failure of its own.
    void stop(std::optional<Fout> fout = std::nullopt);
    const std::optional<Fout> &fout() const { return m_fout; }

private:
    QIODevice &m_bron;
    qint64 m_maxBytes;
    qint64 m_gelezen = 0;
    QByteArray m_blok; // one for every read
    bool m_einde = false;
    std::optional<Fout> m_fout;
};

// What a line reader keeps of its input: the blocks, the text taken in from
// them (Buffer: bytes, or the characters they stand for) and where the next
// line starts in it. A failure empties it, so no line follows the failure.
template<typename Buffer> class Regelbuffer
{
public:
    const std::optional<Fout> &fout() const { return m_blokken.fout(); }

protected:
    Regelbuffer(QIODevice &bron, Leesgrenzen grenzen)
        : m_blokken(bron, grenzen.maxBytes)
        , m_grenzen(grenzen)
    { }

    // Moves the unread rest to the front and adds the next block as maak
    // makes it text; false at the end of the text or after a failure.
    template<typename Maker> bool vul(const Maker &maak)
    {
        const std::optional<QByteArrayView> blok = m_blokken.volgend();
        if (!blok) {
            if (m_blokken.fout())
                faal(*m_blokken.fout());
            return false;
        }
        m_buffer.remove(0, m_positie);
        m_positie = 0;
        m_buffer.append(maak(*blok));
        return true;
    }

    void faal(const Fout &fout)
    {
        m_blokken.stop(fout);
        m_buffer.clear();
        m_positie = 0;
    }

    Blokbron m_blokken;
    Leesgrenzen m_grenzen;
    Buffer m_buffer;
    qsizetype m_positie = 0; // where the next line starts in m_buffer
};

// "8 MB", "64 kB": a bound as the user reads it.
QString Grootte(qint64 bytes);
