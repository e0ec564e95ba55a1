#include "Ratinglijst.h"

#include "state/AnsiTekst.h"
#include "state/Programmatoestand.h"
#include "state/Werkmappen.h"

#include <QFile>

QString RatinglijstBestandsnaam(QChar ratingsoort)
{
    switch (ratingsoort.unicode()) {
    case u'K':
        return QStringLiteral("KLASSIEK.csv");
    case u'R':
        return QStringLiteral("RAPID.csv");
    case u'S':
        return QStringLiteral("SNEL.csv");
    default:
        return {};
    }
}

std::array<QString, 8> RatingregelVelden(const QString &regel)
{
    std::array<QString, 8> velden;
    qsizetype begin = 0;
    for (QString &veld : velden) {
        if (begin > regel.size())
            break;
        qsizetype puntkomma = regel.indexOf(u';', begin);
        if (puntkomma < 0)
            puntkomma = regel.size(); // the line's own end acts as the last ";"
        veld = regel.mid(begin, puntkomma - begin);
        begin = puntkomma + 1;
    }
    return velden;
}

QHash<QString, Ratinggegevens> ZoekSpelersInRatinglijst(QIODevice &lijst, const QSet<QString> &namen)
{
    QHash<QString, Ratinggegevens> gevonden;
    QSet<QStringView> gezocht; // views, so a list line's name is compared without a copy
    for (const QString &naam : namen)
        gezocht.insert(naam);
    AnsiRegellezer lezer(lijst);
    while (!lezer.Eof() && gevonden.size() < namen.size()) {
        const QString regel = lezer.LeesRegel();
        if (lezer.Leesfout())
            break;
        // Only the name field decides; the line is split further only on a match.
        // Without any ";" the name field is empty, as RatingregelVelden has it.
        const qsizetype naamBegin = regel.indexOf(u';') + 1;
        qsizetype naamEinde = naamBegin == 0 ? 0 : regel.indexOf(u';', naamBegin);
        if (naamEinde < 0)
            naamEinde = regel.size();
        const QStringView naam = QStringView(regel).sliced(naamBegin, naamEinde - naamBegin);
        if (!gezocht.contains(naam) || gevonden.contains(naam.toString()))
            continue;
        const std::array<QString, 8> velden = RatingregelVelden(regel);
        gevonden.insert(velden[1], {velden[0], velden[4].rightJustified(4, u' '), velden[6]});
    }
    return gevonden;
}

QStringList ZoekBondsnrsEnratings(Programmatoestand &toestand, int Nsp)
{
    if (Nsp == 0)
        return {};

    QSet<QString> namen;
    for (int i = 1; i <= Nsp; ++i)
        namen.insert(toestand.Spelerslijst[i].Naam);

    QHash<QString, Ratinggegevens> gevonden;
    const QString bestandsnaam = RatinglijstBestandsnaam(toestand.Ratingsoort);
    if (!bestandsnaam.isEmpty()) {
        QFile lijst(LijstenMap(toestand.ProgramDir) + u'/' + bestandsnaam);
        if (lijst.open(QIODevice::ReadOnly))
            gevonden = ZoekSpelersInRatinglijst(lijst, namen);
    }

    QStringList nietGevonden;
    for (int i = 1; i <= Nsp; ++i) {
        TSpeler &speler = toestand.Spelerslijst[i];
        const auto treffer = gevonden.constFind(speler.Naam);
        if (treffer == gevonden.cend()) {
            nietGevonden.append(speler.Naam);
            continue;
        }
        speler.ID = treffer->ID;
        speler.Rating = treffer->Rating;
        speler.GebJaar = treffer->GebJaar;
    }
    return nietGevonden;
}
