// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

// Which kind of list the file at pad seems to be, so that the window can ask
// before a rapid list is taken as the classical one: 'K', 'R' or 'S', or a
// null QChar when the names do not tell. A ZIP archive (known by its first
// bytes) is judged by the list files at its top level ("SNEL.csv", in any
// letter case) when they are of one kind; otherwise, and for any other file,
// by its own file name when that holds one of KLASSIEK, RAPID and SNEL (in
// any letter case) and no other. Only a regular file is opened.
QChar VermoedeRatingsoort(const QString &pad);

// Whether the file at pad is a ZIP archive of web pages rather than a list:
// it holds pages (".htm" or ".html", in any letter case, at any level) and no
// list file at its top. Only a regular file is opened.
bool IsWebpaginazip(const QString &pad);
