#pragma once

#include "records/verdict.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FieldEditing;
}

// The frame shared by the four identifier check screens: a title line, one
// entry in large bold Courier New, "Controlla" and "Chiudi". Enter in the
// entry moves to "Controlla" without running the check; each time the window
// is shown the focus goes to the entry.
class CheckScreen : public QDialog
{
    Q_OBJECT
public:
    struct Layout {
        QString screenName;  // class name, also the window's objectName
        QString caption;     // window title
        QString title;       // lblTitolo
        QString entryName;   // objectName of the entry
        int maxLength;
        bool digitsOnly;          // only 0-9, Backspace, Delete, Left, Right typed
        bool upperTrimOnRelease;  // text shaped after every key release
        // What "Controlla" answers for the entry (checks/checkverdicts.h).
        Verdict (*check)(const QString &entry);
    };

protected:
    CheckScreen(const Layout &layout, QWidget *parent);

    QLineEdit *entry() const { return m_entry; }
    // After a message that keeps the window open.
    void focusEntry();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the check's answer; the window closes after a result and stays
    // for another try when the text could not be checked.
    void btnControllaClick();

    Verdict (*m_check)(const QString &entry);
    QLabel *m_lblTitolo;
    QLineEdit *m_entry;
    QPushButton *m_btnControlla;
    QPushButton *m_btnChiudi;
    ui::FieldEditing *m_editing;
    bool m_centred = false;
};
