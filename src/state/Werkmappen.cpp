/*
 * Builds the working paths from the program folder by plain joining and creates the two folders on
 * request; the path functions themselves do not touch the disk.
 */
#include "Werkmappen.h"

#include <QDir>
#include <stdexcept>

QString LijstenMap(const QString &programDir)
{
    return programDir + QStringLiteral("/LIJSTEN");
}

QString DataMap(const QString &programDir)
{
    return programDir + QStringLiteral("/DATA");
}

QString RapportPad(const QString &programDir)
{
    return DataMap(programDir) + QStringLiteral("/Rapport.txt");
}

static void maakMap(const QString &map)
{
    // Checked first because mkdir() also returns false for a folder that already exists, which
    // would raise the error below.
    if (QDir(map).exists())
        return;
    if (!QDir().mkdir(map))
        throw std::runtime_error(
            QStringLiteral("Kan de map \"%1\" niet aanmaken").arg(QDir::toNativeSeparators(map)).toStdString());
}

void MaakWerkmappen(const QString &programDir)
{
    maakMap(LijstenMap(programDir));
    maakMap(DataMap(programDir));
}
