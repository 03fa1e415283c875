/*
 * Makes a screen reader speak a text while the focus stays where it is. announce finds or creates
 * the one Announcer of the screen's top-level window, stores the text in it and sends two
 * accessibility events; a reader that then asks the Announcer's interface for its name gets the
 * stored text. lastAnnouncement reads the same text back and creates nothing. The card functions
 * only build the Italian wording and touch no window.
 */
#include "ui/announcement.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

const QString announcerName = QStringLiteral("announcement");

// The window's notification: no widget, so it never takes room or the focus;
// a child of the window for the reader, which finds it by its parent.
class Announcer : public QObject
{
public:
    explicit Announcer(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(announcerName);
    }
    ~Announcer() override
    {
        // The id stays 0 until the first say, so an announcer that never spoke has nothing to
        // unregister.
        if (m_id)
            QAccessible::deleteAccessibleInterface(m_id);
    }

    void say(const QString &text)
    {
        // The text is stored before the events go out, because a reader may ask for the name while
        // it handles them.
        m_text = text;
        QAccessibleInterface *accessible = interface();
        QAccessibleEvent named(accessible, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    const QString &text() const { return m_text; }
    QWidget *window() const { return m_window; }

private:
    // Reaches the announcer and the window through guarded pointers, so an interface that outlives
    // either one reports itself invalid and answers with null or an empty text.
    class Accessible : public QAccessibleInterface
    {
    public:
        explicit Accessible(Announcer *announcer)
            : m_announcer(announcer)
        {
        }
        bool isValid() const override { return m_announcer && m_announcer->window(); }
        QObject *object() const override { return m_announcer; }
        QWindow *window() const override
        {
            return isValid() ? m_announcer->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface *parent() const override
        {
            return isValid() ? QAccessible::queryAccessibleInterface(m_announcer->window()) : nullptr;
        }
        QAccessibleInterface *child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name && isValid() ? m_announcer->text() : QString();
        }
        void setText(QAccessible::Text, const QString &) override {}
        QRect rect() const override { return QRect(); }
        QAccessible::Role role() const override { return QAccessible::Notification; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            state.readOnly = true;
            return state;
        }

    private:
        QPointer<Announcer> m_announcer;
    };

    QAccessibleInterface *interface()
    {
        // Registered once, at first use; from then on Qt's accessibility cache owns the interface,
        // and the id is what finds and deletes it.
        if (!m_id)
            m_id = QAccessible::registerAccessibleInterface(new Accessible(this));
        return QAccessible::accessibleInterface(m_id);
    }

    QPointer<QWidget> m_window;
    QString m_text;
    QAccessible::Id m_id = 0;
};

Announcer *announcerOf(const QWidget *screen, bool make)
{
    // Screens in the same window share its announcer, so a new text replaces the one another
    // screen there left.
    QWidget *window = screen ? screen->window() : nullptr;
    if (!window)
        return nullptr;
    // Only an Announcer carries that name among the window's own objects.
    auto *announcer = static_cast<Announcer *>(window->findChild<QObject *>(announcerName, Qt::FindDirectChildrenOnly));
    if (!announcer && make)
        announcer = new Announcer(window);
    return announcer;
}

} // namespace

void announce(QWidget *screen, const QString &text)
{
    if (Announcer *announcer = announcerOf(screen, true))
        announcer->say(text);
}

QString lastAnnouncement(const QWidget *screen)
{
    const Announcer *announcer = announcerOf(screen, false);
    return announcer ? announcer->text() : QString();
}

QString cardAnnouncement(qint64 position, qint64 count, const QString &name)
{
    QString text = QStringLiteral("Scheda %1").arg(position);
    // A count of zero or less is left out, as is a name of blanks only. The name is appended, not
    // passed to arg, so a "%1" inside it stays as it is.
    if (count > 0)
        text += QStringLiteral(" di %1").arg(count);
    if (!name.trimmed().isEmpty())
        text += QStringLiteral(": ") + name.simplified();
    return text;
}

QString newCardAnnouncement()
{
    return QStringLiteral("Nuova scheda");
}

} // namespace ui
