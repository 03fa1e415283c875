/*
 * Two event filters turn keys into button presses and focus moves. One sits on the application
 * object and clicks the focused push button on Enter; the other sits on the controls of a grid and
 * moves the focus between them on the arrow keys. Both answer true to swallow a key they have used
 * and false to let it travel on. The application object must exist before the first is installed,
 * since it owns that filter and is what it watches.
 */
#include "ui/keyconventions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace ui {

namespace {

bool isEnter(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

// Enter on a focused push button presses it. Qt's dialogs do this only for
// their default button, and plain windows not at all.
class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // A held Enter repeats, and without the second test each repeat would click again.
        if (!isEnter(key) || key->isAutoRepeat())
            return false;
        button->click();
        return true;
    }
};

class ArrowGrid : public QObject
{
public:
    ArrowGrid(const QList<QList<QWidget *>> &rows, QObject *parent)
        : QObject(parent)
    {
        for (const QList<QWidget *> &row : rows) {
            QList<QPointer<QWidget>> kept;
            for (QWidget *control : row) {
                // A control destroyed later leaves a null in its cell, so the other columns keep
                // their numbers.
                kept << control;
                control->installEventFilter(this);
            }
            m_rows << kept;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int row = -1;
        int column = -1;
        for (int r = 0; r < m_rows.size() && row < 0; ++r) {
            const int c = int(m_rows[r].indexOf(static_cast<QWidget *>(watched)));
            if (c >= 0) {
                row = r;
                column = c;
            }
        }
        if (row < 0)
            return false;
        switch (key->key()) {
        case Qt::Key_Left: return moveTo(row, column - 1, Qt::BacktabFocusReason);
        case Qt::Key_Right: return moveTo(row, column + 1, Qt::TabFocusReason);
        case Qt::Key_Up: return moveTo(row - 1, column, Qt::BacktabFocusReason);
        case Qt::Key_Down: return moveTo(row + 1, column, Qt::TabFocusReason);
        default: return false;
        }
    }

private:
    // At an edge the focus stays where it is.
    bool moveTo(int row, int column, Qt::FocusReason reason)
    {
        if (row < 0 || row >= m_rows.size() || column < 0)
            return true;
        const QList<QPointer<QWidget>> &cells = m_rows[row];
        if (cells.isEmpty())
            return true;
        // Down from column 3 into a row of two gives min(3, 1) = 1, its last control. Right at the
        // end of a row lands on the same control again.
        QWidget *target = cells[std::min<qsizetype>(column, cells.size() - 1)];
        if (target && target->isVisible() && target->isEnabled())
            target->setFocus(reason);
        return true;
    }

    QList<QList<QPointer<QWidget>>> m_rows;
};

} // namespace

void installKeyConventions()
{
    // Goes back to null when the application deletes the filter, so a second call does nothing
    // while the filter lives.
    static QPointer<EnterPressesButtons> installed;
    if (installed)
        return;
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
}

void arrowKeysMoveAmong(const QList<QList<QWidget *>> &rows, QObject *parent)
{
    new ArrowGrid(rows, parent);
}

} // namespace ui
