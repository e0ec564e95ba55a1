// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bereikfout.h"

#include <array>

// A fixed-size table indexed laag..hoog, as the program's tables are declared.
// Every access is checked; a bad index raises Bereikfout before anything is touched.
template<typename T, int laag, int hoog> class Tabel
{
public:
    explicit Tabel(const char *naam)
        : m_naam(naam)
    { }

    T &operator[](int index)
    {
        ControleerIndex(m_naam, index, laag, hoog);
        return m_elementen[index - laag];
    }
    const T &operator[](int index) const
    {
        ControleerIndex(m_naam, index, laag, hoog);
        return m_elementen[index - laag];
    }

    bool operator==(const Tabel &ander) const { return m_elementen == ander.m_elementen; }

    static constexpr int Laag = laag;
    static constexpr int Hoog = hoog;

private:
    const char *m_naam;
    std::array<T, hoog - laag + 1> m_elementen{};
};
