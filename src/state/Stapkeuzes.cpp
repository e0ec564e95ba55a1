/*
 * Translates list positions and entry texts into program state. Choosing a tournament also yields
 * its round entries, whose texts are later parsed back into round numbers.
 */
#include "Stapkeuzes.h"

#include "Programmatoestand.h"

QChar RatingsoortUitKeuze(int positie)
{
    static const QString soorten = QStringLiteral("KRSF");
    return positie >= 0 && positie < soorten.size() ? soorten.at(positie) : QChar(u'?');
}

QStringList Rondekeuzes(const TToernooi &lijstentry)
{
    QStringList keuzes;
    for (int r = lijstentry.Rmin; r <= lijstentry.Rmax; ++r)
        keuzes.append(QStringLiteral("Ronde ") + QString::number(r));
    return keuzes;
}

QStringList KiesToernooi(Programmatoestand &toestand, int positie, const QString &keuzetekst)
{
    // Position 0 becomes tournament 1 with Nr '1'; -1 becomes 0, which clears the name and must
    // not index Toernooienlijst, whose range starts at 1.
    const int t = positie + 1;
    toestand.Toernooinr = t;
    toestand.Toernooi.Nr = QChar(u'0' + t);
    toestand.Toernooi.Naam = t > 0 ? keuzetekst.mid(3) : QString();
    return t > 0 ? Rondekeuzes(toestand.Toernooienlijst[t]) : QStringList();
}

int RondeUitKeuze(const QString &keuzetekst)
{
    bool getal = false;
    // Skips the six characters of "Ronde ", the prefix Rondekeuzes writes.
    const int ronde = keuzetekst.mid(6).toInt(&getal);
    return getal ? ronde : 1;
}

bool KiesEindronde(Programmatoestand &toestand, const QString &keuzetekst)
{
    const int ronde = RondeUitKeuze(keuzetekst);
    // An equal round passes, giving a one-round report; text without a number counts as 1 and is
    // refused once Rmin is 2 or more.
    if (ronde < toestand.Toernooi.Rmin)
        return false;
    toestand.Toernooi.Rmax = ronde;
    return true;
}
