#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <ctime>

// One member of a test archive. A link member holds its target as data, the
// way Unix zip tools store one.
struct Testlid
{
    enum Soort { Ingepakt, Opgeslagen, Map, Koppeling };

    QString naam;
    QByteArray inhoud;
    Soort soort = Ingepakt;
    std::time_t tijd = 0; // modification time; 0 leaves libzip's own
};

// The bytes of a ZIP archive holding leden in this order. libzip takes any
// member name, "../x" and "/x" included, which is what the tests need.
QByteArray Zipbytes(const QList<Testlid> &leden);

// Everything below map, by path relative to it: a file with its bytes, a
// folder with a trailing "/" and no bytes, a link as "-> " and its target.
// Links are not followed.
using Mapinhoud = QMap<QString, QByteArray>;
Mapinhoud InhoudVan(const QString &map);

// The bytes of the file at pad; empty when it cannot be read.
QByteArray InhoudVanBestand(const QString &pad);

// So that QCOMPARE shows both sides of a failing folder comparison.
char *toString(const Mapinhoud &inhoud);

// Makes the files and folders of inhoud below map (keys as InhoudVan gives them).
bool Maak(const QString &map, const Mapinhoud &inhoud);
