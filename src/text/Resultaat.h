// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// Why something failed, in Dutch, in words a tournament director can act on:
// "de schijf is vol", "de server antwoordde 404 (niet gevonden) voor ...".
struct Fout
{
    QString reden;
    // Writing failed: a read-only folder, a full disk, a file in the way. What
    // was to be written may be sound, so a step heads it otherwise.
    bool bijSchrijven = false;
    // No failure: the director stopped the routine on the way (a progress
    // window's cancel), and it left everything as it was.
    bool afgebroken = false;

    bool operator==(const Fout &) const = default;
};

// What a core routine hands back: its value, or the reason it has none.
template<typename T> class [[nodiscard]] Resultaat
{
public:
    Resultaat(T waarde)
        : m_inhoud(std::move(waarde))
    { }
    Resultaat(Fout fout)
        : m_inhoud(std::move(fout))
    { }

    bool gelukt() const { return m_inhoud.index() == 0; }
    explicit operator bool() const { return gelukt(); }
    // Stopped by the director: no value, and no failure to tell of.
    bool afgebroken() const { return !gelukt() && fout().afgebroken; }

    T &waarde() { return std::get<0>(m_inhoud); }
    const T &waarde() const { return std::get<0>(m_inhoud); }
    T *operator->() { return &waarde(); }
    const T *operator->() const { return &waarde(); }
    T &operator*() { return waarde(); }
    const T &operator*() const { return waarde(); }

    const Fout &fout() const { return std::get<1>(m_inhoud); }
    // Empty after a success, so it can be shown whatever the outcome.
    QString reden() const { return gelukt() ? QString() : fout().reden; }

private:
    std::variant<T, Fout> m_inhoud;
};

// A routine that has nothing to hand back but its success.
template<> class [[nodiscard]] Resultaat<void>
{
public:
    Resultaat() = default;
    Resultaat(Fout fout)
        : m_fout(std::move(fout))
    { }

    bool gelukt() const { return !m_fout; }
    explicit operator bool() const { return gelukt(); }
    bool afgebroken() const { return m_fout && m_fout->afgebroken; }

    const Fout &fout() const { return *m_fout; }
    QString reden() const { return m_fout ? m_fout->reden : QString(); }

private:
    std::optional<Fout> m_fout;
};

inline Fout Mislukt(QString reden)
{
    return Fout{std::move(reden)};
}

// The end of a routine that the director stopped; reden says what was stopped
// ("het uitpakken is afgebroken"), for a step that words no cancel of its own.
inline Fout Afgebroken(QString reden)
{
    return Fout{std::move(reden), false, true};
}
