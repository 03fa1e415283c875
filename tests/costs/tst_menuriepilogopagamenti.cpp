// The cost summary selection screen as the user meets it: the entries, the
// checks of "Visualizza riepilogo", the summary opened over it, and the way
// back to the start screen.
#include "boxkindtext.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"
#include "ui/screens.h"
#include "yearfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {

// Fixture that puts the selection screen in the state a user finds it in. Members are built in
// declaration order, so the scripted platform and the test folder exist before the screen, and the
// widget pointers below can search a finished screen. Destruction runs backwards, screen first.
// The pointers are owned by the screen and must not be deleted here.
struct SelectionScreen {
    ui::ScriptedPlatform platform;
    TestFolder folder;
    QWidget start;
    TfrmMenuRiepilogoPagamenti screen;
    // The lookups go by Qt object name and yield null when nothing matches. They are not checked
    // here, so renaming a widget in the screen means changing its string here too.
    QLineEdit *txtAnno = screen.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    QLineEdit *txtTipologia = screen.findChild<QLineEdit *>(QStringLiteral("txtTipologia"));
    QComboBox *txtGiornoInizio = screen.findChild<QComboBox *>(QStringLiteral("txtGiornoInizio"));
    QComboBox *txtMeseInizio = screen.findChild<QComboBox *>(QStringLiteral("txtMeseInizio"));
    QComboBox *txtGiornoFine = screen.findChild<QComboBox *>(QStringLiteral("txtGiornoFine"));
    QComboBox *txtMeseFine = screen.findChild<QComboBox *>(QStringLiteral("txtMeseFine"));
    QPushButton *btnVisualizza = screen.findChild<QPushButton *>(QStringLiteral("btnVisualizza"));
    QPushButton *btnEsci = screen.findChild<QPushButton *>(QStringLiteral("btnEsci"));

    // The date is fixed before the hand-over because the screen takes its year when it is visited:
    // with today in 2017 the year entry reads "2017". Registering the start screen first gives the
    // screen something to return to when it closes.
    SelectionScreen()
    {
        platform.fixedToday = QDate(2017, 6, 20);
        ui::setStartScreen(&start);
        start.show();
        ui::handOver(&start, &screen); // what the start screen's tile does
        // Qt delivers focus changes to widgets in the active window. Without this line, setFocus()
        // would note the new focus widget but the entries might never receive the focus-in and
        // focus-out events that several tests depend on.
        QApplication::setActiveWindow(&screen);
    }
    // The destructor body runs before the members go, so the registered pointer is withdrawn while
    // "start" is still alive and never dangles into the next test.
    ~SelectionScreen() { ui::setStartScreen(nullptr); }

    QLabel *label(const char *name) const { return screen.findChild<QLabel *>(QLatin1String(name)); }
    // Asks the screen, not the application, for its focus widget, so the answer holds for this
    // window alone. With no focus the result is an empty string, which fails a comparison cleanly
    // rather than crashing.
    QString focusName() const
    {
        return screen.focusWidget() ? screen.focusWidget()->objectName() : QString();
    }

    // Relies on Qt's setCurrentText(): a list that is not editable selects the item with exactly
    // this text and keeps its index when there is none. Passing "" on a fresh screen therefore
    // leaves a list unpicked, which the data rows use.
    void pick(const QString &startDay, const QString &startMonth, const QString &endDay,
              const QString &endMonth)
    {
        txtGiornoInizio->setCurrentText(startDay);
        txtMeseInizio->setCurrentText(startMonth);
        txtGiornoFine->setCurrentText(endDay);
        txtMeseFine->setCurrentText(endMonth);
    }

    // Presses and releases the mouse on the button, as a click does.
    void clickVisualizza() { QTest::mouseClick(btnVisualizza, Qt::LeftButton); }
};

// Cuts each result line to its first 40 characters and trims the padding, so a comparison covers
// the names and their order but not the other columns. A name longer than 40 characters would come
// back shortened.
QStringList lineNames(QDialog &view)
{
    QStringList names;
    for (const QString &line : resultLines(view))
        names << line.left(40).trimmed();
    return names;
}

// The label must exist in the view: the pointer is used without a check.
QString labelText(QDialog &view, const char *name)
{
    return view.findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

// Qt Test runs the private slots one after the other in the order declared. Each test, and each
// data row, builds its own SelectionScreen, so entries, boxes and archive files do not carry over
// between them.
class TestMenuRiepilogoPagamenti : public QObject
{
    Q_OBJECT

private slots:
    void everyVisitStartsAfreshOnTheCurrentYear();
    void yearTakesDigitsOnlyAndTheLabelsFollowIt();
    void dayAndMonthListsAreNotTypedIntoButPickWithTheListKeys();
    void enterMovesAlongTheEntriesToTheButton();
    void highlightFollowsTheFocus();
    // The "_data" suffix ties this slot to the test of the same name: Qt Test calls it first and
    // then runs the test once per row.
    void failingCheckShowsItsBoxAndFocusesItsEntry_data();
    void failingCheckShowsItsBoxAndFocusesItsEntry();
    void summaryOpensOverTheScreenWithTheSelection();
    void anUnreachableArchiveShowsNoSummary();
    void closingReturnsToTheStartScreen();
    void esciReturnsToTheStartScreen();
    void screenIsMaximisedAndShowsEveryTextWhole();
};

// Visits the same screen object twice. The second visit has to wipe what the first left behind, so
// the reset must belong to showing the screen and not to its constructor.
void TestMenuRiepilogoPagamenti::everyVisitStartsAfreshOnTheCurrentYear()
{
    SelectionScreen s;
    QCOMPARE(s.screen.windowTitle(), QStringLiteral(" Tramavia - Riepilogo costi"));
    QCOMPARE(s.txtAnno->text(), QStringLiteral("2017"));
    QCOMPARE(s.label("lblAnnoInizio")->text(), QStringLiteral("2017"));
    QCOMPARE(s.label("lblAnnoFine")->text(), QStringLiteral("2017"));
    QCOMPARE(s.focusName(), QStringLiteral("txtTipologia"));
    QCOMPARE(s.txtGiornoInizio->count(), 31);
    // Items count from 0, so index 11 is the twelfth month.
    QCOMPARE(s.txtMeseFine->itemText(11), QStringLiteral("Dicembre"));

    s.txtAnno->setText(QStringLiteral("2015"));
    s.txtTipologia->setText(QStringLiteral("Sport"));
    s.pick(QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("10"), QStringLiteral("Aprile"));
    // The date moves into the next year between closing and reopening. A year remembered from
    // construction would still read 2017, and one kept from the user's entry 2015.
    s.screen.close();
    s.platform.fixedToday = QDate(2018, 1, 2);
    ui::handOver(&s.start, &s.screen);

    QCOMPARE(s.txtAnno->text(), QStringLiteral("2018"));
    QCOMPARE(s.label("lblAnnoInizio")->text(), QStringLiteral("2018"));
    QVERIFY(s.txtTipologia->text().isEmpty());
    for (QComboBox *list : {s.txtGiornoInizio, s.txtMeseInizio, s.txtGiornoFine, s.txtMeseFine}) {
        // Index -1 is Qt's value for no item picked, which differs from the first item, index 0.
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->currentText().isEmpty());
    }
    QCOMPARE(s.focusName(), QStringLiteral("txtTipologia"));
}

void TestMenuRiepilogoPagamenti::yearTakesDigitsOnlyAndTheLabelsFollowIt()
{
    SelectionScreen s;
    s.txtAnno->setFocus();
    s.txtAnno->clear();
    // Types a mix of digits and other characters: the letter, the hyphen and the blank are
    // dropped, and 2, 0, 1, 9 remain. Both year labels have to follow while typing, before the
    // focus leaves the entry.
    QTest::keyClicks(s.txtAnno, QStringLiteral("2a0-1 9"));
    QCOMPARE(s.txtAnno->text(), QStringLiteral("2019"));
    QCOMPARE(s.label("lblAnnoInizio")->text(), QStringLiteral("2019"));
    QCOMPARE(s.label("lblAnnoFine")->text(), QStringLiteral("2019"));

    // Taking one digit off gives "201". The labels follow an unfinished year too; its length is
    // tested later, when the summary is asked for.
    QTest::keyClick(s.txtAnno, Qt::Key_Backspace);
    QCOMPARE(s.label("lblAnnoFine")->text(), QStringLiteral("201"));

    // Pasted text is not filtered; leaving the entry shows its trimmed text.
    s.txtAnno->setText(QStringLiteral(" 20 "));
    // Moving the focus is what triggers the trimming: " 20 " in the entry becomes "20" in the
    // label.
    s.txtTipologia->setFocus();
    QCOMPARE(s.label("lblAnnoInizio")->text(), QStringLiteral("20"));
}

void TestMenuRiepilogoPagamenti::dayAndMonthListsAreNotTypedIntoButPickWithTheListKeys()
{
    SelectionScreen s;
    s.txtGiornoInizio->setFocus();
    // An ordinary Qt combo box jumps to an item starting with the typed character: "1" would pick
    // "10" and "M" would pick "Marzo". Here both lists must stay at -1. The second key is sent
    // straight to the month list, and the focus still has to remain on the day list.
    QTest::keyClick(s.txtGiornoInizio, Qt::Key_1);
    QTest::keyClick(s.txtMeseInizio, Qt::Key_M);
    QCOMPARE(s.txtGiornoInizio->currentIndex(), -1);
    QCOMPARE(s.txtMeseInizio->currentIndex(), -1);
    QCOMPARE(s.focusName(), QStringLiteral("txtGiornoInizio"));

    // Down and Up move through the list's own items.
    QTest::keyClick(s.txtGiornoInizio, Qt::Key_Down);
    // From no pick at all the first Down lands on "01" and the second on "02".
    QTest::keyClick(s.txtGiornoInizio, Qt::Key_Down);
    QCOMPARE(s.txtGiornoInizio->currentText(), QStringLiteral("02"));
    s.txtMeseInizio->setCurrentText(QStringLiteral("Marzo"));
    QTest::keyClick(s.txtMeseInizio, Qt::Key_Up);
    QCOMPARE(s.txtMeseInizio->currentText(), QStringLiteral("Febbraio"));

    // Alt+Down and F4 open the list.
    for (const auto &[key, modifier] : {std::pair{Qt::Key_Down, Qt::AltModifier},
                                        std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        // The popup may take a few turns of the event loop to appear, hence the retrying check. It
        // is hidden again before the next round, so the F4 case cannot pass on the popup left open
        // by Alt+Down.
        QTest::keyClick(s.txtMeseFine, key, modifier);
        QTRY_VERIFY(s.txtMeseFine->view()->isVisible());
        s.txtMeseFine->hidePopup();
    }
}

void TestMenuRiepilogoPagamenti::enterMovesAlongTheEntriesToTheButton()
{
    SelectionScreen s;
    s.txtAnno->setFocus();
    QStringList visited;
    // Each Enter goes to whichever widget has the focus at that moment, so the loop follows the
    // real chain instead of assuming it. Names are noted after the key, which is why the list
    // starts with the second entry and ends, after six steps, on the button.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(s.screen.focusWidget(), Qt::Key_Return);
        visited << s.focusName();
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("txtTipologia"), QStringLiteral("txtGiornoInizio"), QStringLiteral("txtMeseInizio"),
                                   QStringLiteral("txtGiornoFine"), QStringLiteral("txtMeseFine"), QStringLiteral("btnVisualizza")}));
    // Enter on the button asks for the summary; nothing is picked yet.
    QTest::keyClick(s.btnVisualizza, Qt::Key_Return);
    // The year is already filled with 2017 and passes, so the first complaint is about the start
    // day.
    QCOMPARE(s.platform.lastBox().text,
             QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo "
                            "dall'elenco a cascata."));
}

// Each entry has a highlight widget of its own, whose visibility follows the focus. The loop
// merely checks that the other four exist and names the missing one on failure; the switch itself
// is tested from txtTipologia, where a visit starts, to txtMeseFine.
void TestMenuRiepilogoPagamenti::highlightFollowsTheFocus()
{
    SelectionScreen s;
    auto *effTipologia = s.screen.findChild<QWidget *>(QStringLiteral("effTipologia"));
    auto *effMeseFine = s.screen.findChild<QWidget *>(QStringLiteral("effMeseFine"));
    QVERIFY(effTipologia && effMeseFine);
    for (const char *name : {"effAnno", "effGiornoInizio", "effMeseInizio", "effGiornoFine"})
        QVERIFY2(s.screen.findChild<QWidget *>(QLatin1String(name)), name);
    QVERIFY(effTipologia->isVisible());
    s.txtMeseFine->setFocus();
    QVERIFY(!effTipologia->isVisible());
    QVERIFY(effMeseFine->isVisible());
}

// Each row gives the entries, the expected box and the state afterwards. The box kind is stored as
// an int and cast back to the same form for the comparison.
void TestMenuRiepilogoPagamenti::failingCheckShowsItsBoxAndFocusesItsEntry_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("startLabel");

    // Two things are wrong at once, a short year and no picks. The year's message is expected,
    // which fixes the order of the checks: year before days and months. The start label must stay
    // empty.
    QTest::newRow("three-digit year, nothing picked") << "201" << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}
        << "Attenzione: indicare l'anno solare utilizzando quattro cifre."
        << int(ui::BoxKind::Warning) << "txtAnno" << "";
    // Each pick is valid alone, but April has 30 days. The start label is expected to show
    // 31/04/2017 even though the date is refused, so it is filled before the date is tested.
    QTest::newRow("31 April") << "2017" << QStringList{QStringLiteral("31"), QStringLiteral("Aprile"), QStringLiteral("30"), QStringLiteral("Aprile")}
        << "Attenzione: la data 31/04/2017 di inizio intervallo non esiste.\n\r\n\r"
           "Per poter visualizzare il riepilogo è necessario indicare una data valida."
        << int(ui::BoxKind::Plain) << "txtGiornoInizio" << "31/04/2017";
}

void TestMenuRiepilogoPagamenti::failingCheckShowsItsBoxAndFocusesItsEntry()
{
    QFETCH(QString, year);
    QFETCH(QStringList, picks);
    QFETCH(QString, message);
    QFETCH(int, box);
    QFETCH(QString, focus);
    QFETCH(QString, startLabel);

    SelectionScreen s;
    s.txtAnno->setText(year);
    s.pick(picks[0], picks[1], picks[2], picks[3]);
    QLabel *wait = s.label("lblAttendere");

    // Press and release are sent separately to look at the screen in between: the waiting text
    // appears on the press, while the checks run on the release. A single mouseClick() would give
    // no chance to see it.
    QTest::mousePress(s.btnVisualizza, Qt::LeftButton);
    QVERIFY(wait->isVisible());
    QCOMPARE(wait->text(), QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
    QTest::mouseRelease(s.btnVisualizza, Qt::LeftButton);

    // Exactly one box: the first failing check ends the run, so later ones add no messages of
    // their own.
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.lastBox().text, message);
    QCOMPARE(int(s.platform.lastBox().kind), box);
    QCOMPARE(s.focusName(), focus);
    QVERIFY(!wait->isVisible());
    QCOMPARE(s.label("lblDataInizio")->text(), startLabel);
    QVERIFY(s.platform.modalScreens.isEmpty());
    // The entries stay as they were.
    QCOMPARE(s.txtAnno->text(), year);
    QCOMPARE(s.txtMeseInizio->currentText(), picks[1]);
}

void TestMenuRiepilogoPagamenti::summaryOpensOverTheScreenWithTheSelection()
{
    SelectionScreen s;
    // The selection should keep two of these four. "Biblioteca" has another scope and "Nuoto
    // d'aprile" falls one day after the interval. "Attività sportive" is kept because the scope
    // matches anywhere in the text, ignoring case, and its date shows that the first day of the
    // interval counts.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Zanetti pista"), QStringLiteral("Sport"), QStringLiteral("15/03/2017"), QStringLiteral("100,5")},
        {QStringLiteral("Biblioteca"), QStringLiteral("Cultura"), QStringLiteral("16/03/2017"), QStringLiteral("999")},
        {QStringLiteral("Atletica leggera"), QStringLiteral("Attività sportive"), QStringLiteral("01/03/2017"), QStringLiteral("0,25")},
        {QStringLiteral("Nuoto d'aprile"), QStringLiteral("Sport"), QStringLiteral("01/04/2017"), QStringLiteral("50")},
    });
    s.txtTipologia->setText(QStringLiteral("sport"));
    s.pick(QStringLiteral("01"), QStringLiteral("Marzo"), QStringLiteral("31"), QStringLiteral("Marzo"));

    QStringList names;
    QString title, total, interval, conta, focus;
    bool waitShown = false;
    // The handler is queued before the click because it is called while the click is still being
    // handled, with the summary open. It only collects values: a failing QCOMPARE inside the
    // lambda would leave the lambda, not the test. Its last step presses the view's own exit
    // button.
    s.platform.modalHandlers.enqueue([&](QDialog &view) {
        names = lineNames(view);
        title = labelText(view, "titTipologia");
        total = labelText(view, "lblTotCosti");
        interval = labelText(view, "lblIntervallo");
        conta = labelText(view, "lblConta");
        focus = view.focusWidget() ? view.focusWidget()->objectName() : QString();
        waitShown = s.label("lblAttendere")->isVisible();
        QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("btnEsci")), Qt::LeftButton);
    });
    s.clickVisualizza();

    QCOMPARE(s.platform.modalScreens, QStringList{QStringLiteral("TfrmRiepPagamenti")});
    QVERIFY(s.platform.boxes.isEmpty());
    // Sorted by name, not in the order written. The total is 100,5 + 0,25 = 100,75.
    QCOMPARE(names, (QStringList{QStringLiteral("Atletica leggera"), QStringLiteral("Zanetti pista")}));
    QCOMPARE(title, QStringLiteral("sport"));
    QCOMPARE(total, QStringLiteral("100,75"));
    QCOMPARE(interval, QStringLiteral("Dal   01/03/2017   al   31/03/2017"));
    // Two lines are listed and this label still reads "1", so it must not be taken for the number
    // of lines.
    QCOMPARE(conta, QStringLiteral("1"));
    QCOMPARE(focus, QStringLiteral("txtTrova"));
    QVERIFY(waitShown);
    QVERIFY(!s.label("lblAttendere")->isVisible());
    QCOMPARE(s.label("lblFile")->text(), s.folder.filePath(QStringLiteral("2017.prg")));
    QCOMPARE(s.label("lblDataInizio")->text(), QStringLiteral("01/03/2017"));
    QCOMPARE(s.label("lblDataFine")->text(), QStringLiteral("31/03/2017"));
    QVERIFY(s.screen.isVisible());
}

void TestMenuRiepilogoPagamenti::anUnreachableArchiveShowsNoSummary()
{
    // After the access message no summary reading "0,00" may follow: an
    // archive that cannot be read is no year that cost nothing.
    SelectionScreen s;
    // A directory with the archive's name makes the path exist while opening it as a file fails,
    // which needs no permission tricks. The single box and the empty list of modal screens
    // together show that the run stops there.
    QVERIFY(QDir(s.folder.path()).mkdir(QStringLiteral("2017.prg")));
    s.pick(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
    s.clickVisualizza();

    QCOMPARE(s.platform.boxTexts(),
             QStringList{QStringLiteral("Attenzione: il file di archivio non risulta accessibile.")});
    QCOMPARE(int(s.platform.lastBox().kind), int(ui::BoxKind::Plain));
    QVERIFY(s.platform.modalScreens.isEmpty());
    QVERIFY(!s.label("lblAttendere")->isVisible());
    QVERIFY(s.screen.isVisible());
}

// The hand-over has hidden the start screen, so the first check makes sure its later appearance is
// caused by the close.
void TestMenuRiepilogoPagamenti::closingReturnsToTheStartScreen()
{
    SelectionScreen s;
    QVERIFY(!s.start.isVisible());
    s.screen.close();
    QVERIFY(s.start.isVisible());
    QVERIFY(!s.screen.isVisible());
}

void TestMenuRiepilogoPagamenti::esciReturnsToTheStartScreen()
{
    SelectionScreen s;
    QCOMPARE(s.btnEsci->text(), QStringLiteral("Esci"));
    QTest::mouseClick(s.btnEsci, Qt::LeftButton);
    QVERIFY(s.start.isVisible());
    QVERIFY(!s.screen.isVisible());
}

void TestMenuRiepilogoPagamenti::screenIsMaximisedAndShowsEveryTextWhole()
{
    SelectionScreen s;
    QVERIFY(s.screen.windowState() & Qt::WindowMaximized);
    // The helper gets the panel's name and a 1280 by 960 size; a deviation of up to 2 is accepted.
    QVERIFY(panelOffCentre(s.screen, QStringLiteral("panRiepilogo"), QSize(1280, 960)) <= 2);

    // The information lines, the first one included, wrap rather than run off
    // the panel.
    for (const char *name : {"lblInfo01", "Label1", "lblInfo02", "lblCampo01", "lblCampo02", "lblCampo03"})
        QVERIFY2(showsWholeText(s.label(name)), name);
    // Each end's year stands clear of its day and month lists.
    const auto place = [&s](QWidget *widget) {
        // A widget's own geometry is relative to its parent. Mapping the corner to the screen puts
        // all rectangles in one coordinate system, so they can be compared even if the widgets
        // have different parents.
        return QRect(widget->mapTo(&s.screen, QPoint(0, 0)), widget->size());
    };
    for (const auto &[year, day, month] :
         {std::tuple{s.label("lblAnnoInizio"), s.txtGiornoInizio, s.txtMeseInizio},
          std::tuple{s.label("lblAnnoFine"), s.txtGiornoFine, s.txtMeseFine}}) {
        QVERIFY2(!place(year).intersects(place(month)), qPrintable(year->objectName()));
        QVERIFY2(!place(year).intersects(place(day)), qPrintable(year->objectName()));
        QVERIFY(showsWholeText(year));
        // A list narrower than its minimum size hint could cut off the longest month name.
        QVERIFY(month->width() >= month->minimumSizeHint().width());
    }
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestMenuRiepilogoPagamenti)
#include "tst_menuriepilogopagamenti.moc"
