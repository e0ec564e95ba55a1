#pragma once

#include <QString>

// Unpacks every member of the ZIP archive Filenaam below the folder Dirnaam,
// making the folder and its sub-folders as needed. A file member replaces a
// file of the same name and gets the member's modification time.
//
// All member names are checked before anything is written: an absolute name,
// a ".." step, a link member, or a name that leads through a link already
// below Dirnaam makes the whole unpacking fail with nothing written.
//
// Returns false, never throws, when Filenaam is missing or no sound ZIP
// archive, or when a member cannot be read or written; members written before
// such a failure stay.
bool UnzipFile(const QString &Filenaam, const QString &Dirnaam);
