#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The pages and lists are 8-bit Windows-1252 text, one character per byte, no
// byte-order mark. A line ends at LF or CR LF; a lone CR is dropped; 0x1A ends the text.
class AnsiRegellezer
{
public:
    explicit AnsiRegellezer(QIODevice &bron);

    // True when no character is left before the end of the text.
    bool Eof();
    // The next line without its line end; empty at the end of the text.
    QString LeesRegel();
    // True when the device reported a read error.
    bool Leesfout() const { return m_leesfout; }

private:
    bool vulBuffer();

    QIODevice &m_bron;
    QByteArray m_buffer;
    qsizetype m_positie = 0;
    bool m_einde = false;
    bool m_leesfout = false;
};

// Windows-1252 bytes of tekst. A character outside the code page becomes '?',
// never the control byte 0x1A that would end the file for the readers.
QByteArray NaarAnsi(const QString &tekst);

// Windows-1252 bytes as text, one character per byte.
QString VanAnsi(const QByteArray &bytes);
