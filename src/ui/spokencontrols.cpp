/*
 * An event filter on the application watches widgets take the focus and, once Qt has handled that
 * event, reports the current line of a list or announces the value of a pick list that is not
 * editable. The first focus also connects the pick list's change signal, so later changes are
 * spoken without the filter. Separately, an accessibility factory presents the hint bar as a
 * status bar, and hintBarChanged tells the reader about each new text.
 */
#include "ui/spokencontrols.h"

#include "ui/announcement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace ui {

namespace {

// Tells the reader the current line of the view is the focus.
void reportCurrentLine(QAbstractItemView *view)
{
    // This runs from a timer, so the focus may have moved on since the event.
    if (!view->hasFocus() || !view->model())
        return;
    QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        if (first.isValid())
            view->setCurrentIndex(first); // Qt reports the new current line itself
        return;
    }
    // The focus event has to name a child of the view, so the cell is turned into its child index;
    // where a step yields nothing, nothing is reported.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    const int child = cell ? list->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

// What a pick list says: its name and its value, "Giorno inizio, 01".
QString comboValue(const QComboBox *combo)
{
    const QString name = combo->accessibleName();
    return name.isEmpty() ? combo->currentText() : name + QStringLiteral(", ") + combo->currentText();
}

void followCombo(QComboBox *combo)
{
    // Called at each focus-in: the mark keeps the signal from being connected again, which would
    // speak one change several times.
    if (combo->property("tramaviaSpoken").toBool())
        return;
    combo->setProperty("tramaviaSpoken", true);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        if (combo->hasFocus() && !combo->view()->isVisible())
            announce(combo, comboValue(combo));
    });
}

class CurrentItems : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter returns false on every path, so the widget still gets its event.
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        if (auto *view = qobject_cast<QAbstractItemView *>(watched)) {
            // After Qt has reported the list itself.
            QTimer::singleShot(0, view, [guarded = QPointer<QAbstractItemView>(view)] {
                if (guarded)
                    reportCurrentLine(guarded);
            });
        } else if (auto *combo = qobject_cast<QComboBox *>(watched); combo && !combo->isEditable()) {
            followCombo(combo);
            QTimer::singleShot(0, combo, [guarded = QPointer<QComboBox>(combo)] {
                // An empty list has nothing to add to its name.
                if (guarded && guarded->hasFocus() && !guarded->currentText().isEmpty())
                    announce(guarded, comboValue(guarded));
            });
        }
        return false;
    }
};

// The hint bar reads as a status bar whose name is what it shows.
class StatusBar : public QAccessibleWidget
{
public:
    explicit StatusBar(QWidget *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // Read from the label at each query, so the name cannot lag behind the text shown.
        if (t == QAccessible::Name) {
            const auto *label = widget()->findChild<QLabel *>();
            return label ? label->text() : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *hintBarAsStatusBar(const QString &className, QObject *object)
{
    // A null answer leaves the object to the other factories.
    if (className == QLatin1String("ui::HintBar") && object->isWidgetType())
        return new StatusBar(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void hintBarChanged(QWidget *bar, const QString &text)
{
    // Sent before the checks below, so the reader learns of the new name even when nothing is
    // announced.
    QAccessibleEvent named(bar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    const QWidget *focus = QApplication::focusWidget();
    // With the description "Nome del cliente, obbligatorio" on the focused control, the text "Nome
    // del cliente" stays unspoken; without a focused control, a text that is not blank is
    // announced.
    if (text.trimmed().isEmpty() || (focus && focus->accessibleDescription().startsWith(text)))
        return;
    if (focus && focus->window() != bar->window())
        return; // a box over the screen has the reader's attention
    announce(bar, text);
}

void speakCurrentItems()
{
    // A second filter would speak every line twice. The filter belongs to qApp, which must exist
    // by the first call.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    qApp->installEventFilter(new CurrentItems(qApp));
    QAccessible::installFactory(hintBarAsStatusBar);
}

} // namespace ui
