#pragma once

#include <QAccessibleInterface>

namespace ui {

// An accessible interface that is Qt's own for its object in everything a
// subclass does not answer itself. Qt made the interface it wraps (asked with
// the program's factory set aside) and keeps it in its cache; this one deletes
// it in turn.
class QtOwnInterface : public QAccessibleInterface
{
public:
    explicit QtOwnInterface(QAccessibleInterface *qtOwn)
        : m_qtOwn(qtOwn)
        , m_qtOwnId(QAccessible::uniqueId(qtOwn))
    {
    }
    ~QtOwnInterface() override { QAccessible::deleteAccessibleInterface(m_qtOwnId); }

    bool isValid() const override { return m_qtOwn->isValid(); }
    QObject *object() const override { return m_qtOwn->object(); }
    QWindow *window() const override { return m_qtOwn->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override { return m_qtOwn->relations(match); }
    QAccessibleInterface *focusChild() const override { return m_qtOwn->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_qtOwn->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_qtOwn->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qtOwn->child(index); }
    int childCount() const override { return m_qtOwn->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qtOwn->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_qtOwn->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_qtOwn->setText(t, text); }
    QRect rect() const override { return m_qtOwn->rect(); }
    QAccessible::Role role() const override { return m_qtOwn->role(); }
    QAccessible::State state() const override { return m_qtOwn->state(); }
    QColor foregroundColor() const override { return m_qtOwn->foregroundColor(); }
    QColor backgroundColor() const override { return m_qtOwn->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override { return m_qtOwn->interface_cast(type); }

protected:
    QAccessibleInterface *qtOwn() const { return m_qtOwn; }

private:
    QAccessibleInterface *m_qtOwn;
    QAccessible::Id m_qtOwnId;
};

} // namespace ui
