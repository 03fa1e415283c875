#pragma once

#include <QString>

// The folder that holds the program file: the data files, the password store
// and the exports live there, so the whole program can be copied or run from a
// shared folder. Tests point it at a temporary folder.
QString programFolder();
// The path of a file in the program's folder. Where no file has exactly that
// name but one differs from it only in letter case (a folder copied from a
// system that ignores case, DIPENDENTI.PRO for Dipendenti.pro), that file's
// path; otherwise the exact name, for a file still to be made.
QString programFilePath(const QString &fileName);
// Overrides the folder (empty restores the folder of the executable).
void setProgramFolder(const QString &folder);

// The folder of the running executable, found by the bytes of its path, as
// a path this process opens files under. Each platform has its own.
QString executableFolder();

// The bytes by which other programs reach `path`: where the program's folder
// is reached through this process's own descriptor of it, the folder's real
// bytes in its place; any other path as the system encodes file names.
QByteArray pathBytesForOtherPrograms(const QString &path);
