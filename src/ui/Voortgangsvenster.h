// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

// The progress of a long step (a download, an unpacking), with "Annuleren".
// It shows itself only once the step has taken half a second, so a quick
// step does not flash a dialog. Modal to the window: the window stays painted
// but takes no input while the step runs.
class Voortgangsvenster : public QProgressDialog
{
    Q_OBJECT

public:
    Voortgangsvenster(const QString &tekst, QWidget *venster);

    // Shows tekst with gedaan of totaal (totaal 0 or less: unknown), lets the
    // window paint; false once the director has pressed "Annuleren". Called
    // for every file of an archive, it shows a few steps a second, and the last.
    bool meld(const QString &tekst, qint64 gedaan, qint64 totaal);

    // The step has ended, whichever way: hides the dialog and stops the timer
    // that would show it half a second after it began, over the box that
    // tells how the step went.
    void sluit();

private:
    QElapsedTimer m_sindsGetoond;
};
