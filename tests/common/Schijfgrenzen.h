// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Overslaan.h"

#include <QString>
#include <QTemporaryDir>

// Two ways to make writing fail for real, below Qt, where a full disk fails.

// While it lives, no file of this process may grow beyond grens bytes: a
// write past it fails with EFBIG, as the kernel enforces it for any user.
// Windows has no such limit: a test that needs one starts with
// ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens).
class Bestandsgrens
{
public:
    explicit Bestandsgrens(qint64 grens);
    ~Bestandsgrens();
    Bestandsgrens(const Bestandsgrens &) = delete;
    Bestandsgrens &operator=(const Bestandsgrens &) = delete;

private:
    qint64 m_oud;
    void (*m_oudeAfhandeling)(int);
};

// A small RAM disk of its own (tmpfs), so that a write fails with ENOSPC as on a
// full disk, and a move from another disk onto it fails as well. It is mounted
// on a folder of its own, or on map (which must exist) to stand in for a USB
// stick mounted there; read-only, nothing can be made on it. Mounting needs root; without it, or where tmpfs is not
// at hand, the disk is not there and reden() says why, for a visible QSKIP.
class Kleineschijf
{
public:
    explicit Kleineschijf(qint64 bytes, const QString &map = {}, bool alleenLezen = false);
    ~Kleineschijf();
    Kleineschijf(const Kleineschijf &) = delete;
    Kleineschijf &operator=(const Kleineschijf &) = delete;

    bool aanwezig() const { return m_aanwezig; }
    const QString &reden() const { return m_reden; }
    const QString &pad() const { return m_pad; }
    // Fills the disk until vrij bytes are left; a failure is the test's.
    void vulTot(qint64 vrij);
    // Makes the disk read-only from now on, with what was put on it: a stick
    // whose write protection is switched on.
    void maakAlleenLezen();

private:
    QTemporaryDir m_eigen;
    QString m_pad;
    bool m_aanwezig = false;
    QString m_reden;
};

// Holds the file pad open as a program such as a spreadsheet does on Windows:
// reading allowed to others, but no writing, renaming or deleting, so that
// replacing it fails for real. Other systems have no such sharing modes: there
// the file is not held and reden() says why, for a visible QSKIP.
class Vastgehouden
{
public:
    explicit Vastgehouden(const QString &pad);
    ~Vastgehouden();
    Vastgehouden(const Vastgehouden &) = delete;
    Vastgehouden &operator=(const Vastgehouden &) = delete;

    bool aanwezig() const { return m_handvat != nullptr; }
    const QString &reden() const { return m_reden; }

private:
    void *m_handvat = nullptr;
    QString m_reden;
};
