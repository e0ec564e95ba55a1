#pragma once

#include <QString>

// The working folders live below the folder the program was started in. Paths
// are built from that captured folder, so later changes of the current
// directory (the folder choice makes the web-pages folder current) move nothing.
QString LijstenMap(const QString &programDir);
QString DataMap(const QString &programDir);
QString RapportPad(const QString &programDir);

// Makes LIJSTEN and then DATA when missing (one level each); throws
// std::runtime_error naming the folder when one cannot be made.
void MaakWerkmappen(const QString &programDir);
