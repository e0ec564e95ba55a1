/*
 * Prints a game's fields to QDebug, restoring the stream's formatting afterwards.
 */
#include "Partij.h"

QDebug operator<<(QDebug debug, const Partij &p)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Partij(" << p.datum << ", " << p.wit << ", " << p.zwart << ", " << p.uitslag << ")";
    return debug;
}
