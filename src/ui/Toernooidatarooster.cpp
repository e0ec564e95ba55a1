// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Toernooidatarooster.h"

#include <QKeyEvent>

namespace {

constexpr int Waardekolom = 1;
constexpr int Eersterij = 1; // below the header row

} // namespace

Toernooidatarooster::Toernooidatarooster(QWidget *ouder)
    : QTableWidget(ouder)
{ }

QModelIndex Toernooidatarooster::volgendeWaarde(bool volgende) const
{
    // From a label the value beside it comes next; from a value the one below it.
    const QModelIndex nu = currentIndex();
    int rij = volgende ? Eersterij : -1;
    if (nu.isValid() && volgende)
        rij = nu.column() == Waardekolom ? nu.row() + 1 : std::max(nu.row(), Eersterij);
    else if (nu.isValid())
        rij = nu.row() - 1;
    if (rij < Eersterij || rij >= rowCount())
        return {};
    return model()->index(rij, Waardekolom);
}

QModelIndex Toernooidatarooster::moveCursor(CursorAction actie, Qt::KeyboardModifiers toetsen)
{
    // Tab and Shift+Tab skip the labels and never wrap round: past the ends the
    // move is refused, and the focus goes on to the window's next control.
    if (actie == MoveNext)
        return volgendeWaarde(true);
    if (actie == MovePrevious)
        return volgendeWaarde(false);
    return QTableWidget::moveCursor(actie, toetsen);
}

bool Toernooidatarooster::focusNextPrevChild(bool volgende)
{
    const QModelIndex doel = volgendeWaarde(volgende);
    if (!doel.isValid())
        return QAbstractScrollArea::focusNextPrevChild(volgende);
    setCurrentIndex(doel);
    return true;
}

void Toernooidatarooster::verlaat(bool volgende)
{
    QAbstractScrollArea::focusNextPrevChild(volgende);
}

void Toernooidatarooster::keyPressEvent(QKeyEvent *gebeurtenis)
{
    const int toets = gebeurtenis->key();
    const bool ctrl = gebeurtenis->modifiers().testFlag(Qt::ControlModifier);
    if (ctrl && (toets == Qt::Key_Tab || toets == Qt::Key_Backtab)) {
        verlaat(toets == Qt::Key_Tab && !gebeurtenis->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
        const QModelIndex volgende = volgendeWaarde(true);
        if (ctrl || !volgende.isValid())
            Q_EMIT bevestigen();
        else
            setCurrentIndex(volgende);
        return;
    }
    if (toets == Qt::Key_Escape) {
        gebeurtenis->ignore();
        return;
    }
    QTableWidget::keyPressEvent(gebeurtenis);
}

void Toernooidatarooster::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in a cell being edited ends the edit and asks for the next cell;
    // after the last there is none, and the focus leaves the grid.
    const bool verder = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool volgende = hint == QAbstractItemDelegate::EditNextItem;
    const bool eruit = verder && !volgendeWaarde(volgende).isValid();
    QTableWidget::closeEditor(editor, hint);
    if (eruit)
        verlaat(volgende);
}
