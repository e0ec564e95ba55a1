// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Codepagina1252.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QTextCodec>

#include <memory>
#endif

#ifdef Q_OS_WIN

namespace {
constexpr UINT Codepagina = 1252;
}

QString Decodeer1252(QByteArrayView bytes)
{
    // One UTF-16 unit per byte: the code page has no byte sequences.
    QString tekst(bytes.size(), Qt::Uninitialized);
    const int n = MultiByteToWideChar(Codepagina, 0, bytes.data(), int(bytes.size()),
                                      reinterpret_cast<wchar_t *>(tekst.data()), int(tekst.size()));
    tekst.truncate(n);
    return tekst;
}

QByteArray Codeer1252(QStringView tekst)
{
    // Windows writes a '?' for each half of a surrogate pair; one per character it is.
    QString zonderParen;
    zonderParen.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        if (!teken.isSurrogate()) {
            zonderParen.append(teken);
            continue;
        }
        if (teken.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
            ++i;
        zonderParen.append(u'?');
    }
    if (zonderParen.isEmpty())
        return {};
    // No best fit: 'Ł' is not an 'L', it is a character the code page lacks.
    const auto breed = reinterpret_cast<const wchar_t *>(zonderParen.constData());
    QByteArray bytes(zonderParen.size(), Qt::Uninitialized);
    const int n = WideCharToMultiByte(Codepagina, WC_NO_BEST_FIT_CHARS, breed, int(zonderParen.size()),
                                      bytes.data(), int(bytes.size()), "?", nullptr);
    bytes.truncate(n);
    return bytes;
}

#else

namespace {

QTextCodec &codec()
{
    // Core5Compat's codec: it writes '?' for characters outside the code page.
    static QTextCodec *const c = QTextCodec::codecForName("windows-1252");
    Q_ASSERT(c);
    return *c;
}

} // namespace

QString Decodeer1252(QByteArrayView bytes)
{
    // One decoder for every reader: opening one costs more than decoding a
    // results page, and the code page has one character per byte, so a
    // decoder carries nothing from one text to the next and may serve them all.
    thread_local const std::unique_ptr<QTextDecoder> decoder(codec().makeDecoder());
    return decoder->toUnicode(bytes.data(), int(bytes.size()));
}

QByteArray Codeer1252(QStringView tekst)
{
    return codec().fromUnicode(tekst);
}

#endif
