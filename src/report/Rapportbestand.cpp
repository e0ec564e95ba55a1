#include "Rapportbestand.h"

#include "state/AnsiTekst.h"

#include <QDir>
#include <QSaveFile>

bool SchrijfRapport(QIODevice &doel, const QString &tekst)
{
    QString crlf = tekst;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray bytes = NaarAnsi(crlf);
    return doel.write(bytes) == bytes.size();
}

bool BewaarRapport(const QString &pad, const QString &tekst, QString &fout)
{
    QSaveFile bestand(pad);
    if (bestand.open(QIODevice::WriteOnly) && SchrijfRapport(bestand, tekst) && bestand.commit())
        return true;
    fout = QStringLiteral("Kan het bestand \"%1\" niet opslaan: %2")
               .arg(QDir::toNativeSeparators(pad), bestand.errorString());
    bestand.cancelWriting();
    return false;
}
