// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows Qt's file dialog writes its state in the registry; kept by a
// Registerbewaarder, that state is afterwards as it was before the dialog.

#include "ui/Dialogen.h"
#include "ui/Registerbewaarder.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTest>

namespace {

QVariantMap Bestandsdialoogstand()
{
    QSettings register_(QSettings::UserScope, u"QtProject"_qs);
    register_.beginGroup(u"FileDialog"_qs);
    QVariantMap stand;
    for (const QString &naam : register_.allKeys())
        stand.insert(naam, register_.value(naam));
    return stand;
}

} // namespace

class TstRegisterbewaarder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A folder dialog opened and closed elsewhere than the one Qt remembers
    // changes what it remembers, unless it is kept.
    void bestandsdialoog_data()
    {
        QTest::addColumn<bool>("bewaren");
        QTest::newRow("kept") << true;
        QTest::newRow("not kept: Qt writes") << false;
    }
    void bestandsdialoog()
    {
#if !defined(Q_OS_WIN)
        QSKIP("only on Windows does Qt keep the file dialog's state in the registry");
#endif
        QFETCH(bool, bewaren);
        // What Qt remembered before this test, put back at its end.
        const Registerbewaarder buiten(true);
        {
            QSettings register_(QSettings::UserScope, u"QtProject"_qs);
            register_.setValue(u"FileDialog/lastVisited"_qs, u"file:///C:/elders"_qs);
        }
        const QVariantMap voor = Bestandsdialoogstand();
        {
            const Registerbewaarder bewaarder(bewaren);
            MaakMapkiezer(QDir::tempPath(), nullptr).reset();
        }
        if (bewaren)
            QCOMPARE(Bestandsdialoogstand(), voor);
        else
            QCOMPARE_NE(Bestandsdialoogstand(), voor);
    }
};

QTEST_MAIN(TstRegisterbewaarder)
#include "tst_registerbewaarder.moc"
