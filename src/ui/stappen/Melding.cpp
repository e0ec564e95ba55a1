#include "Melding.h"

QString Zin(const QString &reden)
{
    if (reden.isEmpty())
        return {};
    QString zin = reden;
    zin[0] = zin.at(0).toUpper();
    if (!zin.endsWith(u'.') && !zin.endsWith(u'?') && !zin.endsWith(u'!'))
        zin += u'.';
    return zin;
}
