// Every screen from the keyboard alone: Tab reaches every control, picture
// buttons press with Space and Enter, and the keys desktop users expect do
// what the buttons do.
#include "everyscreen.h"
#include "lists/screens/resultlistscreen.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "ui/accessiblenames.h"
#include "ui/picture.h"
#include "ui/scriptedplatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>


namespace {

// The control the user is on: the combo for its text part.
QWidget *focusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// The controls Tab should reach: shown, enabled, taking the focus with Tab,
// not standing in for another.
QList<QWidget *> tabStops(QWidget *screen)
{
    QList<QWidget *> stops;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(screen) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (widget->focusProxy() || qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        stops << widget;
    }
    return stops;
}

// What the user works: buttons of both kinds, fields, lists and grids. Each
// must be a tab stop, or the keyboard cannot reach what it does.
// Qt's own parts of a widget (a grid's headers, the calendar's month arrows)
// work with the widget's keys instead.
bool isWorked(const QWidget *widget)
{
    if (qobject_cast<const QHeaderView *>(widget) || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const ui::PictureButton *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

// Shows the screen as the window the user works in.
bool showActive(QWidget *screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    return QTest::qWaitForWindowActive(screen);
}

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << nameOf(widget);
    names.sort();
    return names;
}

// The first of the stops in the screen's focus chain, where Tab comes back
// to after the last.
const QWidget *firstInChain(const QList<QWidget *> &stops)
{
    if (stops.isEmpty())
        return nullptr;
    const QWidget *window = stops.first()->window();
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if (stops.contains(next))
            return next;
    }
    return nullptr;
}

// Tab goes as the eye reads: from one control to the next beside it in the
// same container, on the same row to the right or on a row below.
// The step from the last control back to the first is the one exception.
QStringList stepsAgainstReading(const QList<QWidget *> &walk, const QList<QWidget *> &stops)
{
    QStringList backwards;
    for (qsizetype i = 1; i < walk.size(); ++i) {
        const QWidget *from = walk[i - 1];
        const QWidget *to = walk[i];
        if (from->parentWidget() != to->parentWidget() || to == firstInChain(stops))
            continue;
        const QRect a = from->geometry();
        const QRect b = to->geometry();
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        const bool forward = sameRow ? b.left() > a.left() : b.top() > a.top();
        if (!forward)
            backwards << nameOf(from) + QStringLiteral(" -> ") + nameOf(to);
    }
    return backwards;
}

// Where Tab leads from the screen's first control, once round.
QList<QWidget *> tabWalk(int most)
{
    QList<QWidget *> walk;
    for (int step = 0; step < most; ++step) {
        QWidget *control = focusedControl();
        if (!control || walk.contains(control))
            break;
        walk << control;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return walk;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabReachesEveryControlOfEveryScreen_data();
    void tabReachesEveryControlOfEveryScreen();
    void pictureButtonsPressWithSpaceAndEnter_data();
    void pictureButtonsPressWithSpaceAndEnter();
    void theStartScreenStartsOnTheFirstApplicationAndReadsInRows();
    void cardKeysDoWhatTheirButtonsDo_data();
    void cardKeysDoWhatTheirButtonsDo();
    void everyKeyAButtonNamesPressesIt_data();
    void everyKeyAButtonNamesPressesIt();
    void projectSectionsComeForwardWithCtrlTab();
    void enterPicksTheLineOfAResultList();
    void aCardOnASmallWindowScrollsToTheFieldWithTheFocus_data();
    void aCardOnASmallWindowScrollsToTheFieldWithTheFocus();
    void focusComesBackAfterAScreenThatClosedItself_data();
    void focusComesBackAfterAScreenThatClosedItself();
    void passwordsNeverReachAScreenReader();
    void panelsAreNoFramesToAScreenReader_data();
    void panelsAreNoFramesToAScreenReader();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

namespace {
QStringList heardTexts;

void hear(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
        heardTexts << static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        heardTexts << static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        heardTexts << static_cast<QAccessibleTextUpdateEvent *>(event)->textRemoved()
                   << static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
        break;
    default:
        break;
    }
}
} // namespace

void TestKeyboard::initTestCase()
{
    // What a reader hears, installed before the program's own filter.
    QAccessible::installUpdateHandler(hear);
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
}

void TestKeyboard::cleanupTestCase()
{
    m_platform.reset();
    m_folder.reset();
}

void TestKeyboard::tabReachesEveryControlOfEveryScreen_data()
{
    addEveryScreenRow();
}

void TestKeyboard::tabReachesEveryControlOfEveryScreen()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    QVERIFY(showActive(screen.get()));
    const QList<QWidget *> stops = tabStops(screen.get());
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(screen.get()) && widget->isEnabled() && isWorked(widget)
            && !qobject_cast<QComboBox *>(widget->parentWidget()) && !widget->focusProxy())
            QVERIFY2(stops.contains(widget), qPrintable(nameOf(widget) + QStringLiteral(" takes no focus")));
    }
    if (stops.isEmpty())
        return; // a screen with nothing to work (the credits)
    if (!focusedControl() || focusedControl()->window() != screen.get())
        stops.first()->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> walk = tabWalk(int(stops.size()) * 2 + 2);
    QCOMPARE(namesOf(walk), namesOf(stops));
    QCOMPARE(stepsAgainstReading(walk, stops), QStringList());
    qInfo("%lld tab stops, %lld controls worked by the user", qint64(stops.size()),
          qint64(std::count_if(stops.cbegin(), stops.cend(), [](const QWidget *w) { return isWorked(w); })));
}

void TestKeyboard::pictureButtonsPressWithSpaceAndEnter_data()
{
    addEveryScreenRow();
}

void TestKeyboard::pictureButtonsPressWithSpaceAndEnter()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    QApplication::setActiveWindow(screen.get());
    for (ui::PictureButton *button : screen->findChildren<ui::PictureButton *>()) {
        if (!button->isVisibleTo(screen.get()))
            continue;
        // Only the press is looked at here, not what the screen does with it.
        QObject::disconnect(button, &ui::PictureButton::clicked, nullptr, nullptr);
        QSignalSpy presses(button, &ui::PictureButton::clicked);
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(button->objectName()));
        button->setFocus(Qt::TabFocusReason);
        QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(presses.count() == 3, qPrintable(button->objectName()));
        // A click does not take the focus from where the user is.
        QVERIFY(!(button->focusPolicy() & Qt::ClickFocus));
        QVERIFY2(!button->toolTip().isEmpty() || !button->accessibleName().isEmpty(),
                 qPrintable(button->objectName()));
    }
}

void TestKeyboard::theStartScreenStartsOnTheFirstApplicationAndReadsInRows()
{
    TfrmAvvio screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QCOMPARE(nameOf(focusedControl()), QStringLiteral("imgAnagrafica"));
    screen.findChild<QWidget *>(QStringLiteral("imgInfo"))->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (QWidget *control : tabWalk(20))
        order << nameOf(control);
    QCOMPARE(order, (QStringList{QStringLiteral("imgInfo"), QStringLiteral("imgGuida"), QStringLiteral("imgAnagrafica"), QStringLiteral("imgArchivio"), QStringLiteral("imgRiepilogo"),
                                 QStringLiteral("btnAnagrafica"), QStringLiteral("btnArchivio"), QStringLiteral("btnRiepilogo"), QStringLiteral("infAnagrafica"),
                                 QStringLiteral("infArchivio"), QStringLiteral("infRiepilogo"), QStringLiteral("imgCopyright"), QStringLiteral("imgSito"), QStringLiteral("imgEsci")}));
    // Enter on a tile opens its application, as a click does.
    QWidget staffCard;
    screen.setApplications(&staffCard, nullptr, nullptr);
    screen.findChild<QWidget *>(QStringLiteral("btnAnagrafica"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(staffCard.isVisible());
    QVERIFY(!screen.isVisible());
}

void TestKeyboard::cardKeysDoWhatTheirButtonsDo_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<bool>("enterWalksTheFields");
    QTest::newRow("staff card") << MakeScreen([] { return new TfrmIstruttori; }) << true;
    QTest::newRow("project card") << MakeScreen([] {
        auto *card = new TfrmReferti;
        card->setArchive(ProjectFilePath(QStringLiteral("2017")), QStringLiteral(" 2017"));
        return card;
    }) << false;
}

// Each key presses its button: the test hears the button's click, with what
// the screen does with it taken away.
void TestKeyboard::cardKeysDoWhatTheirButtonsDo()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    QVERIFY(showActive(screen.get()));
    const QList<std::tuple<const char *, Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"cmdSalva", Qt::Key_S, Qt::ControlModifier},   {"cmdNuovo", Qt::Key_N, Qt::ControlModifier},
        {"cmdTrova", Qt::Key_F, Qt::ControlModifier},   {"cmdStampa", Qt::Key_P, Qt::ControlModifier},
        {"cmdPrimo", Qt::Key_Home, Qt::AltModifier},    {"cmdIndietro", Qt::Key_Left, Qt::AltModifier},
        {"cmdAvanti", Qt::Key_Right, Qt::AltModifier},  {"cmdUltimo", Qt::Key_End, Qt::AltModifier},
        {"cmdGuida", Qt::Key_F1, Qt::NoModifier},       {"cmdEsci", Qt::Key_Escape, Qt::NoModifier},
    };
    // From a field being typed in, and from a memo, where Alt and the arrows
    // or Home and End edit nothing.
    QList<QWidget *> places{screen->findChild<QLineEdit *>()};
    if (auto *memo = screen->findChild<QPlainTextEdit *>(QStringLiteral("txtDescrizione")))
        places << memo;
    for (QWidget *place : places) {
        for (const auto &[name, key, modifiers] : keys) {
            auto *button = screen->findChild<ui::PictureButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            QVERIFY2(button->toolTip().contains(QKeySequence(int(key) | int(modifiers)).toString(
                         QKeySequence::NativeText)),
                     name);
            QObject::disconnect(button, &ui::PictureButton::clicked, nullptr, nullptr);
            QSignalSpy presses(button, &ui::PictureButton::clicked);
            place->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(place, key, modifiers);
            QVERIFY2(presses.count() == 1, qPrintable(nameOf(place) + QLatin1Char(' ') + QLatin1String(name)));
        }
    }
}

void TestKeyboard::everyKeyAButtonNamesPressesIt_data()
{
    addEveryScreenRow();
}

// A button whose tooltip names keys ("Guida (F1)", "Esci (Esc)") is pressed
// by each of them from the screen's first control, and by nothing else, on
// every screen; the screens with a help and an exit button name F1 and Esc.
void TestKeyboard::everyKeyAButtonNamesPressesIt()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    QVERIFY(showActive(screen.get()));
    const QList<QWidget *> stops = tabStops(screen.get());
    QWidget *start = stops.isEmpty() ? screen.get() : stops.first();

    // The buttons that name keys, each heard pressed; only the press is looked
    // at here, not what the screen does with it.
    static const QRegularExpression keysInTooltip(QStringLiteral("\\(([^()]+)\\)$"));
    QList<std::pair<QWidget *, std::shared_ptr<QSignalSpy>>> keyed;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(screen.get()) || !widget->isEnabled()
            || !keysInTooltip.match(widget->toolTip()).hasMatch())
            continue;
        // The project card's section tabs name the keys that go from section
        // to section (projectSectionsComeForwardWithCtrlTab).
        if (widget->objectName().endsWith(QLatin1String("_A")))
            continue;
        if (auto *picture = qobject_cast<ui::PictureButton *>(widget)) {
            QObject::disconnect(picture, &ui::PictureButton::clicked, nullptr, nullptr);
            keyed.append({widget, std::make_shared<QSignalSpy>(picture, &ui::PictureButton::clicked)});
        } else if (auto *push = qobject_cast<QAbstractButton *>(widget)) {
            QObject::disconnect(push, &QAbstractButton::clicked, nullptr, nullptr);
            keyed.append({widget, std::make_shared<QSignalSpy>(push, &QAbstractButton::clicked)});
        }
    }

    QSet<QWidget *> pressedByAKey;
    QSet<QString> keysNamed;
    for (QShortcut *shortcut : screen->findChildren<QShortcut *>()) {
        if (!shortcut->isEnabled())
            continue;
        for (const QKeySequence &key : shortcut->keys()) {
            for (auto &[widget, presses] : keyed)
                presses->clear();
            start->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(start, key[0].key(), key[0].keyboardModifiers());
            const QString keyName = key.toString(QKeySequence::NativeText);
            for (auto &[widget, presses] : keyed) {
                if (presses->isEmpty())
                    continue;
                QVERIFY2(presses->count() == 1 && widget->toolTip().contains(keyName),
                         qPrintable(nameOf(widget) + QStringLiteral(" pressed by ") + keyName));
                pressedByAKey << widget;
                keysNamed << key.toString(QKeySequence::PortableText);
            }
        }
    }
    for (auto &[widget, presses] : keyed)
        QVERIFY2(pressedByAKey.contains(widget), qPrintable(nameOf(widget) + QStringLiteral(" names a key that does not press it")));

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    for (const auto &[key, screens] : {std::pair{QStringLiteral("F1"),
                                                 QStringList{QStringLiteral("TfrmAvvio"), QStringLiteral("TfrmIstruttori"), QStringLiteral("TfrmReferti"),
                                                             QStringLiteral("TfrmMenuReferti"), QStringLiteral("TfrmExpIstruttori"),
                                                             QStringLiteral("TfrmExpReferti"), QStringLiteral("TfrmRiepPagamenti")}},
                                       std::pair{QStringLiteral("Esc"),
                                                 QStringList{QStringLiteral("TfrmPassword"), QStringLiteral("TfrmCambiaPassword"),
                                                             QStringLiteral("TfrmIstruttori"), QStringLiteral("TfrmReferti"),
                                                             QStringLiteral("TfrmMenuReferti"), QStringLiteral("TfrmExpIstruttori"),
                                                             QStringLiteral("TfrmExpReferti"),
                                                             QStringLiteral("TfrmMenuRiepilogoPagamenti")}}}) {
        if (screens.contains(name))
            QVERIFY2(keysNamed.contains(key), qPrintable(name + QStringLiteral(" names no ") + key));
    }
}

void TestKeyboard::projectSectionsComeForwardWithCtrlTab()
{
    TfrmReferti card;
    card.setArchive(ProjectFilePath(QStringLiteral("2017")), QStringLiteral(" 2017"));
    card.show();
    QApplication::setActiveWindow(&card);
    QVERIFY(QTest::qWaitForWindowActive(&card));
    auto *sections = card.findChild<QStackedWidget *>(QStringLiteral("panSezioni"));
    QCOMPARE(sections->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(sections->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(sections->currentIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(sections->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sections->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sections->currentIndex(), 4);
    // The section's first field has the focus, ready to type.
    QCOMPARE(nameOf(focusedControl()), QStringLiteral("txtCosti"));

    // A section tab picked from the keyboard.
    auto *tab = card.findChild<ui::PictureButton *>(QStringLiteral("btnMateriali_A"));
    tab->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tab, Qt::Key_Space);
    QCOMPARE(sections->currentIndex(), 2);
}

void TestKeyboard::aCardOnASmallWindowScrollsToTheFieldWithTheFocus_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<bool>("enterWalksTheFields");
    QTest::newRow("staff card") << MakeScreen([] { return new TfrmIstruttori; }) << true;
    QTest::newRow("project card") << MakeScreen([] {
        auto *card = new TfrmReferti;
        card->setArchive(ProjectFilePath(QStringLiteral("2017")), QStringLiteral(" 2017"));
        return card;
    }) << false;
}

// The scroll area is no stop of its own: wherever the focus goes inside it,
// by Tab, by Enter from field to field or by a check that sends the user to
// a field, the field comes into view.
void TestKeyboard::aCardOnASmallWindowScrollsToTheFieldWithTheFocus()
{
    QFETCH(MakeScreen, make);
    QFETCH(bool, enterWalksTheFields);
    std::unique_ptr<QWidget> screen(make());
    screen->resize(640, 400);
    QVERIFY(showActive(screen.get()));
    auto *scroll = screen->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(!(scroll->focusPolicy() & Qt::TabFocus));
    const auto inView = [scroll](QWidget *widget) {
        const QRect place(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
        return scroll->viewport()->rect().contains(place);
    };

    const QList<QWidget *> stops = tabStops(screen.get());
    const auto hidden = std::find_if(stops.crbegin(), stops.crend(), [&](QWidget *w) { return !inView(w); });
    QVERIFY(hidden != stops.crend());
    (*hidden)->setFocus(Qt::OtherFocusReason); // as a save check does
    QVERIFY2(inView(*hidden), qPrintable(nameOf(*hidden)));

    // Enter from field to field, back at the top of the card.
    if (!enterWalksTheFields)
        return;
    auto *first = *std::find_if(stops.cbegin(), stops.cend(),
                                [](QWidget *w) { return qobject_cast<QLineEdit *>(w) != nullptr; });
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(inView(first));
    int steps = 0;
    while (steps < 40 && qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Return);
        if (QApplication::focusWidget() == from)
            break;
        ++steps;
        QVERIFY2(inView(QApplication::focusWidget()), qPrintable(nameOf(QApplication::focusWidget())));
    }
    QVERIFY2(steps >= 5, qPrintable(QString::number(steps)));
}

void TestKeyboard::enterPicksTheLineOfAResultList()
{
    ResultListScreen screen(QStringLiteral("Riepilogo di prova"), ResultListScreen::WithCountLine);
    screen.setLines({{QStringLiteral("Rossi Mario"), 10}, {QStringLiteral("Verdi Carlo"), 11}});
    screen.show();
    QSignalSpy picks(&screen, &ResultListScreen::pickRequested);
    auto *list = screen.findChild<QListView *>(QStringLiteral("lstRecords"));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.first().first().toInt(), 1);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(picks.count(), 2);
    QCOMPARE(picks.last().first().toInt(), 0);
}

void TestKeyboard::focusComesBackAfterAScreenThatClosedItself_data()
{
    QTest::addColumn<bool>("windowForgetsItsField");
    // The system gives the focus to no one when the check screen closes ...
    QTest::newRow("the card's window inactive") << false;
    // ... and the card's window no longer knows which field had it: made
    // active again, it would give the focus to its first field.
    QTest::newRow("the card's window inactive, its field forgotten") << true;
}

void TestKeyboard::focusComesBackAfterAScreenThatClosedItself()
{
    QFETCH(bool, windowForgetsItsField);

    TfrmIstruttori card;
    card.show();
    QApplication::setActiveWindow(&card);
    QVERIFY(QTest::qWaitForWindowActive(&card));
    auto *iva = card.findChild<QLineEdit *>(QStringLiteral("txtIva"));
    QVERIFY(iva);
    iva->setFocus(Qt::OtherFocusReason);
    iva->setText(QStringLiteral("12345678903"));
    m_platform->modalHandlers.enqueue([&](QDialog &check) {
        check.accept();
        QApplication::setActiveWindow(nullptr);
        if (windowForgetsItsField)
            iva->clearFocus();
    });
    QTest::mouseClick(card.findChild<QWidget *>(QStringLiteral("btnIva")), Qt::LeftButton);
    QTRY_COMPARE(nameOf(focusedControl()), QStringLiteral("txtIva"));
    QCOMPARE(QApplication::activeWindow(), &card);
}

// The events Qt sends while a password is typed and then emptied, as they
// reach a reader through the program's handler (Qt sends them only while a
// reader listens on the system's bus, so the test hands them over itself).
void TestKeyboard::passwordsNeverReachAScreenReader()
{
    TfrmPassword login;
    login.show();
    auto *password = login.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    QVERIFY(password);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    const QAccessible::UpdateHandler program = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(program);
    QVERIFY(program && program != hear);

    heardTexts.clear();
    password->setText(QStringLiteral("segreta"));
    QAccessibleTextInsertEvent typed(password, 6, QStringLiteral("a"));
    QAccessibleTextRemoveEvent emptied(password, 0, QStringLiteral("segreta"));
    QAccessibleTextUpdateEvent replaced(password, 0, QStringLiteral("segreta"), QStringLiteral("nuova"));
    for (QAccessibleEvent *event : std::initializer_list<QAccessibleEvent *>{&typed, &emptied, &replaced})
        program(event);
    QCOMPARE(heardTexts, (QStringList{QStringLiteral("●"), QString(7, QChar(0x25cf)),
                                      QString(7, QChar(0x25cf)), QString(5, QChar(0x25cf))}));

    // Any other field is heard as typed.
    heardTexts.clear();
    auto *other = new QLineEdit(&login);
    QAccessibleTextInsertEvent plain(other, 0, QStringLiteral("Rossi"));
    program(&plain);
    QCOMPARE(heardTexts, QStringList{QStringLiteral("Rossi")});

    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(password);
    QVERIFY(field->state().passwordEdit);
    QVERIFY(!field->text(QAccessible::Value).contains(QLatin1Char('s')));
    QVERIFY(field->textInterface()->text(0, 7).isEmpty());
}

void TestKeyboard::panelsAreNoFramesToAScreenReader_data()
{
    addEveryScreenRow();
}

// A reader takes a "frame" for a window: any inside the screen's window
// makes it drop the focus changes under it.
void TestKeyboard::panelsAreNoFramesToAScreenReader()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    QStringList frames;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (child->role() == QAccessible::Border)
                frames << (child->object() ? child->object()->objectName() : QString());
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(screen.get()));
    QCOMPARE(frames, QStringList());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
