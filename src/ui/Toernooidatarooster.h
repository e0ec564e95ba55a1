// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

// The details grid sgToernooidata, which the keyboard can leave: Tab and
// Shift+Tab walk the value cells (column 1) and go on out of the grid after
// the last or before the first, Ctrl+Tab leaves at once. Enter goes to the
// next value, and on the last value, or with Ctrl anywhere, asks to confirm.
// Esc, with no cell being edited, is left to the panel.
class Toernooidatarooster : public QTableWidget
{
    Q_OBJECT

public:
    explicit Toernooidatarooster(QWidget *ouder = nullptr);

Q_SIGNALS:
    void bevestigen();

protected:
    QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers toetsen) override;
    bool focusNextPrevChild(bool volgende) override;
    void keyPressEvent(QKeyEvent *gebeurtenis) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The value cell after (or before) the current one; none past the last (first).
    QModelIndex volgendeWaarde(bool volgende) const;
    // Out of the grid to the next (previous) control of the window.
    void verlaat(bool volgende);
};
