// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Testdialogen.h"
#include "ui/TForm1.h"

#include <QTemporaryDir>

#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;
class QWidget;

// A window started in a fresh folder of its own, with its dialogs answered by
// Testdialogen, and the small acts of a user on its controls. The folder is
// handed to the window; no test changes the process's current folder.
class Venstertest
{
public:
    // instellingen: the settings file's contents; none when empty.
    // dialogen: what answers the window's boxes; a plain Testdialogen when null.
    explicit Venstertest(const QByteArray &instellingen = {}, std::unique_ptr<Testdialogen> dialogen = nullptr);
    ~Venstertest();

    TForm1 &venster() { return *m_venster; }
    Testdialogen &dialogen() { return *m_dialogen; }
    Programmatoestand &toestand() { return m_venster->Toestand(); }
    QString programDir() const { return m_programDir.path(); }
    // Beside, not in, the program folder, as the user's configuration folder is.
    QString instellingenbestand() const { return m_instellingen.filePath(QStringLiteral("ratingrapportage.ini")); }

    template<typename T> T *control(const char *naam) const
    {
        return m_venster->findChild<T *>(QLatin1StringView(naam));
    }
    QComboBox *lijst(const char *naam) const;
    QWidget *paneel(const char *naam) const { return control<QWidget>(naam); }

    void klik(const char *knop);
    // Picks the entry with text tekst from the list's popup, as a user does.
    void kies(const char *lijstnaam, const QString &tekst);
    // Types tekst into the list's text field.
    void typ(const char *lijstnaam, const QString &tekst);
    // Fills rows 1..9 of the details grid with waarden and presses its "OK".
    void vulToernooidata(const QStringList &waarden);

    // The sample with its list, "3. Snelschaak Open", rounds 1 to 3 and the
    // details confirmed: ready for step 9. A failure is the test's (see HULP).
    void klaarVoorVoorbeeldrapport();

    // Copies the sample tournament's web pages below the program folder; returns
    // the copy's path. A failure is the test's (see HULP).
    QString kopieerVoorbeeld();

private:
    QTemporaryDir m_programDir;
    QTemporaryDir m_instellingen;
    Testdialogen *m_dialogen = nullptr;
    std::unique_ptr<TForm1> m_venster;
};
