#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QTextDecoder;

// The pages and lists are 8-bit Windows-1252 text, one character per byte, no
// byte-order mark. A line ends at LF or CR LF; a lone CR is dropped; 0x1A ends the text.
class AnsiRegellezer
{
public:
    explicit AnsiRegellezer(QIODevice &bron);
    ~AnsiRegellezer();

    // True when no character is left before the end of the text.
    bool Eof();
    // The next line without its line end; empty at the end of the text.
    QString LeesRegel();
    // True when the device reported a read error.
    bool Leesfout() const { return m_leesfout; }

private:
    bool vulBuffer();

    QIODevice &m_bron;
    // Whole blocks are decoded at once, by one decoder: the code page has one
    // character per byte, so line ends and positions are the same after decoding.
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_buffer;
    qsizetype m_positie = 0;
    bool m_einde = false;
    bool m_leesfout = false;
};

// Windows-1252 bytes of tekst. A character outside the code page becomes '?',
// never the control byte 0x1A that would end the file for the readers.
QByteArray NaarAnsi(const QString &tekst);

// Windows-1252 bytes as text, one character per byte.
QString VanAnsi(const QByteArray &bytes);
