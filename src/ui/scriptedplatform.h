#pragma once

#include "ui/platform.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace ui {

// The platform of the tests: records every box and hand-over and answers
// questions, input boxes, file and print dialogs and modal screens from
// queues, so that no test ever waits on a window. Installs itself while it
// lives.
class ScriptedPlatform : public Platform
{
public:
    struct Box {
        BoxKind kind;
        QString text;
        QString buttons; // "OK", "OK|Cancel", "Yes|No" or "Yes|No (default No)"
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // What happened, in order.
    QList<Box> boxes;
    QList<QUrl> openedUrls;
    QStringList modalScreens; // class names of the screens shown modally
    QStringList fileDialogs;  // title and filter of each file dialog, "title|filter"

    // Answers, taken in order; when a queue is empty: No, cancel, cancel,
    // cancel, and a modal screen simply closes.
    QQueue<bool> questionAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<FileDialogResult> fileAnswers;
    // Each entry answers a print dialog: a non-empty path confirms it,
    // printing to that PDF file with the copies given (0: the number the
    // dialog was opened with); an empty path cancels.
    struct PrintAnswer {
        PrintAnswer(const QString &path = QString(), int copyCount = 0)
            : pdfPath(path), copies(copyCount)
        {
        }
        QString pdfPath;
        int copies = 0;
    };
    QQueue<PrintAnswer> printAnswers;
    // Runs against a modal screen while it is open (find its controls, click,
    // let it close itself).
    QQueue<std::function<void(QDialog &)>> modalHandlers;

    QDate fixedToday = QDate(2026, 12, 14);
    QTime fixedTime = QTime(10, 30, 0);

    // The last box, or an empty one.
    Box lastBox() const;
    QStringList boxTexts() const;
    void clear();

    void message(const QString &text) override;
    void dialog(BoxKind kind, const QString &text) override;
    bool question(const QString &text) override;
    bool questionDefaultNo(const QString &text) override;
    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &initial) override;
    FileDialogResult openFileDialog(const QString &title, const QString &filter) override;
    bool printDialog(QPrinter &printer) override;
    void openUrl(const QUrl &url) override;
    int runModal(QDialog &screen) override;
    QDate today() override { return fixedToday; }
    QDateTime now() override { return QDateTime(fixedToday, fixedTime); }
};

} // namespace ui
