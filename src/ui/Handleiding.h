#pragma once

#include <QStringList>

// The 23 lines of the short manual on the guide panel, empty lines included.
QStringList Handleidingregels();
