// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program in the same folder, for tst_werkmapslot: takes the folder
// given as its argument, says "genomen" and holds it until its input closes,
// or says why not ("bezet: " and the reason) and ends with 1.

#include "werkmap/Werkmapslot.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // lines end in "\n" there too
#endif
    const auto slot = NeemWerkmapIn(app.arguments().at(1));
    if (!slot) {
        std::printf("bezet: %s\n", qPrintable(slot.reden()));
        return 1;
    }
    std::printf("genomen\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
