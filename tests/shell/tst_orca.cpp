// The program as a blind user hears it: the test starts its own X server,
// session bus and accessibility bus, and the screen reader Orca on them with
// its speech written to its debug log; it then presses keys only, as the user
// does, and checks what Orca says.
#include "atspiclient.h"
#include "headlesssession.h"
#include "orcaspeech.h"
#include "recordfixtures.h"
#include "shell/screens/application.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "costs/screens/rieppagamenti.h"
#include "projects/screens/calendario.h"
#include "records/projectrecord.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/trovaistruttori.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

// Orca's first words can wait for its start; after that each key's answer
// comes well within the time, however busy the machine.
constexpr int startTimeoutMs = 60000;
constexpr int speechTimeoutMs = 20000;
// The program answers Orca's questions within this, or is taken for hung.
constexpr int answerTimeoutMs = 1000;

HeadlessSession *session = nullptr;
QString logPath;

// Presses a key on the control with the focus, as the keyboard does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no control has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// Ends the test when the program's event loop stops turning for longer than
// the limit while Orca is asking: a question Qt loops on never returns.
class Heartbeat
{
public:
    Heartbeat()
        : m_last(now())
        , m_watch([this] { watch(); })
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_last = now(); });
        m_timer.start(50);
    }
    ~Heartbeat()
    {
        m_ending = true;
        m_watch.join();
    }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void watch()
    {
        while (!m_ending) {
            if (now() - m_last > answerTimeoutMs) {
                std::fprintf(stderr, "FAIL!  : the program stopped answering for more than a second\n");
                std::fflush(stderr);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QTimer m_timer;
    std::atomic<qint64> m_last;
    std::atomic<bool> m_ending = false;
    std::thread m_watch;
};

template <class Screen>
void showActive(Screen &screen)
{
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

} // namespace

class TestOrca : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void staffCardSpeaksFieldsAndMoves();
    void resultListSaysItsFirstLine();
    void dayListSaysItsValue();
    void datePickerSaysTheDate();
    void costSummarySaysPeriodAndTotal();

private:
    QString heard() { return QStringLiteral("Orca said: [") + m_speech->said().join(QStringLiteral("] [")) + QLatin1Char(']'); }
    bool hears(const QString &words) { return m_speech->waitFor(words, speechTimeoutMs); }
    // A field's line said whole, as an utterance of its own.
    bool saysLine(const QString &value)
    {
        return m_speech->waitUntil([&](const QStringList &said) {
            return said.contains(value) || said.contains(value + QLatin1Char('.'));
        }, speechTimeoutMs);
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<OrcaSpeech> m_speech;
    // Made before Orca starts: a screen of two hundred controls sends as many
    // events as it is built, which Orca would take its time to go through.
    std::unique_ptr<TfrmIstruttori> m_staffCard;
    std::unique_ptr<TfrmMenuRiepilogoPagamenti> m_costSelection;
};

void TestOrca::initTestCase()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
    QAccessible::isActive();
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Neri")}, {StaffField::Nome, QStringLiteral("Mario")}}),
                     staffCard({{StaffField::Cognome, QStringLiteral("Bianchi")}, {StaffField::Nome, QStringLiteral("Anna")}})});
    writeProjectCards(ProjectFilePath(QStringLiteral("2017")),
                      {projectCard({{ProjectField::Nome, QStringLiteral("Orto")}, {ProjectField::Ambito, QStringLiteral("Sport")},
                                    {ProjectField::DataInizio, QStringLiteral("10/03/2017")},
                                    {ProjectField::TotCosti, QStringLiteral("1250,50")}})});
    m_staffCard = std::make_unique<TfrmIstruttori>();
    m_costSelection = std::make_unique<TfrmMenuRiepilogoPagamenti>();
    for (QWidget *screen : std::initializer_list<QWidget *>{m_staffCard.get(), m_costSelection.get()}) {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        screen->hide();
    }

    m_speech = std::make_unique<OrcaSpeech>(logPath);
    QVERIFY2(session->startScreenReader(logPath.toStdString()), session->error().c_str());
    // Until Orca has joined the bus it hears nothing: one focus change at a
    // time, each given the time to be spoken, until one is.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Prova"));
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    first->setAccessibleName(QStringLiteral("primo"));
    second->setAccessibleName(QStringLiteral("secondo"));
    second->move(0, 40);
    showActive(window);
    QDeadlineTimer deadline(startTimeoutMs);
    bool speaks = false;
    for (QLineEdit *edit = second; !speaks && !deadline.hasExpired(); edit = edit == first ? second : first) {
        edit->setFocus(Qt::TabFocusReason);
        speaks = m_speech->waitFor(edit->accessibleName(), 5000);
    }
    QVERIFY2(speaks, qPrintable(QStringLiteral("Orca never spoke; its log: ") + logPath));
}

void TestOrca::cleanupTestCase()
{
    m_staffCard.reset();
    m_costSelection.reset();
    m_platform.reset();
    m_folder.reset();
}

// Word by word to the end of a field, the whole value of the next one, and
// where the user is after a move and on a new card.
void TestOrca::staffCardSpeaksFieldsAndMoves()
{
    TfrmIstruttori &screen = *m_staffCard;
    showActive(screen);
    // The card's own notice of a new card may cut the window's title short:
    // either says the card is in front.
    QVERIFY2(m_speech->waitUntil([](const QStringList &said) {
        return std::any_of(said.begin(), said.end(), [](const QString &line) {
            return line.contains(QStringLiteral("Anagrafica Lavoratori"))
                || line.contains(QStringLiteral("Nuova scheda"));
        });
    }, speechTimeoutMs), qPrintable(heard()));
    screen.showFirstStaffCard();
    QVERIFY2(hears(QStringLiteral("Scheda 1 di 2: Neri Mario")), qPrintable(heard()));
    auto *surname = screen.findChild<QLineEdit *>(QStringLiteral("txtCognome"));
    // The card opens on its first field: the focus comes back to it.
    screen.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setFocus(Qt::TabFocusReason);
    QVERIFY2(hears(QStringLiteral("Nome")), qPrintable(heard()));
    m_speech->clear();
    surname->setFocus(Qt::TabFocusReason);
    QVERIFY2(saysLine(QStringLiteral("Neri")), qPrintable(heard()));

    {
        // Orca asks the field for its text at the caret after each move.
        const Heartbeat answering;
        press(Qt::Key_Home);
        press(Qt::Key_Right, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(surname->cursorPosition(), 4, speechTimeoutMs);
        m_speech->clear();
        press(Qt::Key_Tab);
        QVERIFY2(saysLine(QStringLiteral("Mario")), qPrintable(heard()));
    }

    m_speech->clear();
    press(Qt::Key_Right, Qt::AltModifier);
    QVERIFY2(hears(QStringLiteral("Scheda 2 di 2: Bianchi Anna")), qPrintable(heard()));

    m_speech->clear();
    press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY2(hears(QStringLiteral("Nuova scheda")), qPrintable(heard()));
    screen.hide();
}

void TestOrca::resultListSaysItsFirstLine()
{
    TfrmTrovaIstruttori screen;
    showActive(screen);
    QVERIFY2(hears(QStringLiteral("Trova lavoratori")), qPrintable(heard()));
    screen.SearchStaff();
    auto *list = screen.findChild<QAbstractItemView *>(QStringLiteral("lstRecords"));
    QTRY_VERIFY(list->isVisible());
    // With a reader listening, each key reaches the program once the reader
    // has seen it: one Tab at a time.
    for (int tab = 0; tab < 10 && !list->hasFocus(); ++tab) {
        m_speech->clear();
        QWidget *before = QApplication::focusWidget();
        press(Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != before, speechTimeoutMs);
    }
    QVERIFY(list->hasFocus());
    const QString firstLine = list->model()->index(0, 0).data().toString().simplified();
    QVERIFY2(hears(firstLine.section(QLatin1Char(' '), 0, 1)), qPrintable(firstLine + QLatin1Char(' ') + heard()));
}

void TestOrca::dayListSaysItsValue()
{
    TfrmMenuRiepilogoPagamenti &screen = *m_costSelection;
    showActive(screen);
    QVERIFY2(hears(QStringLiteral("Riepilogo costi")), qPrintable(heard()));
    m_speech->clear();
    auto *day = screen.findChild<QComboBox *>(QStringLiteral("txtGiornoInizio"));
    day->setCurrentIndex(0);
    day->setFocus(Qt::TabFocusReason);
    QVERIFY2(hears(QStringLiteral("Giorno inizio, 01")), qPrintable(heard()));
    m_speech->clear();
    press(Qt::Key_Down);
    QVERIFY2(hears(QStringLiteral("Giorno inizio, 02")), qPrintable(heard()));
    screen.hide();
}

void TestOrca::datePickerSaysTheDate()
{
    TfrmCalendario screen;
    auto *calendar = screen.findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"));
    calendar->setSelectedDate(QDate(2027, 2, 2));
    showActive(screen);
    QVERIFY2(hears(QStringLiteral("Importazione data")), qPrintable(heard()));
    calendar->setFocus(Qt::TabFocusReason);
    m_speech->clear();
    press(Qt::Key_Right);
    QVERIFY2(hears(QStringLiteral("mercoledì 3 febbraio 2027")), qPrintable(heard()));
    m_speech->clear();
    press(Qt::Key_PageDown);
    QVERIFY2(hears(QStringLiteral("marzo 2027")), qPrintable(heard()));
}

void TestOrca::costSummarySaysPeriodAndTotal()
{
    TfrmRiepPagamenti screen;
    screen.setSelection({QString(), QStringLiteral("01/03/2017"), QStringLiteral("31/03/2017"),
                         ProjectFilePath(QStringLiteral("2017"))});
    m_speech->clear();
    showActive(screen);
    QVERIFY2(hears(QStringLiteral("Totale costi: 1250,50")), qPrintable(heard()));
    QVERIFY2(hears(QStringLiteral("01/03/2017")), qPrintable(heard()));
}

int main(int argc, char **argv)
{
    std::string missing;
    if (!HeadlessSession::toolsAvailable(&missing) || !HeadlessSession::screenReaderAvailable()) {
        std::printf("SKIP: not installed: %s%s\n", missing.c_str(),
                    HeadlessSession::screenReaderAvailable() ? "" : "orca (package orca)");
        return 77; // ctest reports the test as skipped
    }
    static HeadlessSession session;
    if (!session.start()) {
        std::fprintf(stderr, "FAIL: %s\n", session.error().c_str());
        return 1;
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        QTemporaryDir logFolder;
        logPath = logFolder.filePath(QStringLiteral("orca.log"));
        if (qEnvironmentVariableIsSet("TRAMAVIA_ORCA_LOG"))
            logPath = qEnvironmentVariable("TRAMAVIA_ORCA_LOG");
        QFile::remove(logPath);
        ::session = &session;
        TestOrca test;
        status = QTest::qExec(&test, argc, argv);
    }
    session.stop();
    return status;
}

#include "tst_orca.moc"
