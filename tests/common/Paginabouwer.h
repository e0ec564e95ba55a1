// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Pages as the pairing program writes them, line by line, in Windows-1252.
namespace Pagina {

// The line that holds the round's date: "... gespeeld op 12-03-2024</b> ...".
QByteArray Datumregel(const QByteArray &datum);
// The table's header line, with "Witspeler".
QByteArray Kopregel();
// The line that ends the games: "Niet gespeeld".
QByteArray Eindregel();
// One game: a link to white, a link to black, the result in a centred cell.
QByteArray Spelregel(const QByteArray &wit, const QByteArray &zwart, const QByteArray &uitslag);
// A whole results page around these game lines.
QByteArray Uitslagen(const QByteArray &spelregels, const QByteArray &datum = "12-03-2024");
// A menu page with the tournament's name in bold on its own line.
QByteArray Menu(const QByteArray &naam);

} // namespace Pagina
