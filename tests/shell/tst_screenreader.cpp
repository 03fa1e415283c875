// Every screen as a screen reader meets it on Linux: the test starts its own
// X server and session bus, so Qt's AT-SPI bridge puts the program on a real
// accessibility bus, and reads it back over that bus as a reader does.
#include "atspiclient.h"
#include "everyscreen.h"
#include "headlesssession.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "projects/projectcard.h"
#include "records/projectrecord.h"
#include "recordfixtures.h"
#include "settings.h"
#include "ui/announcement.h"
#include "ui/fieldediting.h"
#include "ui/scriptedplatform.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>


namespace {

constexpr int busTimeoutMs = 5000;
constexpr int focusEventTimeoutMs = 2000;
constexpr int mostTabs = 80;

// The path under which Qt's bridge publishes the interface.
QString pathOf(QAccessibleInterface *accessible)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
}

// The widget behind a node of this process, by the number in its path.
QString objectNameOf(const AtspiNode &node)
{
    bool isNumber = false;
    const uint id = node.path.section(QLatin1Char('/'), -1).toUInt(&isNumber);
    QAccessibleInterface *accessible = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    return accessible && accessible->object() ? accessible->object()->objectName() : QString();
}

// The control the user is on: the combo for its text part.
QWidget *focusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// What a reader should say for the control: the name the program gave it,
// else Qt's (a button's caption).
QString expectedName(QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The controls Tab goes round: shown, enabled, taking the focus with Tab,
// not standing in for another.
int tabStopCount(QWidget *screen)
{
    int count = 0;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(screen) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy() && !qobject_cast<QComboBox *>(widget->parentWidget()))
            ++count;
    }
    return count;
}

// As after the user picked: Qt would read an empty combo's name right,
// whatever it does with one showing a value.
void pickFirstItems(QWidget *screen)
{
    for (QComboBox *combo : screen->findChildren<QComboBox *>()) {
        if (combo->count() > 0 && combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    }
}

QWidget *firstTabStop(QWidget *screen)
{
    for (QWidget *widget = screen->nextInFocusChain(); widget != screen; widget = widget->nextInFocusChain()) {
        if (widget->isVisibleTo(screen) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

// Items of lists, combos and grids are named by their own text, and the
// text part of a combo by the combo: a reader meets the holder, not them.
bool holdsItems(const QString &role)
{
    static const QStringList holders = {QStringLiteral("list"), QStringLiteral("list box"),
                                        QStringLiteral("table"), QStringLiteral("tree"),
                                        QStringLiteral("tree table"), QStringLiteral("combo box")};
    return holders.contains(role);
}

// A control on the screen as the bus reports it.
struct Control
{
    QString role;
    QString name;
    QString objectName;
    QString describe() const
    {
        return QStringLiteral("%1 \"%2\" (%3)").arg(role, name, objectName.isEmpty() ? QStringLiteral("?") : objectName);
    }
};

// What the walk of one screen's tree found.
struct ScreenReading
{
    QList<Control> focusable;
    QStringList frames; // "frame" nodes inside the window
};

// Ends the test with the question asked when the program leaves it
// unanswered for longer than the limit: a question the bridge answers on the
// main thread, if Qt loops there, never returns to the test.
class AnswerWatch
{
public:
    AnswerWatch()
        : m_thread([this] { watch(); })
    {
    }
    ~AnswerWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void asking(const QString &question, std::chrono::milliseconds limit)
    {
        std::lock_guard lock(m_mutex);
        m_question = question.toStdString();
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_waiting = true;
        m_changed.notify_all();
    }
    void answered()
    {
        std::lock_guard lock(m_mutex);
        m_waiting = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_ending) {
            if (!m_waiting) {
                m_changed.wait(lock);
                continue;
            }
            if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout && m_waiting
                && std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "FAIL!  : the program did not answer within a second: %s\n", m_question.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_question;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_waiting = false;
    bool m_ending = false;
    std::thread m_thread;
};

// AT-SPI's text boundaries, by their numbers.
const char *const boundaryNames[] = {"character", "word start", "word end", "sentence start",
                                     "sentence end", "line start", "line end"};

QWidget *makeNamedScreen(const QString &name)
{
    for (const ProgramScreen &screen : everyScreen()) {
        if (name == QLatin1String(screen.name))
            return screen.make();
    }
    return nullptr;
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyScreenReadsWell_data();
    void everyScreenReadsWell();
    void textFieldsAnswerEveryQuestionAtOnce_data();
    void textFieldsAnswerEveryQuestionAtOnce();
    void everyButtonSaysItsKeys_data();
    void everyButtonSaysItsKeys();
    void hintBarIsAStatusThatSpeaksItsNews();
    void loginFieldSaysTheLinesAboveIt();
    void instructionsNameTheKeysWithTheMouse_data();
    void instructionsNameTheKeysWithTheMouse();

private:
    void waitUntilFocusEventsFlow();
    bool busShows(QWidget *screen);
    void walk(const AtspiNode &node, ScreenReading &reading);
    QStringList heardFocusNames();
    void checkTabbing(QWidget *screen, bool logEachTab);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    AtspiClient m_reader;
    AtspiNode m_application;
};

void TestScreenReader::initTestCase()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // A line for each search screen's result list.
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Neri")}, {StaffField::Nome, QStringLiteral("Mario")}})});
    writeProjectCards(ProjectFilePath(QStringLiteral("2017")), {projectCard({{ProjectField::Nome, QStringLiteral("Orto")}})});
    prepareApplication();
    // The bridge is made on the first question asked of accessibility.
    QAccessible::isActive();
    QVERIFY2(m_reader.connectToAccessibilityBus(busTimeoutMs), qPrintable(m_reader.lastError()));
    QVERIFY2(m_reader.listenToFocusEvents(), qPrintable(m_reader.lastError()));
    m_application = m_reader.findApplication(QCoreApplication::applicationPid(), busTimeoutMs);
    QVERIFY2(m_application.isValid(), "the program never joined the accessibility bus");
    waitUntilFocusEventsFlow();
}

void TestScreenReader::cleanupTestCase()
{
    m_platform.reset();
    m_folder.reset();
}

// The bridge learns of the reader's registration on its own time: until
// then focus changes go unreported. Moves the focus to and fro until one is.
void TestScreenReader::waitUntilFocusEventsFlow()
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    first->setAccessibleName(QStringLiteral("first"));
    second->setAccessibleName(QStringLiteral("second"));
    second->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QDeadlineTimer deadline(busTimeoutMs);
    bool heard = false;
    while (!heard && !deadline.hasExpired()) {
        first->setFocus(Qt::OtherFocusReason);
        second->setFocus(Qt::OtherFocusReason);
        heard = QTest::qWaitFor([this] { return !m_reader.events.isEmpty(); }, 200);
    }
    QVERIFY2(!m_reader.events.isEmpty(), "the bus reports no focus change");
}

using PrepareScreen = std::function<void(QWidget *)>;

void TestScreenReader::everyScreenReadsWell_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<PrepareScreen>("prepare");
    for (const ProgramScreen &screen : everyScreen())
        QTest::newRow(screen.name) << MakeScreen(screen.make) << PrepareScreen();
    // The project card's other sections, and the search screens once they
    // show their results.
    for (CardSection section : AllSections) {
        if (section == CardSection::Descrizione)
            continue;
        QTest::newRow(qPrintable(QStringLiteral("TfrmReferti ") + sectionName(section)))
            << MakeScreen(makeScreen<TfrmReferti>)
            << PrepareScreen([section](QWidget *screen) { static_cast<TfrmReferti *>(screen)->showSection(section); });
    }
    QTest::newRow("TfrmTrovaIstruttori results")
        << MakeScreen(makeScreen<TfrmTrovaIstruttori>)
        << PrepareScreen([](QWidget *screen) {
               static_cast<TfrmTrovaIstruttori *>(screen)->SearchStaff();
               QVERIFY(screen->findChild<QWidget *>(QStringLiteral("lstRecords"))->isVisible());
           });
    QTest::newRow("TfrmTrovaProgetti results")
        << MakeScreen(makeScreen<TfrmTrovaProgetti>) << PrepareScreen([](QWidget *screen) {
               auto *search = static_cast<TfrmTrovaProgetti *>(screen);
               search->setFilePath(ProjectFilePath(QStringLiteral("2017")));
               search->SearchProjects();
               QVERIFY(screen->findChild<QWidget *>(QStringLiteral("lstRecords"))->isVisible());
           });
}

bool TestScreenReader::busShows(QWidget *screen)
{
    const QString path = pathOf(QAccessible::queryAccessibleInterface(screen));
    for (const AtspiNode &window : m_reader.children(m_application)) {
        if (window.path == path && m_reader.states(window).contains(QLatin1String("showing")))
            return true;
    }
    return false;
}

void TestScreenReader::walk(const AtspiNode &node, ScreenReading &reading)
{
    for (const AtspiNode &child : m_reader.children(node)) {
        const QString role = m_reader.role(child);
        if (role == QLatin1String("frame"))
            reading.frames << QStringLiteral("frame \"%1\" (%2)").arg(m_reader.name(child), objectNameOf(child));
        const QStringList states = m_reader.states(child);
        if (states.contains(QLatin1String("focusable")) && states.contains(QLatin1String("showing")))
            reading.focusable << Control{role, m_reader.name(child), objectNameOf(child)};
        if (!holdsItems(role))
            walk(child, reading);
    }
}

// The names of the controls the focus events since the last clearing came from.
QStringList TestScreenReader::heardFocusNames()
{
    QStringList names;
    for (const AtspiEvent &event : std::as_const(m_reader.events)) {
        if (event.type == QLatin1String("focus:") || event.detail1 == 1)
            names << m_reader.name(event.source);
    }
    return names;
}

// Tab round the screen: each step must reach the reader as a focus event
// naming the control the focus went to.
void TestScreenReader::checkTabbing(QWidget *screen, bool logEachTab)
{
    const int tabs = qMin(tabStopCount(screen), mostTabs);
    if (tabs < 2)
        return; // nowhere for Tab to go
    QWidget *first = firstTabStop(screen);
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus()); // or its stand-in's
    for (int tab = 0; tab < tabs; ++tab) {
        QWidget *before = QApplication::focusWidget();
        m_reader.events.clear();
        QTest::keyClick(before, Qt::Key_Tab);
        // With a reader listening, Qt hands each key to the bus first: it
        // arrives later.
        QTRY_VERIFY(QApplication::focusWidget() != before);
        // A part of Qt's own (the calendar's grid) has no name: the reader
        // hears its current cell.
        const QString name = expectedName(focusedControl());
        QTRY_VERIFY2_WITH_TIMEOUT(name.isEmpty() ? !heardFocusNames().isEmpty() : heardFocusNames().contains(name),
                                  qPrintable(QStringLiteral("Tab to %1: the reader heard %2 instead of \"%3\"")
                                                 .arg(focusedControl()->objectName(),
                                                      heardFocusNames().join(QStringLiteral(", ")), name)),
                                  focusEventTimeoutMs);
        if (logEachTab) {
            const AtspiNode source = m_reader.events.constLast().source;
            qInfo("Tab %d: %s \"%s\" - \"%s\"", tab + 1, qPrintable(m_reader.role(source)),
                  qPrintable(m_reader.name(source)), qPrintable(m_reader.description(source)));
        }
    }
}

void TestScreenReader::everyScreenReadsWell()
{
    QFETCH(MakeScreen, make);
    QFETCH(PrepareScreen, prepare);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    QTRY_VERIFY_WITH_TIMEOUT(busShows(screen.get()), busTimeoutMs);
    if (prepare)
        prepare(screen.get());
    pickFirstItems(screen.get());

    ScreenReading reading;
    walk({m_application.bus, pathOf(QAccessible::queryAccessibleInterface(screen.get()))}, reading);
    QStringList unnamed;
    QStringList repeated;
    QHash<QString, int> uses;
    for (const Control &control : std::as_const(reading.focusable))
        ++uses[control.name];
    for (const Control &control : std::as_const(reading.focusable)) {
        if (control.name.trimmed().isEmpty())
            unnamed << control.describe();
        else if (uses.value(control.name) > 1)
            repeated << control.describe();
    }
    qInfo("%lld focusable controls, %lld without a name, %lld sharing a name, %lld frames inside",
          qint64(reading.focusable.size()), qint64(unnamed.size()), qint64(repeated.size()),
          qint64(reading.frames.size()));
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") + unnamed.join(QStringLiteral(", "))));
    QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("sharing a name: ") + repeated.join(QStringLiteral(", "))));
    // A reader takes a "frame" for a window and drops the focus changes in it.
    QVERIFY2(reading.frames.isEmpty(), qPrintable(reading.frames.join(QStringLiteral(", "))));

    checkTabbing(screen.get(), QLatin1String(QTest::currentDataTag()) == QLatin1String("TfrmIstruttori"));
}

void TestScreenReader::textFieldsAnswerEveryQuestionAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("one word") << "TfrmIstruttori" << "txtCognome" << "Neri";
    QTest::newRow("two words") << "TfrmIstruttori" << "txtCognome" << "De Rossi";
    QTest::newRow("a year") << "TfrmIstruttori" << "txtDataNasc" << "03/02/2027";
    QTest::newRow("a code") << "TfrmIstruttori" << "txtCodFisc" << "RSSMRA80A01H501U";
    QTest::newRow("accents and apostrophe") << "TfrmIstruttori" << "txtIndirizzo" << "Via dell'Università, 3";
    QTest::newRow("spaces at both ends") << "TfrmTrovaProgetti" << "txtTrova" << "  due  parole ";
    QTest::newRow("empty") << "TfrmIstruttori" << "txtNome" << "";
    QTest::newRow("an amount") << "TfrmReferti" << "txtCostoPrev" << "1250,50";
}

// Every question a reader asks of a single-line text, at every offset from
// the start to the end: each answered at once, each answer a piece of the
// value at its own place, the line always the whole value.
void TestScreenReader::textFieldsAnswerEveryQuestionAtOnce()
{
    QFETCH(QString, screen);
    QFETCH(QString, field);
    QFETCH(QString, value);
    std::unique_ptr<QWidget> window(makeNamedScreen(screen));
    QVERIFY(window);
    auto *edit = window->findChild<QLineEdit *>(field);
    QVERIFY2(edit, qPrintable(field));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    edit->setText(value);
    const AtspiNode node{m_application.bus, pathOf(QAccessible::queryAccessibleInterface(edit))};
    QCOMPARE(m_reader.value(node), value);
    QCOMPARE(m_reader.characterCount(node), value.size());

    const int length = int(value.size());
    // A reader reads a line run by run of its attributes: each character is in one.
    for (int offset = 0; offset < length; ++offset) {
        const QPair<int, int> run = m_reader.attributeRun(node, offset);
        QVERIFY2(run.first <= offset && offset < run.second,
                 qPrintable(QStringLiteral("the attribute run at %1 in \"%2\" is %3..%4")
                                .arg(offset).arg(value).arg(run.first).arg(run.second)));
    }

    AnswerWatch watch;
    for (int offset = 0; offset <= length; ++offset) {
        for (const char *method : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"}) {
            for (uint boundary = 0; boundary < std::size(boundaryNames); ++boundary) {
                const QString question = QStringLiteral("%1(%2, %3) in %4 holding \"%5\"")
                                             .arg(QLatin1String(method)).arg(offset)
                                             .arg(QLatin1String(boundaryNames[boundary]), field, value);
                watch.asking(question, std::chrono::seconds(1));
                const AtspiTextPiece piece = m_reader.textPiece(node, QLatin1String(method), offset, boundary);
                watch.answered();
                QVERIFY2(piece.answered, qPrintable(question + QStringLiteral(": ") + m_reader.lastError()));
                const bool nothing = piece.text.isEmpty() && piece.start == -1 && piece.end == -1;
                if (nothing && QLatin1String(method) != QLatin1String("GetTextAtOffset"))
                    continue; // nothing before the first piece or after the last
                QVERIFY2(piece.start >= 0 && piece.start <= piece.end && piece.end <= length
                             && piece.text == value.mid(piece.start, piece.end - piece.start),
                         qPrintable(QStringLiteral("%1: \"%2\" at %3..%4")
                                        .arg(question, piece.text).arg(piece.start).arg(piece.end)));
                if (QLatin1String(method) != QLatin1String("GetTextAtOffset"))
                    continue;
                if (boundary >= 3) // a sentence or a line of one line: the whole value
                    QCOMPARE(piece.text, value);
                else if (boundary == 0)
                    QCOMPARE(piece.text, value.mid(offset, 1));
                else if (length > 0)
                    QVERIFY2(piece.start <= offset && offset <= piece.end && !piece.text.isEmpty(),
                             qPrintable(QStringLiteral("%1: \"%2\" at %3..%4")
                                            .arg(question, piece.text).arg(piece.start).arg(piece.end)));
            }
        }
    }
}

void TestScreenReader::everyButtonSaysItsKeys_data()
{
    addEveryScreenRow();
}

// A button the keyboard presses says its keys to a reader with its
// description, as its tooltip shows them: "... (Ctrl+S)".
void TestScreenReader::everyButtonSaysItsKeys()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QStringList unsaid;
    for (QWidget *button : screen->findChildren<QWidget *>()) {
        const QString tip = button->toolTip();
        if (!tip.endsWith(QLatin1Char(')')) || !tip.contains(QLatin1String(" (")))
            continue;
        const QString keys = tip.section(QStringLiteral(" ("), -1).chopped(1);
        const AtspiNode node{m_application.bus, pathOf(QAccessible::queryAccessibleInterface(button))};
        const QString spoken = m_reader.name(node) + QLatin1Char(' ') + m_reader.description(node);
        if (!spoken.contains(keys))
            unsaid << QStringLiteral("%1 (%2): \"%3\"").arg(button->objectName(), keys, spoken);
    }
    QVERIFY2(unsaid.isEmpty(), qPrintable(unsaid.join(QStringLiteral(", "))));
}

// The hint bar of a card reads as a status bar named by its text; a new text
// is announced, unless it repeats the description the reader says with the
// focused control.
void TestScreenReader::hintBarIsAStatusThatSpeaksItsNews()
{
    std::unique_ptr<QWidget> screen(makeNamedScreen(QStringLiteral("TfrmIstruttori")));
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *bar = screen->findChild<ui::HintBar *>(QStringLiteral("shpInfo"));
    QVERIFY(bar);
    const AtspiNode node{m_application.bus, pathOf(QAccessible::queryAccessibleInterface(bar))};
    QCOMPARE(m_reader.role(node), QStringLiteral("status bar"));
    QCOMPARE(m_reader.name(node), bar->text());

    auto *field = screen->findChild<QWidget *>(QStringLiteral("btnCodFisc"));
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QString before = ui::lastAnnouncement(screen.get());
    bar->setText(QStringLiteral("Controlla il codice fiscale."));
    QCOMPARE(m_reader.name(node), QStringLiteral("Controlla il codice fiscale."));
    QCOMPARE(ui::lastAnnouncement(screen.get()), before); // said with the button

    bar->setText(QStringLiteral("Scheda salvata."));
    QCOMPARE(m_reader.name(node), QStringLiteral("Scheda salvata."));
    QCOMPARE(ui::lastAnnouncement(screen.get()), QStringLiteral("Scheda salvata."));
}

// The login screen opens on its password field, past the lines that tell
// what to type: a reader says them with the field, as its description.
void TestScreenReader::loginFieldSaysTheLinesAboveIt()
{
    std::unique_ptr<QWidget> screen(makeNamedScreen(QStringLiteral("TfrmPassword")));
    m_reader.events.clear();
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *field = screen->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    QVERIFY(field);
    QTRY_VERIFY(field->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(heardFocusNames().contains(QStringLiteral("Password")), focusEventTimeoutMs);
    const AtspiNode node{m_application.bus, pathOf(QAccessible::queryAccessibleInterface(field))};
    QCOMPARE(m_reader.name(node), QStringLiteral("Password"));
    QCOMPARE(m_reader.description(node),
             QStringLiteral("E' possibile proteggere l'accesso al programma con una password di propria scelta. "
                            "Per il primo accesso dopo ogni installazione del software, usare la password \"")
                 + QString::fromUtf8(settings::firstAccessPassword)
                 + QStringLiteral("\" (senza le virgolette). Immettere la password e premere OK."));
}

void TestScreenReader::instructionsNameTheKeysWithTheMouse_data()
{
    addEveryScreenRow();
}

// A line that tells the user to click tells the key that does the same: a
// user without a mouse hears it read as any other text.
void TestScreenReader::instructionsNameTheKeysWithTheMouse()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    QStringList mouseOnly;
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.contains(QLatin1String("clic"), Qt::CaseInsensitive) && !text.contains(QLatin1String("Invio")))
            mouseOnly << QStringLiteral("%1: \"%2\"").arg(label->objectName(), text);
    }
    QVERIFY2(mouseOnly.isEmpty(), qPrintable(mouseOnly.join(QStringLiteral(", "))));
}

int main(int argc, char **argv)
{
    std::string missing;
    if (!HeadlessSession::toolsAvailable(&missing)) {
        std::printf("SKIP: not installed: %s\n", missing.c_str());
        return 77; // ctest reports the test as skipped
    }
    // static: QTest::qExec() calls exit() for some options, and the servers
    // must still be ended.
    static HeadlessSession session;
    if (!session.start()) {
        std::fprintf(stderr, "FAIL: %s\n", session.error().c_str());
        return 1;
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        TestScreenReader test;
        status = QTest::qExec(&test, argc, argv);
    }
    session.stop();
    return status;
}

#include "tst_screenreader.moc"
