// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "Vertaling.h"
#include "Voorgrond.h"
#include "stappen/Opdrachtregel.h"
#include "stappen/Startstap.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

QStringList Argumenten(int argc, char *argv[])
{
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten.append(QString::fromLocal8Bit(argv[i]));
    return argumenten;
}

// At once: Windows' C library holds back what goes to a pipe, also on stderr,
// and a box may follow that waits for the director.
void Schrijf(const QString &tekst, FILE *naar)
{
    std::fputs(tekst.toLocal8Bit().constData(), naar);
    std::fflush(naar);
}

// A window program on Windows has no console of its own: --help and
// --version write to the console of the command prompt that started it, or to
// wherever its output was sent.
void KoppelConsole()
{
#if defined(Q_OS_WIN)
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

// Prints what the command line asked for; true when the program ends there.
bool BeantwoordOpdrachtregel(const Opdrachtregel &opdracht)
{
    if (!opdracht.stoppen)
        return false;
    KoppelConsole();
    Schrijf(opdracht.uitvoer, opdracht.afsluitcode == 0 ? stdout : stderr);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(Q_OS_WIN)
    // Libraries loaded later (libcurl at the first download, Qt's plugins) are
    // never looked for in the working folder, where a stranger's file may stand.
    SetDllDirectoryW(L"");
#endif
    // --help and --version answer without a screen, e.g. over ssh.
    if (const Opdrachtregel vooraf = LeesOpdrachtregel(Argumenten(argc, argv), true); BeantwoordOpdrachtregel(vooraf))
        return vooraf.afsluitcode;
    QApplication app(argc, argv);
    const Opdrachtregel rest = LeesOpdrachtregel(QCoreApplication::arguments(), false);
    if (BeantwoordOpdrachtregel(rest))
        return rest.afsluitcode;
    Schrijf(rest.genegeerd, stderr);
    LaadQtVertaling(app);
    // Wayland shows the icon of the menu entry with this name, not the one above.
    QApplication::setDesktopFileName(QStringLiteral("org.example.ratingrapportage"));
    // The working folders live below the folder the program is started in (the
    // portable edition's: beside the program), and one program at a time works in them.
    const Stapuitkomst<Opstart> start =
        OpenWerkplaats(QCoreApplication::applicationDirPath(), QDir::currentPath(),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const Opstart &opstart = start.waarde.value(); // the start always says where it stands
    if (!opstart.slot) {
        // No window to show them in yet: each box on its own, and on standard error.
        for (const Melding &melding : start.meldingen) {
            Schrijf(melding.tekst + u'\n', stderr);
            if (melding.fout)
                Schermdialogen().foutmelding(melding.tekst, melding.toelichting);
            else
                Schermdialogen().melding(melding.tekst, melding.toelichting);
        }
        // The window the director looks for, once the box is closed.
        BrengVensterNaarVoren(opstart.houder);
        return 1;
    }
    const QString &map = opstart.map;
    TForm1 Form1(map, opstart.instellingenbestand);
    Form1.BewaakWerkmapMet(opstart.slot.get());
    Form1.MeldBijStart(start.meldingen);
    // What the start put right is said again by the next start until shown.
    QObject::connect(&Form1, &TForm1::startGemeld, [&map] { StartGemeld(map); });
    Form1.show();
    // After what the start has to say, which the first show has put in line.
    if (!rest.bestanden.isEmpty())
        QTimer::singleShot(0, &Form1, [&Form1, &rest] { Form1.OpenBestanden(rest.bestanden); });
    // Once the window is up: reading the icon loads the image plugins, which
    // the first sight of the window need not wait for.
    QTimer::singleShot(
        0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.example.ratingrapportage.png"))); });
    return app.exec();
}
