// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QFileDialog;
class QWidget;

// Every modal box and file dialog of the window goes through here, so tests can
// answer them in advance instead of blocking on exec().
class Dialogen
{
public:
    virtual ~Dialogen() = default;

    // A one-line message; toelichting, when given, is shown below it.
    virtual void melding(const QString &tekst, const QString &toelichting = {}) = 0;
    // An error that ended a step, with the error's own text; toelichting below it.
    virtual void foutmelding(const QString &tekst, const QString &toelichting = {}) = 0;
    // A message with a button for each of knoppen, in that order; returns the
    // index of the one pressed. Closing the box counts as standaard.
    virtual int vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppen, int standaard) = 0;
    // A file to open, starting in startmap, offering the files filter lets
    // through (empty: all); empty when cancelled.
    virtual QString kiesBestand(const QString &titel, const QString &startmap, const QString &filter = {}) = 0;
    // A folder, starting in startmap; empty when cancelled.
    virtual QString kiesMap(const QString &startmap) = 0;
    // A file to save to, offering voorstel (a path: its folder and name),
    // without asking about an existing file: the step asks. Empty when cancelled.
    virtual QString kiesOpslagbestand(const QString &titel, const QString &voorstel, const QString &filter) = 0;
    // Runs a dialog of the window's own to its end: QDialog::Accepted or Rejected.
    virtual int dialoog(QDialog &dialoog) = 0;
};

// The real boxes and dialogs, centred on the screen, above ouder. When one
// closes, the keyboard focus goes back to the control that had it.
class Schermdialogen : public Dialogen
{
public:
    explicit Schermdialogen(QWidget *ouder = nullptr)
        : m_ouder(ouder)
    { }

    void melding(const QString &tekst, const QString &toelichting = {}) override;
    void foutmelding(const QString &tekst, const QString &toelichting = {}) override;
    int vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppen, int standaard) override;
    QString kiesBestand(const QString &titel, const QString &startmap, const QString &filter = {}) override;
    QString kiesMap(const QString &startmap) override;
    QString kiesOpslagbestand(const QString &titel, const QString &voorstel, const QString &filter) override;
    int dialoog(QDialog &dialoog) override;

private:
    QWidget *m_ouder;
};

// The file dialogs are Qt's own, in Dutch with the program's other texts,
// whatever the desktop offers. Choosing the web-pages folder offers no new
// folder: the pages are there already.
std::unique_ptr<QFileDialog> MaakBestandskiezer(const QString &titel, const QString &startmap, const QString &filter,
                                                QWidget *ouder);
std::unique_ptr<QFileDialog> MaakMapkiezer(const QString &startmap, QWidget *ouder);
