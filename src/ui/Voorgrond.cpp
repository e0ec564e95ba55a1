// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place with the systems' own calls for raising another program's window.

#include "Voorgrond.h"

#include <QString>

#include <iterator>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(RR_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

// Finds the window to raise by two tests together, the process number and this text in the title,
// and then asks the system to activate it. On Windows a callback walks the top-level windows and
// leaves its find in a small search record that the caller owns. On X11 the window manager's list
// of clients is read from the root window, and the request goes back there as a message. Both act
// on the first match and return silently without one. In other builds the function is empty, so
// main can call it without a condition.
constexpr QStringView Programmanaam = u"DORVAK-RATINGRAPPORTAGE";

} // namespace

#if defined(Q_OS_WIN)

namespace {

struct Zoektocht
{
    DWORD pid;
    // Still null after the walk means that no window matched.
    HWND venster = nullptr;
};

// EnumWindows goes on as long as this returns TRUE; FALSE ends the walk at the first match.
BOOL CALLBACK Bekijk(HWND venster, LPARAM gegevens)
{
    auto &zoek = *reinterpret_cast<Zoektocht *>(gegevens);
    DWORD eigenaar = 0;
    GetWindowThreadProcessId(venster, &eigenaar);
    wchar_t titel[256];
    // A title longer than 255 characters is cut to fit, so the name has to stand within that part.
    const int lengte = GetWindowTextW(venster, titel, int(std::size(titel)));
    // A window with an owner, such as a dialog, is passed over: the main window is the one to
    // raise.
    if (eigenaar != zoek.pid || !IsWindowVisible(venster) || GetWindow(venster, GW_OWNER) != nullptr
        || !QString::fromWCharArray(titel, lengte).contains(Programmanaam))
        return TRUE;
    zoek.venster = venster;
    return FALSE;
}

} // namespace

void BrengVensterNaarVoren(qint64 pid)
{
    if (pid <= 0)
        return;
    Zoektocht zoek{DWORD(pid)};
    EnumWindows(Bekijk, reinterpret_cast<LPARAM>(&zoek));
    if (!zoek.venster)
        return;
    // SetForegroundWindow does not unfold a minimised window, so that comes first.
    if (IsIconic(zoek.venster))
        ShowWindow(zoek.venster, SW_RESTORE);
    // Allowed: the program asking is the one the director just started, in front.
    SetForegroundWindow(zoek.venster);
}

#elif defined(RR_X11)

namespace {

// One window property of the given type, as raw items; empty when it is not there.
QByteArray Eigenschap(Display *scherm, Window venster, Atom naam, Atom soort)
{
    Atom gekregen = None;
    int formaat = 0;
    unsigned long aantal = 0;
    unsigned long rest = 0;
    unsigned char *gegevens = nullptr;
    // The length is counted in units of 32 bits: 1 << 16 of them is at most 262144 bytes.
    if (XGetWindowProperty(scherm, venster, naam, 0, 1 << 16, False, soort, &gekregen, &formaat, &aantal, &rest,
                           &gegevens)
            != Success
        || !gegevens)
        return {};
    // Xlib hands 32-bit items as longs.
    const qsizetype grootte = formaat == 32 ? qsizetype(sizeof(long)) : formaat / 8;
    // Copied, because Xlib's own buffer is freed on the next line.
    QByteArray inhoud(reinterpret_cast<const char *>(gegevens), qsizetype(aantal) * grootte);
    XFree(gegevens);
    return inhoud;
}

} // namespace

void BrengVensterNaarVoren(qint64 pid)
{
    Display *scherm = pid > 0 ? XOpenDisplay(nullptr) : nullptr;
    if (!scherm)
        return;
    const Window wortel = DefaultRootWindow(scherm);
    const Atom lijst = XInternAtom(scherm, "_NET_CLIENT_LIST", False);
    const Atom procesnummer = XInternAtom(scherm, "_NET_WM_PID", False);
    const Atom titel = XInternAtom(scherm, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(scherm, "UTF8_STRING", False);
    const Atom actief = XInternAtom(scherm, "_NET_ACTIVE_WINDOW", False);
    const QByteArray vensters = Eigenschap(scherm, wortel, lijst, XA_WINDOW);
    // Steps by long, not by 4 bytes: where a long is 8 bytes, 24 bytes hold three windows.
    for (qsizetype i = 0; i + qsizetype(sizeof(long)) <= vensters.size(); i += sizeof(long)) {
        const Window venster = Window(*reinterpret_cast<const long *>(vensters.constData() + i));
        const QByteArray nummer = Eigenschap(scherm, venster, procesnummer, XA_CARDINAL);
        // A window without a process number gives an empty array, so the size is tested before the
        // value is read.
        if (nummer.size() < qsizetype(sizeof(long)) || *reinterpret_cast<const long *>(nummer.constData()) != pid
            || !QString::fromUtf8(Eigenschap(scherm, venster, titel, utf8)).contains(Programmanaam))
            continue;
        XEvent vraag{};
        vraag.xclient.type = ClientMessage;
        vraag.xclient.window = venster;
        vraag.xclient.message_type = actief;
        vraag.xclient.format = 32;
        vraag.xclient.data.l[0] = 2; // asked for by the user, as a taskbar asks
        vraag.xclient.data.l[1] = CurrentTime;
        // The window manager listens on the root window with these masks; the window to raise is
        // named inside the message.
        XSendEvent(scherm, wortel, False, SubstructureRedirectMask | SubstructureNotifyMask, &vraag);
        break;
    }
    // Closing also sends what is still queued, so the message needs no separate flush.
    XCloseDisplay(scherm);
}

#else

void BrengVensterNaarVoren(qint64) { }

#endif
