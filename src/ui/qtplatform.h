#pragma once

#include "ui/platform.h"

namespace ui {

// The platform of the running program: Qt's message boxes, dialogs and
// desktop services.
class QtPlatform : public Platform
{
public:
    void message(const QString &text) override;
    void dialog(BoxKind kind, const QString &text) override;
    bool question(const QString &text) override;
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
