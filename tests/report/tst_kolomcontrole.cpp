// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Kolomcontrole.h"

#include <QTest>

// QTest::addColumn only compiles for a type that Qt's meta-type system knows, so the optional is
// declared here, at global scope, where the macro has to stand.
Q_DECLARE_METATYPE(std::optional<Kolomfout>)

namespace {

// Player lines as the report writer makes them, with three rounds.
const QString Wit =
    u"001    1      De Wit, Jan                       1843 NED 7012345     1971        0.0          2 w 1     6 b =     3 w 0  "_qs;
// Rating, federation number and birth year are blank, with spaces that hold the later fields in
// their places.
const QString Smit =
    u"001    4      Maria Smit, Anna                       NED                         0.0          3 b =                      "_qs;
// The name takes 43 characters from index 14, so the rating starts at index 57 instead of 48 and
// the rest of the line moves nine places with it.
const QString Lang =
    u"001    5      Van den Heuvel-Groot Schipperen, Anna-Marie1502 NED 8345678     1988        0.0          6 w 0               2 b 0  "_qs;
const QStringList Gemaakt{Wit, Smit, Lang};

QString Rapport(const QStringList &spelers)
{
    return u"012 Snelschaak Open\n132 ...\n"_qs + spelers.join(u'\n') + u'\n';
}

} // namespace

class TstKolomcontrole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kolommen_data()
    {
        QTest::addColumn<QStringList>("spelers");
        QTest::addColumn<std::optional<Kolomfout>>("fout");
        QString smitGevonden = Smit;
        // Each new value is as wide as the blanks it replaces (4, 7 and 4), so nothing behind it
        // moves.
        smitGevonden.replace(48, 4, u"1555"_qs).replace(57, 7, u"8789012"_qs).replace(69, 4, u"1990"_qs);
        QString andereRating = Wit;
        andereRating.replace(48, 4, u"1901"_qs);
        QString uitslagGewijzigd = Wit;
        // Index 98 holds the result of round 1; the sign changes but keeps its column.
        uitslagGewijzigd[98] = u'+';
        QTest::newRow("unedited") << Gemaakt << std::optional<Kolomfout>();
        QTest::newRow("a long name moves the fields, as made") << QStringList{Lang} << std::optional<Kolomfout>();
        QTest::newRow("a found player's values typed in their columns")
            << QStringList{Wit, smitGevonden} << std::optional<Kolomfout>();
        QTest::newRow("a changed rating of the same width") << QStringList{andereRating} << std::optional<Kolomfout>();
        QTest::newRow("a result changed in its column") << QStringList{uitslagGewijzigd} << std::optional<Kolomfout>();
        QTest::newRow("last blanks taken off") << QStringList{Wit.trimmed()} << std::optional<Kolomfout>();

        QString extraBlank = Smit;
        // The rating at 48 to 51 stays blank after the insertion, so the first visible sign is NED
        // moving from 53 to 54.
        extraBlank.insert(50, u' ');
        QTest::newRow("shifted by a blank in the blank rating: shows at the federation")
            << QStringList{Wit, extraBlank} << std::optional<Kolomfout>(Kolomfout{4, 53, u"de federatie"_qs});
        QString blankVoorNaam = Wit;
        blankVoorNaam.insert(13, u' ');
        QTest::newRow("a blank before the name")
            << QStringList{blankVoorNaam} << std::optional<Kolomfout>(Kolomfout{3, 14, u"de naam"_qs});
        QString langereRating = Wit;
        // Five digits replace four and push the rest of the line along, yet the one fault returned
        // is the leftmost, the rating.
        langereRating.replace(48, 4, u"18430"_qs);
        QTest::newRow("a rating of five digits")
            << QStringList{langereRating} << std::optional<Kolomfout>(Kolomfout{3, 48, u"de rating"_qs});
        QString rondeVerschoven = Wit;
        // Takes out the blank between the opponent's 6 and the b. Round 3 moves along with it, but
        // the fault names round 2, the first entry hit.
        rondeVerschoven.remove(105, 1);
        QTest::newRow("a round entry one column to the left")
            << QStringList{rondeVerschoven}
            << std::optional<Kolomfout>(Kolomfout{3, 102, u"de uitslag van ronde 2"_qs});
        QString ratingMetBlank = Wit;
        // The width stays four, so the later fields keep their columns and the rating itself must
        // be refused.
        ratingMetBlank.replace(48, 4, u"1 84"_qs);
        QTest::newRow("a rating with a blank inside")
            << QStringList{ratingMetBlank} << std::optional<Kolomfout>(Kolomfout{3, 48, u"de rating"_qs});
        QString nummerLinks = Wit;
        // The 1 moves from index 7 to index 4, the left end of the number's field.
        nummerLinks.replace(3, 5, u" 1   "_qs);
        QTest::newRow("player number not right-aligned")
            << QStringList{nummerLinks} << std::optional<Kolomfout>(Kolomfout{3, 4, u"het spelernummer"_qs});
    }
    void kolommen()
    {
        QFETCH(QStringList, spelers);
        QFETCH(std::optional<Kolomfout>, fout);
        // The second argument is the full set of made lines, also for rows whose report holds one
        // or two of them: a player left out is no column fault.
        QCOMPARE(ControleerKolommen(Rapport(spelers), Gemaakt), fout);
    }
};

QTEST_GUILESS_MAIN(TstKolomcontrole)
#include "tst_kolomcontrole.moc"
