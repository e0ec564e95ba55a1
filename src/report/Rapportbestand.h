#pragma once

#include <QString>

class QIODevice;

// Writes the report text as Windows-1252 with CR LF line ends ("\n" and
// "\r\n" in the text alike). False when the device takes fewer bytes.
bool SchrijfRapport(QIODevice &doel, const QString &tekst);

// Saves the text to pad atomically: an existing file stays whole unless the new
// one is complete. On failure returns false and sets fout to a text naming the
// path and the system's reason.
bool BewaarRapport(const QString &pad, const QString &tekst, QString &fout);
