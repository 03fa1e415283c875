/*
 * The calls that would put something on screen or hand it over append what they were given to a
 * public list and, where the caller needs a reply, take the next entry of the matching queue
 * within the same call. Tests fill the queues beforehand and read the lists afterwards.
 * Construction and destruction set and unset the object as the platform, so it has to exist before
 * the code under test asks for anything.
 */
#include "ui/scriptedplatform.h"

#include <QDialog>
#include <QPrinter>

namespace ui {

ScriptedPlatform::ScriptedPlatform()
{
    setPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform()
{
    setPlatform(nullptr);
}

ScriptedPlatform::Box ScriptedPlatform::lastBox() const
{
    return boxes.isEmpty() ? Box{BoxKind::Plain, QString(), QString()} : boxes.last();
}

QStringList ScriptedPlatform::boxTexts() const
{
    QStringList texts;
    for (const Box &box : boxes)
        texts << box.text;
    return texts;
}

void ScriptedPlatform::clear()
{
    // Only the records go; queued answers stay for the calls to come.
    boxes.clear();
    openedUrls.clear();
    modalScreens.clear();
    fileDialogs.clear();
}

void ScriptedPlatform::message(const QString &text)
{
    boxes.append({BoxKind::Plain, text, QStringLiteral("OK")});
}

void ScriptedPlatform::dialog(BoxKind kind, const QString &text)
{
    boxes.append({kind, text, QStringLiteral("OK|Cancel")});
}

bool ScriptedPlatform::question(const QString &text)
{
    boxes.append({BoxKind::Plain, text, QStringLiteral("Yes|No")});
    // Both kinds of question draw on this one queue, so answers are queued in the order the
    // questions come.
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

bool ScriptedPlatform::questionDefaultNo(const QString &text)
{
    boxes.append({BoxKind::Plain, text, QStringLiteral("Yes|No (default No)")});
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

std::optional<QString> ScriptedPlatform::inputBox(const QString &caption, const QString &prompt,
                                                  const QString &)
{
    boxes.append({BoxKind::Plain, caption + QLatin1Char('\n') + prompt, QStringLiteral("OK|Cancel")});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

FileDialogResult ScriptedPlatform::openFileDialog(const QString &title, const QString &filter)
{
    fileDialogs.append(title + QLatin1Char('|') + filter);
    return fileAnswers.isEmpty() ? FileDialogResult{} : fileAnswers.dequeue();
}

bool ScriptedPlatform::printDialog(QPrinter &printer)
{
    const PrintAnswer answer = printAnswers.isEmpty() ? PrintAnswer() : printAnswers.dequeue();
    // A default PrintAnswer has an empty path, so an empty queue cancels too, before the printer
    // is touched.
    if (answer.pdfPath.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfPath);
    if (answer.copies > 0)
        printer.setCopyCount(answer.copies);
    return true;
}

void ScriptedPlatform::openUrl(const QUrl &url)
{
    openedUrls.append(url);
}

int ScriptedPlatform::runModal(QDialog &screen)
{
    modalScreens.append(QString::fromLatin1(screen.metaObject()->className()));
    // Set before the handler runs, so that Rejected stands unless the handler ends the screen with
    // another result.
    screen.setResult(QDialog::Rejected);
    screen.show();
    // The entry leaves the queue before it runs, so a modal screen opened inside it takes the next
    // one.
    if (!modalHandlers.isEmpty())
        modalHandlers.dequeue()(screen);
    const int result = screen.result();
    screen.hide();
    return result;
}

} // namespace ui
