// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every step's boxes are made of: a reason made a sentence, and the box
// for an error no step caught.

#include "text/Melding.h"

#include <QTest>

#include <new>
#include <stdexcept>

class TstMelding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zin_data()
    {
        QTest::addColumn<QString>("reden");
        QTest::addColumn<QString>("zin");
        QTest::newRow("a reason") << u"de schijf is vol"_qs << u"De schijf is vol."_qs;
        QTest::newRow("a question") << u"toch inlezen?"_qs << u"Toch inlezen?"_qs;
        QTest::newRow("a full stop already") << u"klaar."_qs << u"Klaar."_qs;
        QTest::newRow("an accent first") << u"één regel te lang"_qs << u"Één regel te lang."_qs;
        QTest::newRow("nothing") << QString() << QString();
    }
    void zin()
    {
        QFETCH(QString, reden);
        QFETCH(QString, zin);
        QCOMPARE(Zin(reden), zin);
    }

    void onverwacht()
    {
        const Melding geheugen = Onverwachtemelding(std::bad_alloc());
        QCOMPARE(geheugen, (Melding{u"Onvoldoende geheugen om deze stap af te maken"_qs, {}, true}));
        const Melding anders = Onverwachtemelding(std::runtime_error("Bereik: index 0 buiten Spelerslijst"));
        QCOMPARE(anders, (Melding{u"Bereik: index 0 buiten Spelerslijst"_qs, {}, true}));
    }
};

QTEST_GUILESS_MAIN(TstMelding)
#include "tst_melding.moc"
