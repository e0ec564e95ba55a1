// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Roepnamen.h"

#include "Naamvouwing.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

namespace {

// A given name and the names it is called by, as people write them. Only a
// call name and its given name meet: "Jan" and "Hans" both stand for
// Johannes, yet are two people's names.
const QStringList Groepen{
    u"Abraham: Bram"_qs,
    u"Adrianus: Adrie Arie Janus Ad"_qs,
    u"Albertus: Albert Bert"_qs,
    u"Aleida: Leida Ida"_qs,
    u"Alexander: Sander Alex"_qs,
    u"Anna: Annie Anneke Anke Ans"_qs,
    u"Antonius: Toon Ton Teun Anton Antoon"_qs,
    u"Arnoldus: Arnold Arno Noud"_qs,
    u"Augustus: Guus"_qs,
    u"Bartholomeus: Bart"_qs,
    u"Bernardus: Ben Bernard Bernd Bennie"_qs,
    u"Catharina: Toos Tineke Ina Karin Trijntje"_qs,
    u"Christiaan: Chris"_qs,
    u"Cornelia: Corrie Cor Nel Lia"_qs,
    u"Cornelis: Kees Cees Cor Niels"_qs,
    u"Dani\u00ebl: Daan Danny"_qs,
    u"Dirk: Dick Dik"_qs,
    u"Eduard: Ed Eddy Ewout"_qs,
    u"Elisabeth: Els Lies Liesbeth Bep Betty Elise"_qs,
    u"Everhardus: Evert"_qs,
    u"Franciscus: Frans Frank Cees"_qs,
    u"Frederik: Frits Freek Fred"_qs,
    u"Geertruida: Truus Trudy Geertje"_qs,
    u"Gerardus: Gerard Gert Geert Ger Gerrit"_qs,
    u"Gerrit: Gert Ger"_qs,
    u"Gijsbertus: Gijs Bert"_qs,
    u"Hendrik: Henk Hein Rik Henny Harrie"_qs,
    u"Hendrikus: Henk Hendrik Rik Harrie"_qs,
    u"Hermanus: Herman Manus"_qs,
    u"Hubertus: Huub Bert"_qs,
    u"Jacob: Jaap Koos Sjaak Co"_qs,
    u"Jacobus: Sjaak Co Koos Jaap Jack"_qs,
    u"Johan: Jan Hans Joop"_qs,
    u"Johanna: Jo Jannie Hanneke Anneke Annie"_qs,
    u"Johannes: Jan Hans Joop Johan Jo Hannes Jos"_qs,
    u"Josephus: Jos Joep Sjef Jozef Joost"_qs,
    u"Jozef: Jos Joep Sjef"_qs,
    u"Lambertus: Bert Lambert"_qs,
    u"Laurentius: Lau Louw Laurens"_qs,
    u"Leonardus: Leo Leon Leen"_qs,
    u"Margaretha: Greet Margriet Grietje Gretha"_qs,
    u"Maria: Ria Marie Mieke Mies Marijke Miep"_qs,
    u"Marinus: Rinus Marien Rien"_qs,
    u"Martinus: Martin Tinus Tijn"_qs,
    u"Matthijs: Thijs"_qs,
    u"Micha\u00ebl: Michiel Mike Michel"_qs,
    u"Nicolaas: Klaas Niek Nico Claus"_qs,
    u"Petrus: Piet Peter Pieter"_qs,
    u"Pieter: Piet Peter"_qs,
    u"Reinier: Rein"_qs,
    u"Richard: Rick Rik Ricky"_qs,
    u"Robertus: Rob Robert Bert"_qs,
    u"Stefanus: Stefan Stef"_qs,
    u"Theodorus: Theo Ruud Dorus Dick"_qs,
    u"Thomas: Tom Thom"_qs,
    u"Wilhelmina: Mien Willy Wilma Mina"_qs,
    u"Wilhelmus: Wim Willem Pim"_qs,
    u"Willem: Wim Pim"_qs,
};

QString Gevouwen(QStringView naam)
{
    Gevouwennaam gevouwen;
    gevouwen.vouw(naam);
    return gevouwen.tekens().toString();
}

// Each pair once, in folded form, the given name first.
class Roepnaamtabel
{
public:
    Roepnaamtabel()
    {
        for (const QString &groep : Groepen) {
            const qsizetype dubbelepunt = groep.indexOf(u':');
            const QString doopnaam = Gevouwen(QStringView(groep).first(dubbelepunt));
            for (const QStringView roepnaam :
                 QStringView(groep).sliced(dubbelepunt + 1).split(u' ', Qt::SkipEmptyParts))
                m_paren.insert(doopnaam + u' ' + Gevouwen(roepnaam));
        }
    }

    bool bevat(QStringView doopnaam, QStringView roepnaam) const
    {
        // Asked for many lines of a long list: the key is put together on the stack.
        QVarLengthArray<QChar, 64> sleutel;
        sleutel.append(doopnaam.data(), doopnaam.size());
        sleutel.append(u' ');
        sleutel.append(roepnaam.data(), roepnaam.size());
        return m_paren.contains(QString::fromRawData(sleutel.constData(), sleutel.size()));
    }

private:
    QSet<QString> m_paren;
};

constexpr qsizetype MinBegin = 2;
constexpr qsizetype MinVerschil = 2;

} // namespace

bool IsKorteVorm(QStringView gezocht, QStringView regel)
{
    if (gezocht == regel || gezocht.isEmpty() || regel.isEmpty())
        return false;
    // Only this way round: a list that writes "Gijs" tells less of a page's "Gijsbe".
    // One letter more is a typing error, not a longer name: "Jan" and "Jans".
    if (gezocht.size() >= MinBegin && regel.size() >= gezocht.size() + MinVerschil && regel.startsWith(gezocht))
        return true;
    static const Roepnaamtabel tabel;
    return tabel.bevat(gezocht, regel) || tabel.bevat(regel, gezocht);
}
