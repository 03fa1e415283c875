#include "ui/accessiblenames.h"

#include "ui/picture.h"
#include "ui/qtowninterface.h"
#include "ui/readabletext.h"
#include "ui/spokencontrols.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ui {

namespace {

// What a label says, as a name: no accelerator marks, no colon at the end.
QString labelText(const QLabel *label)
{
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The label "lblX" (or the title "titX") of the control "txtX".
QLabel *conventionLabel(const QWidget *control)
{
    const QString name = control->objectName();
    for (const char *prefix : {"txt", "lst", "chk", "cbo"}) {
        if (name.size() <= 3 || !name.startsWith(QLatin1String(prefix)))
            continue;
        for (const char *labelPrefix : {"lbl", "tit"}) {
            const QString labelName = QLatin1String(labelPrefix) + name.mid(3);
            if (auto *label = control->window()->findChild<QLabel *>(labelName))
                return label;
        }
    }
    return nullptr;
}

QLabel *buddyLabel(const QWidget *control)
{
    const QList<QLabel *> labels = control->window()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// The layout, among `layout` and the layouts nested in it, that holds the
// widget, with the widget's place in it.
QLayout *layoutHolding(QLayout *layout, const QWidget *widget, int &place)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            place = i;
            return layout;
        }
        if (item->layout()) {
            if (QLayout *inner = layoutHolding(item->layout(), widget, place))
                return inner;
        }
    }
    return nullptr;
}

// The label laid out just before the widget (spacing between them aside), as
// a caption sits before its field in a row or above it in a column.
QLabel *labelBefore(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    int place = -1;
    QLayout *layout = parent && parent->layout() ? layoutHolding(parent->layout(), widget, place) : nullptr;
    if (!layout)
        return nullptr;
    for (int i = place - 1; i >= 0; --i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        auto *label = qobject_cast<QLabel *>(item->widget());
        return label && !label->text().trimmed().isEmpty() ? label : nullptr;
    }
    return nullptr;
}

// The caption of the control in its layout; a field that shares a cell with
// a picture button beside it takes the caption of the cell.
QLabel *layoutLabel(const QWidget *control)
{
    if (QLabel *label = labelBefore(control))
        return label;
    const QWidget *cell = control->parentWidget();
    if (!cell || !cell->layout() || cell->layout()->indexOf(const_cast<QWidget *>(control)) != 0
        || qobject_cast<const QComboBox *>(cell))
        return nullptr;
    return labelBefore(cell);
}

// A field's label; a button is named by its caption or its hint instead,
// whatever stands before it.
QLabel *labelOf(const QWidget *control)
{
    if (qobject_cast<const QAbstractButton *>(control) || qobject_cast<const PictureButton *>(control))
        return nullptr;
    for (QLabel *label : {conventionLabel(control), buddyLabel(control), layoutLabel(control)}) {
        if (label && !labelText(label).isEmpty())
            return label;
    }
    return nullptr;
}

// A button shows its caption; only one without a caption needs a name.
bool hasCaption(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    return button && !button->text().trimmed().isEmpty();
}

// The text part of an editable combo and its pick list are named with it.
void nameComboParts(QWidget *control, const QString &name)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
        combo->view()->setAccessibleName(name);
    }
}

void giveName(QWidget *control)
{
    if (!control->accessibleName().isEmpty() || hasCaption(control))
        return;
    const QString name = screenReaderName(control);
    if (name.isEmpty())
        return;
    control->setAccessibleName(name);
    // The label becomes the control's buddy too, which readers see as the
    // relation "label for"; never where it would make a new keyboard shortcut.
    QLabel *label = labelOf(control);
    if (label && !label->buddy() && !label->text().contains(QLatin1Char('&')))
        label->setBuddy(control);
    nameComboParts(control, name);
}

// A panel that groups controls (a QFrame) reads as a pane. Qt would expose it
// as a "frame", which screen readers take for a window of its own: finding it
// inactive, they drop every focus change inside it unspoken.
QAccessibleInterface *neutralPanel(const QString &className, QObject *object)
{
    if (className == QLatin1String("QFrame") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

// --- Combos -------------------------------------------------------------------------

// On Linux Qt's combo says its current value as its name, leaving the name
// the program gave it unsaid; two combos showing the same value sound alike.
// This interface is Qt's own for the combo, in everything but the name.
class NamedCombo : public QtOwnInterface
{
public:
    NamedCombo(QComboBox *combo, QAccessibleInterface *qtOwn)
        : QtOwnInterface(qtOwn)
        , m_combo(combo)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && m_combo && !m_combo->accessibleName().isEmpty())
            return m_combo->accessibleName();
        return QtOwnInterface::text(t);
    }

private:
    QPointer<QComboBox> m_combo;
};

// Qt's own interface for the combo comes from the factories before this one,
// asked with this one set aside; Qt keeps it in its cache, and the named one
// deletes it in turn.
QAccessibleInterface *namedCombo(const QString &className, QObject *object)
{
    auto *combo = qobject_cast<QComboBox *>(object);
    if (className != QLatin1String("QComboBox") || !combo)
        return nullptr;
    QAccessible::removeFactory(namedCombo);
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(combo);
    QAccessible::installFactory(namedCombo);
    return qtOwn ? new NamedCombo(combo, qtOwn) : nullptr;
}

// --- Passwords ----------------------------------------------------------------------

QAccessible::UpdateHandler earlierHandler = nullptr;

void deliver(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    // On to the system's bridge, as if no handler were installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

QString masked(const QString &text)
{
    return QString(text.size(), QChar(0x25CF)); // ●, as the field shows it
}

// Qt tells the characters typed into a password field, and the whole password
// when the field is emptied, in its text events; readers would speak them.
// The events of such a field carry as many dots instead.
void withoutPasswords(QAccessibleEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(event->object());
    if (!edit || edit->echoMode() == QLineEdit::Normal) {
        deliver(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *typed = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent dots(edit, typed->changePosition(), masked(typed->textInserted()));
        deliver(&dots);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent dots(edit, removed->changePosition(), masked(removed->textRemoved()));
        deliver(&dots);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent dots(edit, updated->changePosition(), masked(updated->textRemoved()),
                                        masked(updated->textInserted()));
        deliver(&dots);
        return;
    }
    default:
        deliver(event);
        return;
    }
}

class ScreenReaderNames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polished before its first showing, hidden pages included; shown
        // again, in case it was polished before it had its name and label.
        if ((event->type() == QEvent::Polish || event->type() == QEvent::Show) && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (needsScreenReaderName(widget))
                giveName(widget);
        }
        return false;
    }
};

} // namespace

bool needsScreenReaderName(const QWidget *control)
{
    // The text part of a combo is named with the combo.
    if (qobject_cast<const QComboBox *>(control->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
        || qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QTextEdit *>(control)
        || qobject_cast<const QAbstractSpinBox *>(control) || qobject_cast<const QAbstractItemView *>(control)
        || qobject_cast<const QAbstractButton *>(control) || qobject_cast<const PictureButton *>(control);
}

QString screenReaderName(const QWidget *control)
{
    const QLabel *label = labelOf(control);
    for (const QString &name : {label ? labelText(label) : QString(), control->accessibleDescription(),
                                control->toolTip()}) {
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    return QString();
}

void setScreenReaderNames(QWidget *screen, const QList<std::pair<QString, QString>> &names)
{
    for (const auto &[control, name] : names) {
        if (auto *widget = screen->findChild<QWidget *>(control)) {
            widget->setAccessibleName(name);
            nameComboParts(widget, name);
        } else
            qWarning("%s has no control %s to name", qPrintable(screen->objectName()), qPrintable(control));
    }
}

void nameControlsForScreenReaders()
{
    static ScreenReaderNames *names = nullptr;
    if (names)
        return;
    names = new ScreenReaderNames(qApp);
    qApp->installEventFilter(names);
    QAccessible::installFactory(neutralPanel);
    QAccessible::installFactory(namedCombo);
    answerTextQuestionsRight();
    speakCurrentItems();
    keepPasswordsFromScreenReaders();
}

void keepPasswordsFromScreenReaders()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    earlierHandler = QAccessible::installUpdateHandler(withoutPasswords);
}

} // namespace ui
