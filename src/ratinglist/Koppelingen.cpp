// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Koppelingen.h"

#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Bytesregellezer.h"
#include "text/Tekst.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

using Regelnemer = std::function<void(const QByteArray &ruw)>;

// One parsed link line. Ontleed fills it for both the reading and the saving side, so a line that
// counts as a link for LeesKoppelingen is also the one BewaarKoppelingen recognises by its naam.
struct Koppelregel
{
    QString naam;
    // Empty when nothing but blanks follows the last ";", which is a valid link meaning no list
    // line.
    QString nummer;
};

// Serves both the raw bytes of a line and a QString. Only the ASCII digits pass, and an empty text
// fails, so callers that accept an empty number test for it first.
template<typename Tekst> bool IsNummer(const Tekst &tekst)
{
    return !tekst.isEmpty()
        && std::all_of(tekst.begin(), tekst.end(), [](auto teken) { return teken >= u'0' && teken <= u'9'; });
}

// A link line, or why the line is none; nothing for a comment or an empty line.
// The line is looked at as bytes: ";" and the digits are the same in UTF-8,
// and only a link's own name and number become text.
std::optional<Resultaat<Koppelregel>> Ontleed(QByteArrayView ruw)
{
    // Only one trailing CR is dropped, so files with LF and with CRLF line ends parse alike.
    QByteArrayView regel = ruw.endsWith('\r') ? ruw.chopped(1) : ruw;
    // An editor may have put a byte-order mark before the first line.
    if (regel.startsWith("\xEF\xBB\xBF"))
        regel = regel.sliced(3);
    // Comes after the byte-order mark is cut, or a comment on the first line would not be seen. A
    // "#" behind leading blanks does not make a comment; such a line is judged as a link.
    if (regel.trimmed().isEmpty() || regel.startsWith('#'))
        return std::nullopt;
    // Must precede fromUtf8, which would turn invalid bytes into replacement characters and so
    // yield a different name.
    if (!regel.isValidUtf8())
        return Mislukt(QStringLiteral("geen UTF-8-tekst"));
    // "Jan;Piet;123" splits into the name "Jan;Piet" and the number "123". A result of -1 means no
    // ";", 0 an empty name; both are refused.
    const qsizetype puntkomma = regel.lastIndexOf(';');
    if (puntkomma <= 0)
        return Mislukt(QStringLiteral("geen naam, \";\" en relatienummer"));
    // Only the number is trimmed. Blanks around the name stay part of it, so "Jan ;12" is a link
    // for "Jan " and not for "Jan".
    const QByteArrayView nummer = regel.sliced(puntkomma + 1).trimmed();
    if (!nummer.isEmpty() && !IsNummer(nummer))
        return Mislukt(QStringLiteral("\"%1\" is geen relatienummer").arg(Ingekort(QString::fromUtf8(nummer))));
    return Koppelregel{QString::fromUtf8(regel.first(puntkomma)), QString::fromLatin1(nummer)};
}

QByteArray Koppelregeltekst(const QString &naam, const QString &nummer)
{
    return (naam + u';' + nummer).toUtf8() + "\r\n";
}

// Hands every line of bron, as it stands, to neem.
Resultaat<void> LeesRegels(QIODevice &bron, const Regelnemer &neem)
{
    Bytesregellezer lezer(bron, Koppelinggrenzen);
    while (const std::optional<QByteArray> regel = lezer.leesRegel())
        neem(*regel);
    // leesRegel gives nothing both at the end and on a failure, so only this test tells them
    // apart. By then neem has already had the lines before the failure.
    if (lezer.fout())
        return *lezer.fout();
    return {};
}

// The same for the file at pad; nothing to hand when there is no file yet.
Resultaat<void> LeesRegels(const QString &pad, const Regelnemer &neem)
{
    // exists() follows a link, so it is false for one whose target is gone. Such a link goes on to
    // be opened instead of passing for a file that is not there yet.
    if (!QFileInfo::exists(pad) && !QFileInfo(pad).isSymLink())
        return {};
    const auto bestand = OpenInvoerbestand(pad, Koppelinggrenzen.maxBytes);
    if (!bestand)
        return bestand.fout();
    if (const Resultaat<void> gelezen = LeesRegels(**bestand, neem); !gelezen)
        return Mislukt(QStringLiteral("%1 kan niet worden gelezen: %2").arg(Padtekst(pad), gelezen.reden()));
    return {};
}

// Takes the lines of a links file, one by one, into koppelingen.
Regelnemer Verzamelaar(Koppelingen &koppelingen, const std::optional<QSet<QString>> &alleenVoor)
{
    // Holds references to both arguments, which must outlive the returned function. The counter
    // lives in the function itself and starts at 0 for each reading.
    return [&koppelingen, &alleenVoor, regelnummer = qsizetype(0)](const QByteArray &ruw) mutable {
        // Counts comments and empty lines too, so the number reported is the line's place in the
        // file.
        ++regelnummer;
        const std::optional<Resultaat<Koppelregel>> regel = Ontleed(ruw);
        if (!regel)
            return;
        if (!*regel) {
            // The count goes on after the texts stop: 250 bad lines give aantalSlecht 250 and 100
            // entries in slecht.
            if (++koppelingen.aantalSlecht <= MaxGenoemdeSlechteRegels)
                koppelingen.slecht.append(QStringLiteral("regel %1: %2").arg(regelnummer).arg(regel->reden()));
            return;
        }
        // insert replaces an earlier number, which makes the last line of a name count. Bad lines
        // are reported above whatever alleenVoor holds.
        if (!alleenVoor || alleenVoor->contains((*regel)->naam))
            koppelingen.nummers.insert((*regel)->naam, (*regel)->nummer);
    };
}

// Whether the links of nieuw can be written as they are; why not when they cannot.
Resultaat<void> KeurKoppelingen(const QHash<QString, QString> &nieuw)
{
    for (auto it = nieuw.cbegin(); it != nieuw.cend(); ++it) {
        if (const Resultaat<void> naam = KeurOnthoudnaam(it.key()); !naam)
            return Mislukt(QStringLiteral("%1 (\"%2\")").arg(naam.reden(), Ingekort(it.key())));
        if (!it.value().isEmpty() && !IsNummer(it.value()))
            return Mislukt(QStringLiteral("\"%1\" is geen relatienummer (voor \"%2\")")
                               .arg(Ingekort(it.value()), Ingekort(it.key())));
        // Measured in UTF-8 bytes without the CRLF, hence the 2. A name of 1000 UTF-16 units takes
        // at most 3000 bytes, which with the ";" leaves 1095 for the number.
        if (Koppelregeltekst(it.key(), it.value()).size() - 2 > Koppelinggrenzen.maxRegel)
            return Mislukt(QStringLiteral("de regel zou langer worden dan %1 bytes (\"%2\")")
                               .arg(Koppelinggrenzen.maxRegel)
                               .arg(Ingekort(it.key())));
    }
    return {};
}

} // namespace

Resultaat<Koppelingen> LeesKoppelingen(const QString &pad, const std::optional<QSet<QString>> &alleenVoor)
{
    // Filled while reading; when that fails halfway, the links gathered so far are dropped and
    // only the error is returned.
    Koppelingen koppelingen;
    if (const Resultaat<void> gelezen = LeesRegels(pad, Verzamelaar(koppelingen, alleenVoor)); !gelezen)
        return gelezen.fout();
    return koppelingen;
}

Resultaat<Koppelingen> LeesKoppelingen(QIODevice &bestand, const std::optional<QSet<QString>> &alleenVoor)
{
    Koppelingen koppelingen;
    if (const Resultaat<void> gelezen = LeesRegels(bestand, Verzamelaar(koppelingen, alleenVoor)); !gelezen)
        return gelezen.fout();
    return koppelingen;
}

Resultaat<void> KeurOnthoudnaam(const QString &naam)
{
    // Ontleed refuses a line that starts with its only ";", so an empty name would come back as a
    // bad line.
    if (naam.isEmpty())
        return Mislukt(QStringLiteral("een lege naam kan niet worden onthouden"));
    if (naam.startsWith(u'#'))
        return Mislukt(QStringLiteral("een naam die met # begint kan niet worden onthouden, want het bestand leest "
                                      "die regel als commentaar"));
    if (naam.contains(u'\n') || naam.contains(u'\r'))
        return Mislukt(QStringLiteral("een naam met een regeleinde kan niet worden onthouden"));
    if (naam.size() > MaxKoppelnaam)
        return Mislukt(QStringLiteral("een naam van meer dan %1 tekens kan niet worden onthouden").arg(MaxKoppelnaam));
    return {};
}

// Everything is checked and the new content built in memory before the one write at the end. With
// A;9, B;2, A;8 in the file, nieuw {A: 1, C: 3} and weg {B}, the result is A;1, C;3.
Resultaat<void> BewaarKoppelingen(const QString &pad, const QHash<QString, QString> &nieuw, const QStringList &weg)
{
    if (const Resultaat<void> gekeurd = KeurKoppelingen(nieuw); !gekeurd)
        return Mislukt(QStringLiteral("de koppelingen zijn niet bewaard: ") + gekeurd.reden());
    if (const Resultaat<void> eigen = KeurEigenBestand(pad); !eigen)
        return Mislukt(QStringLiteral("de koppelingen zijn niet bewaard: ") + eigen.reden());
    const QSet<QString> teSchrappen(weg.cbegin(), weg.cend());
    // Shrinks as names find their line; what is left after the pass has no line yet.
    QHash<QString, QString> teSchrijven = nieuw;
    QByteArray inhoud;
    bool geschrapt = false;
    const Resultaat<void> oud = LeesRegels(pad, [&](const QByteArray &ruw) {
        const std::optional<Resultaat<Koppelregel>> regel = Ontleed(ruw);
        // Tested before teSchrappen, so a name in both keeps its new link.
        if (regel && *regel && nieuw.contains((*regel)->naam)) {
            // The first line of a name gets the new number; its other lines go.
            if (teSchrijven.contains((*regel)->naam))
                inhoud += Koppelregeltekst((*regel)->naam, teSchrijven.take((*regel)->naam));
            return;
        }
        if (regel && *regel && teSchrappen.contains((*regel)->naam)) {
            geschrapt = true;
            return;
        }
        inhoud += ruw;
        // Also ends a last line that had no line end, so that an appended link does not run on
        // from it.
        inhoud += '\n';
    });
    if (!oud)
        return Mislukt(QStringLiteral("de koppelingen zijn niet bewaard, want het bestand is niet te lezen en zou "
                                      "anders verloren gaan: ")
                       + oud.reden());
    // Without new links or a dropped line the file is left untouched, and a missing one is not
    // created.
    if (nieuw.isEmpty() && !geschrapt)
        return {};
    QStringList namen = teSchrijven.keys();
    // QHash has no fixed order; sorting makes the appended lines come out the same each time.
    namen.sort();
    for (const QString &naam : std::as_const(namen))
        inhoud += Koppelregeltekst(naam, teSchrijven.value(naam));
    // A file over this bound would be refused at the next reading, so it is not written at all.
    if (inhoud.size() > Koppelinggrenzen.maxBytes)
        return Mislukt(QStringLiteral("de koppelingen zijn niet bewaard, want het bestand zou groter worden dan %1")
                           .arg(Grootte(Koppelinggrenzen.maxBytes)));
    if (const Resultaat<void> geschreven = SchrijfAtomisch(pad, inhoud); !geschreven)
        return Schrijffout(pad, geschreven.reden());
    return {};
}

QDebug operator<<(QDebug debug, const Koppelingen &koppelingen)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Koppelingen(" << koppelingen.nummers << ", slecht " << koppelingen.aantalSlecht << ' '
                    << koppelingen.slecht << ')';
    return debug;
}
