#pragma once

#include <QString>

// The folder that holds the program file: the data files, the password store
// and the exports live there, so the whole program can be copied or run from a
// shared folder. Tests point it at a temporary folder.
QString programFolder();
// The path of a file in the program's folder.
QString programFilePath(const QString &fileName);
// Overrides the folder (empty restores the folder of the executable).
void setProgramFolder(const QString &folder);
