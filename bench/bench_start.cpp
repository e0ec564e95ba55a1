// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the program takes from its start to its first window on the
// screen, beside an empty Qt Widgets window of the same size, in interleaved
// pairs so that both meet the same machine. "On the screen" is the moment the
// X server maps the window. Run by bench/start.sh, which gives it an X server
// of its own; arguments: the program, the empty window, and the number of pairs.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Starts programma in map and waits until a window of it is mapped; seconds.
double Starttijd(Display *scherm, const QString &programma, const QString &map)
{
    while (XPending(scherm) > 0) { // what earlier runs left behind
        XEvent oud;
        XNextEvent(scherm, &oud);
    }
    QProcess proces;
    proces.setWorkingDirectory(map);
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer klok;
    klok.start();
    proces.start(programma, {});
    double tijd = -1;
    while (tijd < 0 && klok.elapsed() < 20000) {
        XEvent gebeurtenis;
        XNextEvent(scherm, &gebeurtenis);
        if (gebeurtenis.type == MapNotify)
            tijd = double(klok.nsecsElapsed()) / 1e9;
    }
    proces.kill();
    proces.waitForFinished();
    return tijd;
}

double Mediaan(std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "gebruik: %s <programma> <leeg venster> [paren]\n", argv[0]);
        return 2;
    }
    Display *scherm = XOpenDisplay(nullptr);
    if (!scherm) {
        std::fprintf(stderr, "geen X-server (DISPLAY)\n");
        return 2;
    }
    XSelectInput(scherm, DefaultRootWindow(scherm), SubstructureNotifyMask);
    const int paren = argc > 3 ? std::atoi(argv[3]) : 15;
    const QTemporaryDir map; // the program makes its working folders here
    std::vector<double> programma, leeg;
    for (int i = 0; i < paren; ++i) {
        programma.push_back(Starttijd(scherm, QString::fromLocal8Bit(argv[1]), map.path()));
        leeg.push_back(Starttijd(scherm, QString::fromLocal8Bit(argv[2]), map.path()));
    }
    const double p = Mediaan(programma), l = Mediaan(leeg);
    std::printf("programma    %.3f s (mediaan van %d)\nleeg venster %.3f s\nverhouding   %.2f\n", p, paren, l, p / l);
    XCloseDisplay(scherm);
    return 0;
}
