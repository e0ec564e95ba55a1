#include "Venstertest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

Venstertest::Venstertest()
    : m_vorigeMap(QDir::currentPath())
{
    // The window takes the current directory at start as its program folder.
    QDir::setCurrent(m_programDir.path());
    auto dialogen = std::make_unique<Testdialogen>();
    m_dialogen = dialogen.get();
    m_venster = std::make_unique<TForm1>(std::move(dialogen));
}

Venstertest::~Venstertest()
{
    m_venster.reset();
    QDir::setCurrent(m_vorigeMap);
}

QComboBox *Venstertest::lijst(const char *naam) const
{
    return control<QComboBox>(naam);
}

void Venstertest::klik(const char *knop)
{
    QPushButton *button = control<QPushButton>(knop);
    QVERIFY2(button, knop);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Venstertest::kies(const char *lijstnaam, const QString &tekst)
{
    QComboBox *keuzelijst = lijst(lijstnaam);
    const int positie = keuzelijst->findText(tekst);
    QVERIFY2(positie >= 0, qPrintable(tekst));
    keuzelijst->showPopup();
    QAbstractItemView *popup = keuzelijst->view();
    popup->setCurrentIndex(keuzelijst->model()->index(positie, 0));
    QTest::keyClick(popup, Qt::Key_Return);
}

void Venstertest::typ(const char *lijstnaam, const QString &tekst)
{
    QLineEdit *veld = lijst(lijstnaam)->lineEdit();
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void Venstertest::vulToernooidata(const QStringList &waarden)
{
    klik("bToernooidata");
    auto *grid = control<QTableWidget>("sgToernooidata");
    for (int rij = 1; rij <= waarden.size(); ++rij)
        grid->item(rij, 1)->setText(waarden[rij - 1]);
    klik("bToernooidataOK");
}

QString Venstertest::kopieerVoorbeeld()
{
    const QString naar = m_programDir.filePath(QStringLiteral("webpaginas"));
    KopieerMap(QStringLiteral(RR_VOORBEELD "/webpaginas"), naar);
    return naar;
}

bool KopieerMap(const QString &van, const QString &naar)
{
    if (!QDir().mkpath(naar))
        return false;
    QDirIterator it(van, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(bron);
        const bool gelukt = it.fileInfo().isDir() ? QDir().mkpath(doel) : QFile::copy(bron, doel);
        if (!gelukt)
            return false;
    }
    return true;
}
