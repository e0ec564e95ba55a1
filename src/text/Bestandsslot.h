// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QString>

#include <cstdint>
#include <memory>

// An advisory lock on an open file, which the system drops the moment the
// process ends, however it ends: a lock is held only by a running program,
// and nothing in the file's content counts (a kill while it is written
// leaves it empty). The file stays when the lock goes: removing it would let
// a program that opened it just before lock a file no other program sees.
class Bestandsslot
{
public:
    // What an attempt to lock got: the lock, or none because another running
    // program holds it.
    struct Poging
    {
        std::unique_ptr<Bestandsslot> slot; // empty when bezet
        bool bezet() const { return !slot; }
    };

    // Locks the file at pad, made when missing, without waiting. Fails with why
    // when there can be no lock here: no such folder, no write permission, no
    // locks on this disk, or a pad that is not a regular file (a link, dangling
    // or not, a folder, a FIFO or a device), which it never opens.
    static Resultaat<Poging> Neem(const QString &pad);

    // Whether the file locked is still the one at its path: a lock file that
    // was deleted or replaced (by hand, by an archive unpacked over it) no
    // longer keeps a second program out, for that one locks the new file.
    bool ligtOpZijnPad() const;

    ~Bestandsslot();
    Bestandsslot(const Bestandsslot &) = delete;
    Bestandsslot &operator=(const Bestandsslot &) = delete;

private:
    Bestandsslot(std::intptr_t greep, const QString &pad)
        : m_greep(greep)
        , m_pad(pad)
    { }
    std::intptr_t m_greep; // the open file: a descriptor, or a Windows HANDLE
    QString m_pad;
};
