#include "ui/platform.h"

#include "records/texthelpers.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>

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
    text.remove(QLatin1Char('"'));
    text = Trim(text);
    if (text.isEmpty())
        return {};
    const QString lower = LowerCaseAscii(text);
    if (lower.startsWith(QLatin1String("mailto:")))
        return QUrl(text, QUrl::TolerantMode);
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return QUrl(text, QUrl::TolerantMode);
    if (lower.startsWith(QLatin1String("www.")))
        return QUrl(QStringLiteral("https://") + text, QUrl::TolerantMode);
    // Anything else is a document on this computer, never a command line.
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(text));
}

void TMisc::Open(const QString &command)
{
    const QUrl url = urlFor(command);
    if (url.isValid() && !url.isEmpty())
        ui::platform().openUrl(url);
}
