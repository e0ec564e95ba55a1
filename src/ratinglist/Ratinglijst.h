#pragma once

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QIODevice;
struct Programmatoestand;

// The list file of a rating kind: 'K' "KLASSIEK.csv", 'R' "RAPID.csv",
// 'S' "SNEL.csv"; empty for any other kind.
QString RatinglijstBestandsnaam(QChar ratingsoort);

// The first eight ";"-separated fields of a list line. There is no quoting: a
// ";" always separates. Missing fields are empty; a ninth and later are dropped.
std::array<QString, 8> RatingregelVelden(const QString &regel);

struct Ratinggegevens
{
    QString ID;      // federation number, as it stands
    QString Rating;  // rating, blanks in front up to four characters
    QString GebJaar; // year of birth, as it stands

    bool operator==(const Ratinggegevens &) const = default;
};

// One pass over the list: for every name in namen, the values of the first line
// whose name field equals it exactly. Names not in the list are absent from the result.
QHash<QString, Ratinggegevens> ZoekSpelersInRatinglijst(QIODevice &lijst, const QSet<QString> &namen);

// Looks players 1..Nsp up in the list of toestand.Ratingsoort below LIJSTEN and
// fills ID, Rating and GebJaar of those found. Returns the names of the players
// not found, in player order; all of them when the list cannot be read.
QStringList ZoekBondsnrsEnratings(Programmatoestand &toestand, int Nsp);
