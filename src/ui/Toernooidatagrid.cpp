// Step 8: the tournament details grid.

#include "Dialogen.h"
#include "TForm1.h"
#include "state/Toernooidata.h"

#include <QTableWidget>

namespace {

// Row 0 and column 0 are headings: shown like a header, never edited.
QTableWidgetItem *Kopcel(const QString &tekst, const QPalette &palet)
{
    auto *cel = new QTableWidgetItem(tekst);
    cel->setFlags(Qt::ItemIsEnabled);
    cel->setBackground(palet.button());
    return cel;
}

} // namespace

void TForm1::bToernooidataClick()
{
    pHelp->hide();
    pToernooidata->show();
    VulsgToernooidata(m_toestand->Toernooi);
}

void TForm1::VulsgToernooidata(const TToernooi &toernooi)
{
    sgToernooidata->setColumnWidth(1, 150);
    const QStringList labels = ToernooidataLabels();
    const QStringList waarden = ToernooidataBeginwaarden(toernooi);
    sgToernooidata->setItem(0, 0, Kopcel(QStringLiteral("ITEM"), palette()));
    sgToernooidata->setItem(0, 1, Kopcel(QStringLiteral("WAARDE"), palette()));
    for (int rij = 1; rij <= labels.size(); ++rij) {
        sgToernooidata->setItem(rij, 0, Kopcel(labels[rij - 1], palette()));
        sgToernooidata->setItem(rij, 1, new QTableWidgetItem(waarden[rij - 1]));
    }
}

void TForm1::bToernooidataOKClick()
{
    // Moving the current cell away hands an open cell editor's text to the
    // grid, so a value still being typed counts as well.
    sgToernooidata->setCurrentItem(nullptr);
    QStringList labels, waarden;
    for (int rij = 1; rij < sgToernooidata->rowCount(); ++rij) {
        const QTableWidgetItem *label = sgToernooidata->item(rij, 0);
        const QTableWidgetItem *waarde = sgToernooidata->item(rij, 1);
        labels.append(label ? label->text() : QString());
        waarden.append(waarde ? waarde->text() : QString());
    }
    const QString melding = NeemToernooidataOver(*m_toestand, labels, waarden);
    if (!melding.isEmpty()) {
        m_dialogen->Melding(melding);
        return;
    }
    pToernooidata->hide();
}

void TForm1::bToernooidataAnnulerenClick()
{
    pToernooidata->hide();
}
