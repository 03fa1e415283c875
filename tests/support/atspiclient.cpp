/*
 * Plays the part of a screen reader over D-Bus: it asks the session bus for the address of the
 * accessibility bus, joins that bus, and questions the objects that applications publish there.
 * connectToAccessibilityBus has to succeed first, because the queries and the event subscription
 * go through the connection it stores. From there findApplication gives a root node for a process
 * id, children leads down the tree, and the other queries turn raw replies into names, texts,
 * offsets and states. Focus signals arrive separately and gather in a list whenever an event loop
 * runs, including the loops in which queries wait.
 */
#include "atspiclient.h"

#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <iterator>

namespace {

const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const AtspiNode desktop{registryService, QStringLiteral("/org/a11y/atspi/accessible/root")};
const AtspiNode registry{registryService, QStringLiteral("/org/a11y/atspi/registry")};
const AtspiNode busDaemon{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")};
// Bounds a single call, not a whole operation: findApplication makes one call for the list and one
// for each application it checks, so it can run past its own timeout.
constexpr int callTimeoutMs = 3000;

// Role names by number, as libatspi 2.46 gives them: readers use the number
// of GetRole, and Qt's own GetRoleName differs from it for some roles
// (a password field is "text" there).
const char *const roleNames[] = {
    "invalid", "accelerator label", "alert", "animation", "arrow", "calendar", "canvas",
    "check box", "check menu item", "color chooser", "column header", "combo box", "date editor",
    "desktop icon", "desktop frame", "dial", "dialog", "directory pane", "drawing area",
    "file chooser", "filler", "focus traversable", "font chooser", "frame", "glass pane",
    "html container", "icon", "image", "internal frame", "label", "layered pane", "list",
    "list item", "menu", "menu bar", "menu item", "option pane", "page tab", "page tab list",
    "panel", "password text", "popup menu", "progress bar", "push button", "radio button",
    "radio menu item", "root pane", "row header", "scroll bar", "scroll pane", "separator",
    "slider", "spin button", "split pane", "status bar", "table", "table cell",
    "table column header", "table row header", "tearoff menu item", "terminal", "text",
    "toggle button", "tool bar", "tool tip", "tree", "tree table", "unknown", "viewport",
    "window", "extended", "header", "footer", "paragraph", "ruler", "application", "autocomplete",
    "editbar", "embedded", "entry", "chart", "caption", "document frame", "heading", "page",
    "section", "redundant object", "form", "link", "input method window", "table row",
    "tree item", "document spreadsheet", "document presentation", "document text", "document web",
    "document email", "comment", "list box", "grouping", "image map", "notification", "info bar",
    "level bar", "title bar", "block quote", "audio", "video", "definition", "article",
    "landmark", "log", "marquee", "math", "rating", "timer", "static", "math fraction",
    "math root", "subscript", "superscript", "description list", "description term",
    "description value", "footnote", "content deletion", "content insertion", "mark",
    "suggestion", "push button menu",
};

// State names in the order of their bits in GetState's two words.
const char *const stateNames[] = {
    "invalid", "active", "armed", "busy", "checked", "collapsed", "defunct", "editable",
    "enabled", "expandable", "expanded", "focusable", "focused", "has-tooltip", "horizontal",
    "iconified", "modal", "multi-line", "multiselectable", "opaque", "pressed", "resizable",
    "selectable", "selected", "sensitive", "showing", "single-line", "stale", "transient",
    "vertical", "visible", "manages-descendants", "indeterminate", "required", "truncated",
    "animated", "invalid-entry", "supports-autocompletion", "selectable-text", "is-default",
    "visited", "checkable", "has-popup", "read-only"};

// An array of (bus name, object path) pairs.
QList<AtspiNode> nodesOf(const QDBusMessage &reply)
{
    // An error, a missing reply and an empty array all give an empty list, so callers cannot tell
    // them apart here.
    QList<AtspiNode> nodes;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return nodes;
    // The const matters: QDBusArgument overloads beginStructure, endStructure and endArray, and
    // the const versions read while the others write.
    const QDBusArgument array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        AtspiNode node;
        QDBusObjectPath path;
        array.beginStructure();
        array >> node.bus >> path;
        array.endStructure();
        node.path = path.path();
        nodes << node;
    }
    array.endArray();
    return nodes;
}

void pause(int ms)
{
    // A local event loop instead of a sleep keeps D-Bus traffic and other objects of this thread
    // running during the wait.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// QDBusConnection has no default constructor, so m_bus starts under a name that no connection was
// registered with; isConnected() is then false until the bus is joined.
AtspiClient::AtspiClient(QObject *parent)
    : QObject(parent)
    , m_bus(QStringLiteral("not connected"))
{
}

AtspiClient::~AtspiClient()
{
    // Qt keeps named connections in a global table. Removing the name lets a later client open a
    // fresh connection, where connectToBus would otherwise hand back the old one.
    if (m_bus.isConnected())
        QDBusConnection::disconnectFromBus(m_bus.name());
}

// Sends the call without blocking and waits in a local event loop, since the object asked may live
// on this very thread and could not answer a blocked one. Slots and timers can therefore run
// before this returns, and events may grow meanwhile. A success does not clear m_lastError, so its
// text may belong to an earlier call.
QDBusMessage AtspiClient::call(const AtspiNode &node, const QString &interface, const QString &method,
                               const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(node.bus, node.path, interface, method);
    message.setArguments(args);
    QDBusPendingCall pending = m_bus.asyncCall(message, callTimeoutMs);
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // A backstop: D-Bus itself ends the call with an error after 3000 ms, and this timer quits
        // the loop at 3500 ms should that not happen.
        QTimer::singleShot(callTimeoutMs + 500, &loop, &QEventLoop::quit);
        // Checked again because the reply may have come in since the first check, and then there
        // is nothing to wait for.
        if (!pending.isFinished())
            loop.exec();
    }
    // A call still unfinished yields an InvalidMessage, not an ErrorMessage, and leaves
    // m_lastError alone. Callers therefore test for ReplyMessage.
    const QDBusMessage reply = pending.reply();
    if (reply.type() == QDBusMessage::ErrorMessage)
        m_lastError = method + QStringLiteral(": ") + reply.errorMessage();
    return reply;
}

QVariant AtspiClient::property(const AtspiNode &node, const QString &name)
{
    const QDBusMessage reply = call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {accessibleInterface, name});
    // Get wraps its result in a D-Bus variant, which is unwrapped here. Without a usable reply the
    // result is an invalid QVariant, which reads as an empty string.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

bool AtspiClient::connectToAccessibilityBus(int timeoutMs)
{
    // timeoutMs limits just this request for the address, not the joining that follows.
    QDBusConnection session = QDBusConnection::sessionBus();
    const QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress"));
    // A blocking call is safe here: at-spi-bus-launcher is another process.
    const QDBusMessage reply = session.call(request, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_lastError = QStringLiteral("no accessibility bus: ") + reply.errorMessage();
        return false;
    }
    const QString address = reply.arguments().constFirst().toString();
    m_bus = QDBusConnection::connectToBus(address, QStringLiteral("screen reader of the test"));
    if (!m_bus.isConnected()) {
        m_lastError = QStringLiteral("cannot join %1: %2").arg(address, m_bus.lastError().message());
        return false;
    }
    return true;
}

bool AtspiClient::listenToFocusEvents()
{
    // Registering tells the registry that someone listens, and applications may hold back events
    // nobody has registered for. Subscribing to the signals below is a separate step, and both are
    // needed.
    for (const char *event : {"object:state-changed:focused", "focus:"}) {
        const QDBusMessage reply = call(registry, QStringLiteral("org.a11y.atspi.Registry"),
                                        QStringLiteral("RegisterEvent"),
                                        {QLatin1String(event), QStringList(), QString()});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
    }
    // Empty service and path match signals from every sender and object. The slots take the whole
    // QDBusMessage because the source of the event is in its header, not in its arguments.
    return m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                         QStringLiteral("StateChanged"), this, SLOT(onStateChanged(QDBusMessage)))
        && m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Focus"),
                         QStringLiteral("Focus"), this, SLOT(onFocus(QDBusMessage)));
}

void AtspiClient::record(const QString &type, const QDBusMessage &message)
{
    // Arguments: detail, detail1, detail2, any data, properties.
    AtspiEvent event;
    event.type = type;
    // For a focus state change, 1 means focus gained and 0 focus lost; both are recorded, so
    // whoever reads events has to look at this value.
    event.detail1 = message.arguments().value(1).toInt();
    // On a received signal, service() is the sender's unique bus name; with the path it forms a
    // node that can be passed back to the queries.
    event.source = {message.service(), message.path()};
    events << event;
}

void AtspiClient::onStateChanged(const QDBusMessage &message)
{
    // StateChanged reports every kind of state, with its name as the first argument; the rest are
    // dropped here.
    if (message.arguments().value(0).toString() == QLatin1String("focused"))
        record(QStringLiteral("object:state-changed:focused"), message);
}

void AtspiClient::onFocus(const QDBusMessage &message)
{
    record(QStringLiteral("focus:"), message);
}

// Looks at least once, even with a timeout of 0, and returns an empty node when the time runs out.
AtspiNode AtspiClient::findApplication(qint64 pid, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        for (const AtspiNode &application : nodesOf(call(desktop, accessibleInterface, QStringLiteral("GetChildren")))) {
            // The children of the desktop carry bus names, not process ids, so the bus daemon is
            // asked which process owns each name.
            const QDBusMessage owner = call(busDaemon, QStringLiteral("org.freedesktop.DBus"),
                                            QStringLiteral("GetConnectionUnixProcessID"), {application.bus});
            if (owner.arguments().value(0).toLongLong() == pid)
                return application;
        }
        // The bridge, on this thread, joins and embeds itself meanwhile.
        pause(20);
    } while (!deadline.hasExpired());
    return {};
}

QList<AtspiNode> AtspiClient::children(const AtspiNode &node)
{
    return nodesOf(call(node, accessibleInterface, QStringLiteral("GetChildren")));
}

QString AtspiClient::role(const AtspiNode &node)
{
    const QDBusMessage reply = call(node, accessibleInterface, QStringLiteral("GetRole"));
    const uint number = reply.arguments().value(0).toUInt();
    // The bound check keeps a role newer than the table from reading past its end. Number 40 gives
    // "password text"; "unknown" stands for a failure as well as for the role of that name.
    if (reply.type() != QDBusMessage::ReplyMessage || number >= std::size(roleNames))
        return QStringLiteral("unknown");
    return QLatin1String(roleNames[number]);
}

QString AtspiClient::name(const AtspiNode &node)
{
    return property(node, QStringLiteral("Name")).toString();
}

QString AtspiClient::description(const AtspiNode &node)
{
    return property(node, QStringLiteral("Description")).toString();
}

QString AtspiClient::value(const AtspiNode &node)
{
    // The end offset -1 asks for the text up to its end.
    const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    return reply.arguments().value(0).toString();
}

int AtspiClient::characterCount(const AtspiNode &node)
{
    // property() is tied to the Accessible interface, so this Text property needs its own Get; a
    // failure reads as 0.
    const QDBusMessage reply = call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("CharacterCount")});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toInt();
}

// The caller picks the Text method by name, which must take an offset and a boundary type and
// return text, start and end. The boundary stays a uint because D-Bus distinguishes signed from
// unsigned arguments.
AtspiTextPiece AtspiClient::textPiece(const AtspiNode &node, const QString &method, int offset, uint boundary)
{
    const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Text"), method, {offset, boundary});
    AtspiTextPiece piece;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 3)
        return piece;
    // Set only for a complete reply, so that an empty piece of text differs from no answer.
    piece.answered = true;
    piece.text = reply.arguments().at(0).toString();
    piece.start = reply.arguments().at(1).toInt();
    piece.end = reply.arguments().at(2).toInt();
    return piece;
}

QPair<int, int> AtspiClient::attributeRun(const AtspiNode &node, int offset)
{
    const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetAttributeRun"),
                                    {offset, false});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 3)
        return {-1, -1};
    // Argument 0 holds the attributes themselves; the run's start and end follow it. The pair -1,
    // -1 above marks a failure.
    return {reply.arguments().at(1).toInt(), reply.arguments().at(2).toInt()};
}

QStringList AtspiClient::states(const AtspiNode &node)
{
    const QDBusMessage reply = call(node, accessibleInterface, QStringLiteral("GetState"));
    QList<uint> words;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> words;
    QStringList names;
    for (int bit = 0; bit < int(std::size(stateNames)); ++bit) {
        // Bit 12, "focused", is in word 0; bit 43, "read-only", is bit 11 of word 1. The size
        // check comes first so that a short or failed reply yields fewer names or none instead of
        // an out-of-range read.
        if (bit / 32 < words.size() && (words[bit / 32] & (1u << (bit % 32))))
            names << QLatin1String(stateNames[bit]);
    }
    return names;
}
