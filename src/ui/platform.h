#pragma once

#include "records/boxkind.h"
#include "records/verdict.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// The seam between the program and the platform: every message box,
// question, input box, file or print dialog, hand-over to the system's
// default application, modal screen, and "today" goes through here.
// Production installs QtPlatform; tests install ScriptedPlatform.
namespace ui {

enum class FileChoice { Picked, Cancelled, Failed };

// The answers of a question that offers Yes, No and Cancel.
enum class Answer { Yes, No, Cancel };

struct FileDialogResult {
    FileChoice choice = FileChoice::Cancelled;
    QString path;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // A plain box with OK.
    virtual void message(const QString &text) = 0;
    // A typed box (warning, information, error) with OK and Cancel; either
    // button only closes it.
    virtual void dialog(BoxKind kind, const QString &text) = 0;
    // A Yes/No question; true for Yes. Enter answers Yes.
    virtual bool question(const QString &text) = 0;
    // A Yes/No question whose answer on Enter is No: for a Yes that cannot
    // be taken back.
    virtual bool questionDefaultNo(const QString &text) = 0;
    // A question with Yes, No and Cancel ("Sì", "No", "Annulla"); Enter
    // answers Yes, Escape Cancel.
    virtual Answer questionWithCancel(const QString &text) = 0;
    // An input box; nothing when the user cancels.
    virtual std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                            const QString &initial) = 0;
    virtual FileDialogResult openFileDialog(const QString &title, const QString &filter) = 0;
    // The system print dialog over the printer; true when the user confirms.
    virtual bool printDialog(QPrinter &printer) = 0;
    // Hands a document or address to the system's default application.
    virtual void openUrl(const QUrl &url) = 0;
    // Shows a per-use screen modally and answers its result code when it closes.
    virtual int runModal(QDialog &screen) = 0;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
};

// The platform in use; QtPlatform unless a test installed another.
Platform &platform();
// Installs a platform (not owned); nullptr restores the Qt one.
void setPlatform(Platform *platform);

// Shorthands for the boxes every screen shows.
inline void message(const QString &text) { platform().message(text); }
inline void warning(const QString &text) { platform().dialog(BoxKind::Warning, text); }
inline void information(const QString &text) { platform().dialog(BoxKind::Information, text); }
inline void error(const QString &text) { platform().dialog(BoxKind::Error, text); }
inline bool question(const QString &text) { return platform().question(text); }
inline bool questionDefaultNo(const QString &text) { return platform().questionDefaultNo(text); }
inline Answer questionWithCancel(const QString &text) { return platform().questionWithCancel(text); }
// The box a rule names: a plain box has OK only, the typed ones OK and Cancel.
inline void show(BoxKind kind, const QString &text)
{
    if (kind == BoxKind::Plain)
        platform().message(text);
    else
        platform().dialog(kind, text);
}
// Shows a rule's verdict on `screen`: its box, then its section brought
// forward by `bringForward` (on a screen that has sections), then the focus
// on the control it names among the screen's own.
void show(const Verdict &verdict, QWidget &screen,
          const std::function<void(const QString &section)> &bringForward = {});
// Shows a per-use screen modally. When it has closed and nothing has the
// focus (a screen that closed itself leaves the system no window to give it
// to), the focus goes back to the control that had it before.
int runModal(QDialog &screen);
inline QDate today() { return platform().today(); }
inline QDateTime now() { return platform().now(); }

} // namespace ui

// The one operation through which any screen hands a document path, a
// "mailto:" address or a web address to the system. Callers may put double
// quotes around a path or an address; the one pair around the whole text is
// removed here, every other character stays, and the text never goes through
// a shell. The outcome is not looked at.
class TMisc
{
public:
    static void Open(const QString &command);
    // The address the command names: mailto: and web addresses as URLs,
    // anything else as a local file.
    static QUrl urlFor(const QString &command);

    // A document the user chose (an attachment), handed over by its path
    // exactly as given, as a local file. A file the system would run rather
    // than open (a program, a script, a desktop entry) is first asked about,
    // No by default; on No nothing is handed over.
    static void OpenDocument(const QString &path);
    // A new message to the address alone: everything in it is part of the
    // address, so "?attach=..." or "&body=..." typed into a card's e-mail
    // field never reach the mail program as its parameters.
    static void OpenMail(const QString &address);
    static QUrl mailUrl(const QString &address);
};

namespace ui {
// The question asked before a file the system would run is handed over.
QString runnableFileQuestion(const QString &path);
} // namespace ui
