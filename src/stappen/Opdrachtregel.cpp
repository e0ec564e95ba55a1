// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opdrachtregel.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

namespace {

QString Hulptekst(const QString &programma)
{
    return QStringLiteral("Gebruik: %1 [opties] [ratinglijst]\n"
                          "\n"
                          "Maakt de ratingrapportage van een schaaktoernooi uit de webpagina's met de\n"
                          "uitslagen en de ratinglijst van de KNSB. Het programma houdt zijn werkmappen\n"
                          "LIJSTEN en DATA in de map waarin het gestart wordt.\n"
                          "\n"
                          "Een argument wordt genomen zodra het venster open is, zoals een bestand dat\n"
                          "op het venster gesleept wordt: een map met webpagina's wordt gekozen (stap 4),\n"
                          "een ZIP met webpagina's uitgepakt (stap 3), een ratinglijst (ZIP of CSV)\n"
                          "ingelezen.\n"
                          "\n"
                          "Opties:\n"
                          "  -h, --help     Toont deze hulp en stopt.\n"
                          "  -v, --version  Toont het versienummer en stopt.\n"
                          "\n"
                          "De standaardopties van Qt, zoals -platform en -style, gelden ook.\n")
        .arg(programma);
}

// --help and --version: print uitvoer and end, successfully.
Opdrachtregel Stoppen(const QString &uitvoer)
{
    // The exit code keeps its default of 0, which sends uitvoer to standard output.
    Opdrachtregel opdracht;
    opdracht.stoppen = true;
    opdracht.uitvoer = uitvoer;
    return opdracht;
}

} // namespace

Opdrachtregel LeesOpdrachtregel(const QStringList &argumenten, bool qtOptiesToegestaan)
{
    // The name as typed may hold a path, of which only the last part is shown. An empty argument
    // list falls back to a fixed name.
    const QString programma = QFileInfo(argumenten.value(0, QStringLiteral("ratingrapportage"))).fileName();
    QCommandLineParser lezer;
    // Qt's options are single-dash words ("-reverse"), not bundles of letters that would hold a "v".
    lezer.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hulp({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versie({QStringLiteral("v"), QStringLiteral("version")}, {});
    lezer.addOption(hulp);
    lezer.addOption(versie);
    // parse() only reports an unknown option, where process() would print a message and end the
    // program itself. Options it does know are still set after such an error, so "-platform x
    // --help" shows the help. When both are given, help wins over version.
    const bool gelezen = lezer.parse(argumenten);
    if (lezer.isSet(hulp))
        return Stoppen(Hulptekst(programma));
    if (lezer.isSet(versie))
        return Stoppen(QStringLiteral("DORVAK-RATINGRAPPORTAGE " RR_VERSIE "\n"));
    // On this first reading Qt's own options are still present and would count as unknown, so
    // neither the result of parse() nor the file arguments are looked at. They are picked up by
    // the later call with qtOptiesToegestaan false.
    if (qtOptiesToegestaan)
        return {};
    // Started with a file, as a desktop opens one with the program or drops it on its icon.
    Opdrachtregel opdracht;
    QStringList genegeerd;
    if (!gelezen) {
        // The parser gives the names without their dashes; they are put back by length, "x" as
        // "-x" and "foo" as "--foo".
        for (const QString &onbekend : lezer.unknownOptionNames())
            genegeerd.append(
                QStringLiteral("onbekende optie %1%2 genegeerd").arg(onbekend.size() == 1 ? u"-" : u"--", onbekend));
    }
    for (const QString &argument : lezer.positionalArguments()) {
        const QString pad =
            argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive) ? QUrl(argument).toLocalFile() : argument;
        const QFileInfo bestand(pad);
        // The path is made absolute now, against the current folder, so that it still names the
        // same file when it is opened later. Something that does not exist is neither file nor
        // folder and is named as ignored.
        if (!pad.isEmpty() && (bestand.isFile() || bestand.isDir()))
            opdracht.bestanden.append(bestand.absoluteFilePath());
        else
            genegeerd.append(QStringLiteral("%1 is geen bestand of map en is genegeerd").arg(argument));
    }
    // Both values go into one arg() call, so a "%1" within a file name is not taken for a place to
    // fill in. Each line ends in a newline, ready to print.
    for (const QString &regel : std::as_const(genegeerd))
        opdracht.genegeerd += QStringLiteral("%1: %2\n").arg(programma, regel);
    return opdracht;
}
