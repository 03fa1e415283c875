/*
 * Points the program at a temporary folder for the object's lifetime and reads and writes files
 * there by name; a file that cannot be opened reads as empty bytes.
 */
#include "testfolder.h"

#include "records/programfolder.h"

#include <QFile>

TestFolder::TestFolder()
{
    setProgramFolder(m_dir.path());
}

TestFolder::~TestFolder()
{
    setProgramFolder(QString());
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
