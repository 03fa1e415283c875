/*
 * Runs pdftotext as a child process and returns what it prints; if it cannot start, the text is
 * empty.
 */
#include "pdftext.h"

#include <QProcess>
#include <QStandardPaths>

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}
