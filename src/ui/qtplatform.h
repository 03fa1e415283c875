#pragma once

#include "ui/platform.h"

#include <QMessageBox>

#include <memory>

class QFileDialog;
class QInputDialog;
class QMessageBox;

namespace ui {

// The dialogs QtPlatform shows, made apart from showing them so that their
// make-up can be checked.
std::unique_ptr<QInputDialog> makeInputDialog(QWidget *parent, const QString &caption,
                                              const QString &prompt, const QString &initial);
// The Yes/No question about something that could do harm: No is its default
// button and the answer of Esc.
std::unique_ptr<QMessageBox> makeQuestionDefaultNo(QWidget *parent, const QString &text);
// `filter` is the one filter as the program names it, "Tutti i file (*.*)".
std::unique_ptr<QFileDialog> makeOpenFileDialog(QWidget *parent, const QString &title,
                                                const QString &filter);

// A box with its buttons, the first the default one: the button Enter
// presses, which has the focus and tells a screen reader it is the default.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);

// The platform of the running program: Qt's message boxes, dialogs and
// desktop services.
class QtPlatform : public Platform
{
public:
    void message(const QString &text) override;
    void dialog(BoxKind kind, const QString &text) override;
    bool question(const QString &text) override;
    bool questionDefaultNo(const QString &text) override;
    Answer questionWithCancel(const QString &text) override;
    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &initial) override;
    FileDialogResult openFileDialog(const QString &title, const QString &filter) override;
    bool printDialog(QPrinter &printer) override;
    void openUrl(const QUrl &url) override;
    int runModal(QDialog &screen) override;
    QDate today() override;
    QDateTime now() override;
};

} // namespace ui
