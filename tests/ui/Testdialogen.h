#pragma once

#include "ui/Dialogen.h"

#include <QStringList>

// Answers the window's dialogs from prepared answers and records every box it
// would have shown, so a test never blocks on a modal box.
class Testdialogen : public Dialogen
{
public:
    void Melding(const QString &tekst, const QString &toelichting = {}) override;
    void Foutmelding(const QString &tekst, const QString &toelichting = {}) override;
    QString KiesBestand(const QString &startmap) override;
    QString KiesMap(const QString &startmap) override;

    QStringList meldingen;
    QStringList toelichtingen;
    QStringList fouten;
    QStringList foutuitleg;      // what each error box showed below its first line
    QStringList startmappen;     // where each file or folder dialog started
    QStringList bestandsantwoorden; // next answers of the file dialog; empty: cancel
    QStringList mapantwoorden;      // next answers of the folder dialog; empty: cancel
};
