#include "ui/platform.h"

#include "records/programfolder.h"
#include "records/texthelpers.h"
#include "ui/systemopener.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

namespace {

// A local file as a URL other programs open. A path whose bytes are no text
// (a folder name that is not UTF-8) travels as those bytes, percent-encoded.
QUrl localFileUrl(const QString &path)
{
    const QByteArray bytes = pathBytesForOtherPrograms(path);
    if (bytes == QFile::encodeName(path))
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

} // namespace

namespace ui {

void show(const Verdict &verdict, QWidget &screen,
          const std::function<void(const QString &section)> &bringForward)
{
    show(verdict.kind, verdict.message);
    if (!verdict.section.isEmpty() && bringForward)
        bringForward(verdict.section);
    if (verdict.focus.isEmpty())
        return;
    if (auto *control = screen.findChild<QWidget *>(verdict.focus))
        control->setFocus(Qt::OtherFocusReason);
}

int runModal(QDialog &screen)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = platform().runModal(screen);
    if (focus && focus->isVisible() && !QApplication::focusWidget()) {
        if (window)
            window->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

} // namespace ui

QUrl TMisc::urlFor(const QString &command)
{
    QString text = Trim(command);
    // Only the quotes around the whole command: a quote inside a file name
    // is part of it.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = Trim(text.mid(1, text.size() - 2));
    if (text.isEmpty())
        return {};
    const QString lower = lowerCaseAscii(text);
    if (lower.startsWith(QLatin1String("mailto:")))
        return QUrl(text, QUrl::TolerantMode);
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return QUrl(text, QUrl::TolerantMode);
    if (lower.startsWith(QLatin1String("www.")))
        return QUrl(QStringLiteral("https://") + text, QUrl::TolerantMode);
    // Anything else is a document on this computer, never a command line.
    return localFileUrl(QDir::fromNativeSeparators(text));
}

void TMisc::Open(const QString &command)
{
    const QUrl url = urlFor(command);
    // Blank text gives an empty URL, and then nothing is opened.
    if (url.isValid() && !url.isEmpty())
        ui::platform().openUrl(url);
}

void TMisc::OpenDocument(const QString &path)
{
    if (path.isEmpty())
        return;
    if (ui::systemWouldRun(path) && !ui::questionDefaultNo(ui::runnableFileQuestion(path)))
        return;
    ui::platform().openUrl(localFileUrl(path));
}

QUrl TMisc::mailUrl(const QString &address)
{
    // Every character but letters, digits, "-._~" and the "@" is
    // percent-encoded, so "?", "&" and "," stay part of the address.
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")),
                QUrl::StrictMode);
}

void TMisc::OpenMail(const QString &address)
{
    ui::platform().openUrl(mailUrl(address));
}

namespace ui {

QString runnableFileQuestion(const QString &path)
{
    return QStringLiteral("Attenzione: il file \"") + QDir::toNativeSeparators(path)
           + QStringLiteral("\" è un programma o uno script: il sistema lo eseguirebbe invece di "
                            "aprirlo.\r\n\r\nSi vuole eseguirlo comunque?");
}

} // namespace ui
