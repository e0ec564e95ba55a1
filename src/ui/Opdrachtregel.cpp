// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opdrachtregel.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// Turns the program's arguments into an Opdrachtregel: a text to print with an exit code, or a
// default one that lets the program start. Help is tested first, then the version, and only then
// mistakes, so --help beside an unknown option still prints the help with code 0.
QString Hulptekst(const QString &programma)
{
    return QStringLiteral("Gebruik: %1 [opties]\n"
                          "\n"
                          "Maakt de ratingrapportage van een schaaktoernooi uit de webpagina's met de\n"
                          "uitslagen en de ratinglijst van de KNSB. Het programma houdt zijn werkmappen\n"
                          "LIJSTEN en DATA in de map waarin het gestart wordt.\n"
                          "\n"
                          "Opties:\n"
                          "  -h, --help     Toont deze hulp en stopt.\n"
                          "  -v, --version  Toont het versienummer en stopt.\n"
                          "\n"
                          "De standaardopties van Qt, zoals -platform en -style, gelden ook.\n")
        .arg(programma);
}

} // namespace

Opdrachtregel LeesOpdrachtregel(const QStringList &argumenten, bool qtOptiesToegestaan)
{
    // Only the file name goes into the messages, without its directory; an empty argument list
    // falls back on the fixed name.
    const QString programma = QFileInfo(argumenten.value(0, QStringLiteral("ratingrapportage"))).fileName();
    QCommandLineParser lezer;
    // Qt's options are single-dash words ("-reverse"), not bundles of letters that would hold a "v".
    lezer.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hulp({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versie({QStringLiteral("v"), QStringLiteral("version")}, {});
    lezer.addOption(hulp);
    lezer.addOption(versie);
    // parse() only reports failure, where process() would print its own message and end the
    // program.
    const bool gelezen = lezer.parse(argumenten);
    if (lezer.isSet(hulp))
        return {true, 0, Hulptekst(programma)};
    if (lezer.isSet(versie))
        return {true, 0, QStringLiteral("DORVAK-RATINGRAPPORTAGE " RR_VERSIE "\n")};
    if (!qtOptiesToegestaan && (!gelezen || !lezer.positionalArguments().isEmpty())) {
        const QString onbekend = lezer.unknownOptionNames().value(0);
        // An unknown option is named before a stray argument, with one dash for a single letter
        // and two for a longer name.
        const QString fout = !onbekend.isEmpty()
            ? QStringLiteral("onbekende optie: %1%2").arg(onbekend.size() == 1 ? u"-" : u"--", onbekend)
            : QStringLiteral("onverwacht argument: %1").arg(lezer.positionalArguments().value(0));
        // One arg() call with both values fills each %1 and leaves a percent sign in the user's
        // argument alone.
        return {true, 2, QStringLiteral("%1: %2\nZie %1 --help.\n").arg(programma, fout)};
    }
    return {};
}
