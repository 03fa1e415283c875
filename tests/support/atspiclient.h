#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What a screen reader sees of this very process, asked over the AT-SPI
// accessibility bus with QtDBus alone. Every call is asynchronous and waited
// for in a local event loop: the answer comes from Qt's bridge on this same
// thread, so a blocking call would only time out.

struct AtspiNode
{
    QString bus;  // the application's connection
    QString path; // the accessible's object path
    bool isValid() const { return !bus.isEmpty() && !path.isEmpty(); }
    bool operator==(const AtspiNode &other) const { return bus == other.bus && path == other.path; }
};

struct AtspiEvent
{
    QString type; // "object:state-changed:focused" or "focus:"
    int detail1 = 0;
    AtspiNode source;
};

// A piece of a text as the Text interface answers GetTextAtOffset and its kin.
struct AtspiTextPiece
{
    QString text;
    int start = -1;
    int end = -1;
    bool answered = false;
};

class AtspiClient : public QObject
{
    Q_OBJECT
public:
    explicit AtspiClient(QObject *parent = nullptr);
    ~AtspiClient() override;

    // Asks the session bus for the accessibility bus (which starts it) and joins it.
    bool connectToAccessibilityBus(int timeoutMs);
    QString lastError() const { return m_lastError; }

    // Qt's bridge sends only the events some client registered for.
    bool listenToFocusEvents();

    // This process under the registry's desktop, once its bridge has joined.
    AtspiNode findApplication(qint64 pid, int timeoutMs);

    QList<AtspiNode> children(const AtspiNode &node);
    QString role(const AtspiNode &node); // as libatspi and readers name the role
    QString name(const AtspiNode &node);
    QString description(const AtspiNode &node);
    QStringList states(const AtspiNode &node);
    QString value(const AtspiNode &node); // the text of a text control, whole
    int characterCount(const AtspiNode &node);
    // `method` GetTextAtOffset, GetTextBeforeOffset or GetTextAfterOffset;
    // `boundary` as AT-SPI numbers it (0 character ... 6 line end).
    AtspiTextPiece textPiece(const AtspiNode &node, const QString &method, int offset, uint boundary);
    // The run of text attributes holding the offset, as (start, end).
    QPair<int, int> attributeRun(const AtspiNode &node, int offset);
    // The node of the widget's interface in this process.
    AtspiNode nodeOf(const QString &bus, const QString &path) const { return {bus, path}; }

    QList<AtspiEvent> events;

private slots:
    void onStateChanged(const QDBusMessage &message);
    void onFocus(const QDBusMessage &message);

private:
    QDBusMessage call(const AtspiNode &node, const QString &interface, const QString &method,
                      const QVariantList &args = {});
    QVariant property(const AtspiNode &node, const QString &name);
    void record(const QString &type, const QDBusMessage &message);

    QDBusConnection m_bus;
    QString m_lastError;
};
