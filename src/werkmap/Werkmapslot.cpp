// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Werkmapslot.h"

#include "Herstel.h"
#include "Werkmappen.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Tijdelijkregister.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Written by NeemWerkmapIn and read by HouderVanWerkmap, both through this one path. It is a file
// apart from the lock file, so that a second start can read it without touching the lock.
QString Houderpad(const QString &programDir)
{
    return programDir + QStringLiteral("/.ratingrapportage.proces");
}

QString Onbewaaktzin(const QString &map, const QString &reden)
{
    return QStringLiteral("De map %1 is niet beveiligd tegen een tweede DORVAK-RATINGRAPPORTAGE: %2.")
        .arg(Padtekst(map), reden);
}

// The box that names the folders a second program is not kept out of.
Melding Onbewaaktbox(const QString &kop, const QStringList &zinnen)
{
    return {kop,
            zinnen.join(u'\n') + QStringLiteral("\nOpen het programma daarom niet tweemaal tegelijk in deze map.")};
}

} // namespace

QString Werkmapslotpad(const QString &map)
{
    return map + QStringLiteral("/.ratingrapportage.lock");
}

Resultaat<QStringList> Werkmapslot::herneem()
{
    QStringList nieuw;
    for (Slot &s : m_sloten) {
        // A lock whose file still lies at its path needs nothing. A folder given up earlier is
        // passed over, so its sentence is not said again at every step.
        if (s.opgegeven || s.slot->ligtOpZijnPad())
            continue;
        Resultaat<Bestandsslot::Poging> opnieuw = Bestandsslot::Neem(Werkmapslotpad(s.map));
        if (!opnieuw) {
            s.opgegeven = true;
            nieuw.append(Onbewaaktzin(s.map, opnieuw.reden()));
        } else if (opnieuw->bezet()) {
            // opgegeven stays false and the old lock stays in s, so a later call tries this folder
            // again and goes on once the other program has let it go.
            return Mislukt(QStringLiteral("DORVAK-RATINGRAPPORTAGE is intussen ook geopend in de map %1; het "
                                          "vergrendelbestand daar was verwijderd of vervangen")
                               .arg(Padtekst(s.map)));
        } else {
            // The new lock is held before this assignment destroys the old one.
            s.slot = std::move(opnieuw->slot);
        }
    }
    m_onbewaakt += nieuw;
    return nieuw;
}

Resultaat<std::unique_ptr<Werkmapslot>> NeemWerkmapIn(const QString &programDir)
{
    auto slot = std::make_unique<Werkmapslot>();
    Resultaat<Bestandsslot::Poging> programmaslot = Bestandsslot::Neem(Werkmapslotpad(programDir));
    if (!programmaslot) {
        // Without this lock the start goes on, but m_programmamap stays false, so OpenWerkmap
        // clears nothing away: another program might be at work here unseen.
        slot->m_onbewaakt.append(Onbewaaktzin(programDir, programmaslot.reden()));
    } else if (programmaslot->bezet()) {
        // This returns before the process number is written and before any folder is made, so the
        // running program's record stays as it was.
        return Mislukt(QStringLiteral("DORVAK-RATINGRAPPORTAGE is al geopend in deze map"));
    } else {
        slot->m_programmamap = true;
        slot->m_sloten.push_back({programDir, std::move(programmaslot->slot)});
        // A second start then knows whose window to bring to the front.
        static_cast<void>(
            SchrijfAtomisch(Houderpad(programDir), QByteArray::number(QCoreApplication::applicationPid())));
    }
    // Made now, before anything else can reach them, so that they are locked
    // from their first moment; one that cannot be made, the start names.
    static_cast<void>(MaakWerkmappen(programDir));

    // Each real folder once: two locks of one process on one file shut each other out.
    QStringList genomen{QFileInfo(programDir).canonicalFilePath()};
    // A program in another folder may reach the same DATA or LIJSTEN through a link.
    for (const QString &werkmap : {DataMap(programDir), LijstenMap(programDir)}) {
        // Looked up after MaakWerkmappen, so that folders made just now have a real path too.
        const QFileInfo info(werkmap);
        const QString echt = info.canonicalFilePath();
        // genomen starts with the program's folder, even when that could not be locked. A DATA
        // that links to it, or to the real LIJSTEN, is therefore neither locked nor reported a
        // second time. A path that is missing or is no folder has nothing to lock.
        if (echt.isEmpty() || !info.isDir() || genomen.contains(echt))
            continue;
        genomen.append(echt);
        Resultaat<Bestandsslot::Poging> werkslot = Bestandsslot::Neem(Werkmapslotpad(echt));
        if (!werkslot) {
            slot->m_onbewaakt.append(Onbewaaktzin(echt, werkslot.reden()));
        } else if (werkslot->bezet()) {
            // Returning here destroys slot, and with it the locks taken so far, so a refused start
            // keeps no folder occupied.
            return Mislukt(QStringLiteral("DORVAK-RATINGRAPPORTAGE is al geopend in een andere map die de map %1 "
                                          "ook gebruikt")
                               .arg(Padtekst(echt)));
        } else {
            slot->m_sloten.push_back({echt, std::move(werkslot->slot)});
        }
    }
    return slot;
}

qint64 HouderVanWerkmap(const QString &programDir)
{
    // A process number fits easily in 64 bytes. Text that is no number gives 0, just as an
    // unreadable file does: "1234" with a line end becomes 1234, "abc" becomes 0.
    const Resultaat<QByteArray> tekst = LeesInvoerbestand(Houderpad(programDir), 64);
    return tekst ? tekst->trimmed().toLongLong() : 0;
}

Meldingen Onbewaaktmeldingen(const Werkmapslot &slot)
{
    if (slot.onbewaakt().isEmpty())
        return {};
    return {Onbewaaktbox(QStringLiteral("Deze map is niet beveiligd tegen een tweede DORVAK-RATINGRAPPORTAGE"),
                         slot.onbewaakt())};
}

Meldingen BewaakWerkmap(Werkmapslot &slot)
{
    const Resultaat<QStringList> herneem = slot.herneem();
    // The true at the end marks the box as an error, by which the caller knows that the step must
    // not go on.
    if (!herneem)
        return {{QStringLiteral("Deze stap is niet uitgevoerd"),
                 Zin(herneem.reden())
                     + QStringLiteral("\nSluit een van beide vensters: twee tegelijk in een map vervangen elkaars "
                                      "lijsten en pagina's."),
                 true}};
    // Empty when every lock still stands or was renewed, and also when the only unguarded folders
    // were reported before.
    if (herneem->isEmpty())
        return {};
    return {Onbewaaktbox(QStringLiteral("Deze map is niet meer beveiligd tegen een tweede DORVAK-RATINGRAPPORTAGE"),
                         *herneem)};
}

Stapuitkomst<std::unique_ptr<Werkmapslot>> OpenWerkmap(const QString &programDir)
{
    Resultaat<std::unique_ptr<Werkmapslot>> slot = NeemWerkmapIn(programDir);
    // An empty pointer with one error box: the caller has no lock and must not open the window on
    // this folder.
    if (!slot)
        return {{}, {{Zin(slot.reden()), {}, true}}};
    // Gathered before the repair, so that the boxes about unguarded folders come first.
    Meldingen meldingen = Onbewaaktmeldingen(**slot);
    // Only with the folder held: another program's work would look interrupted.
    if ((*slot)->houdtProgrammamap()) {
        // The repair comes before the register is set: it works from the record an earlier run
        // left at this same path, which from the next line on serves this run.
        meldingen += HerstelWerkmappen(programDir);
        ZetTijdelijkregister(Tijdelijkregisterpad(programDir));
    }
    return {std::move(*slot), meldingen};
}
