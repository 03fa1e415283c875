/*
 * Checks what the accessibility tree tells a screen reader about the program's screens. One
 * table-driven test builds a screen per row, walks its tree recursively and gathers the controls
 * that have neither a name nor a labelling relation. Another compares the spoken text of chosen
 * controls with an expected string, and the last presses a picture button through its accessible
 * action. The folder and the scripted platform are made once and shared by the whole run, so a
 * test that reads what the platform recorded clears it first.
 */
#include "attachments/screens/allegacartella.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "costs/screens/rieppagamenti.h"
#include "projects/screens/calendario.h"
#include "projects/screens/creartf.h"
#include "projects/screens/expreferti.h"
#include "projects/screens/menureferti.h"
#include "projects/screens/progettiscaduti.h"
#include "projects/screens/referti.h"
#include "projects/screens/trovaprogetti.h"
#include "shell/screens/application.h"
#include "shell/screens/avvio.h"
#include "shell/screens/cambiapassword.h"
#include "shell/screens/guida.h"
#include "shell/screens/info.h"
#include "shell/screens/password.h"
#include "shell/screens/splash.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/stampaistruttore.h"
#include "staff/screens/trovaistruttori.h"
#include "everyscreen.h"
#include "testfolder.h"
#include "ui/picture.h"
#include "ui/scriptedplatform.h"

#include <QAccessible>
#include <QtTest>

#include <functional>
#include <memory>

// What a screen reader finds on each screen: every field, list, button and
// picture button has a name to say.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void controlsAreNamedByWhatTheUserReads_data();
    void controlsAreNamedByWhatTheUserReads();
    void pictureButtonsArePressedLikeButtons();

private:
    // Declared before the platform, so even without cleanupTestCase() the platform would be
    // destroyed first and the folder last.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};


namespace {

// The roles that must have a name. A role not listed here, such as plain text or a pane, passes
// the walk unchecked, so a new kind of control has to be added to the list to be tested.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: case QAccessible::CheckBox: case QAccessible::RadioButton:
    case QAccessible::ComboBox: case QAccessible::EditableText: case QAccessible::SpinBox:
    case QAccessible::Slider: case QAccessible::Dial: case QAccessible::List: case QAccessible::Table:
    case QAccessible::Tree: case QAccessible::PageTab: case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: case QAccessible::ButtonDropGrid: case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// The items of lists and tables are named by their own text.
bool holdsItems(QAccessible::Role role)
{
    // List, table and tree are in isControl() as well: the container itself needs a name, only its
    // contents are exempt. A combo is not here, so the walk goes on into whatever children it
    // reports.
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree
        || role == QAccessible::ScrollBar;
}

QString describe(QAccessibleInterface *control)
{
    // Climbs from the control to its top-level parent, putting each step in front, so the path
    // reads from the window down. An interface without an object leaves the path empty and shows
    // just its role; a button's role, 43, prints as "role 0x2b".
    const QObject *object = control->object();
    QString path;
    for (; object; object = object->parent())
        path.prepend(QLatin1Char('/') + (object->objectName().isEmpty()
                                             ? QString::fromLatin1(object->metaObject()->className())
                                             : object->objectName()));
    return path + QStringLiteral(" (role 0x%1)").arg(int(control->role()), 0, 16);
}

// A reader names a control by its name or by the label that labels it. On
// Linux a combo's "name" is its current value, so a combo needs the label, or
// a name of its own.
bool hasName(QAccessibleInterface *control)
{
    // One label with visible text is enough; a label holding nothing but blanks does not count.
    for (const auto &[label, relation] : control->relations(QAccessible::Label)) {
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    }
    // The text of a combo is not consulted, since a current value would pass for a name. What
    // counts is the accessible name set on the widget, and a combo that is not a widget is taken
    // as unnamed.
    if (control->role() == QAccessible::ComboBox) {
        const auto *widget = qobject_cast<const QWidget *>(control->object());
        return widget && !widget->accessibleName().trimmed().isEmpty();
    }
    return !control->text(QAccessible::Name).trimmed().isEmpty();
}

// Walks the accessibility tree as a screen reader does.
void findUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    // The node is judged before the walk may stop below, otherwise a list without a name would go
    // unnoticed.
    if (isControl(node->role()) && !hasName(node))
        unnamed << describe(node);
    if (holdsItems(node->role()))
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        // An interface may return null for a child, and such a child is passed over.
        if (QAccessibleInterface *child = node->child(i))
            findUnnamed(child, unnamed);
    }
}

// What a reader says for the control: its name, or for a combo the label that
// labels it.
QString nameOf(QWidget *control)
{
    // Stricter than hasName(): a combo answers with its first label alone, and the other roles
    // with their own name. The control must have an accessible interface, as the result is used
    // unchecked.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    const auto labels = accessible->relations(QAccessible::Label);
    if (accessible->role() == QAccessible::ComboBox && !labels.isEmpty())
        return labels.first().first->text(QAccessible::Name);
    return accessible->text(QAccessible::Name);
}

} // namespace

void TestAccessibility::initTestCase()
{
    // Runs once for the whole class, not once per row, so boxes and modal screens recorded by one
    // test are still there in the next.
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
}

void TestAccessibility::cleanupTestCase()
{
    // The reverse of the order in which they were made.
    m_platform.reset();
    m_folder.reset();
}

void TestAccessibility::everyControlHasAName_data()
{
    // The rows must bring a "make" column of type MakeScreen, which the test fetches by that name.
    addEveryScreenRow();
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(MakeScreen, make);
    // The unique_ptr also frees the screen when a failed check returns early from the test.
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    // The names are gathered first and checked once, so a single failure lists each unnamed
    // control of the screen.
    QStringList unnamed;
    findUnnamed(QAccessible::queryAccessibleInterface(screen.get()), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n  ") + unnamed.join(QStringLiteral("\n  "))));

    // Picture buttons are buttons to the reader, so the walk above met them.
    for (ui::PictureButton *picture : screen->findChildren<ui::PictureButton *>())
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Button);
}

void TestAccessibility::controlsAreNamedByWhatTheUserReads_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Typed as MakeScreen, not auto: a bare lambda has a type of its own and would not match the
    // "make" column. The casts in the rows below serve the same purpose.
    const MakeScreen staffCard = [] { return new TfrmIstruttori; };
    QTest::newRow("field by its label") << staffCard << "txtCognome" << "Cognome";
    QTest::newRow("two combos under one caption") << staffCard << "txtProvNasc" << "Prov. di nascita";
    // The comparison is exact, so the colon and the euro sign of the label are part of the
    // expected name.
    QTest::newRow("amount by its label") << staffCard << "txtTotale" << "Compenso totale: €";
    QTest::newRow("picture button by its hint") << staffCard << "btnCodFisc" << "Controlla il codice fiscale.";
    QTest::newRow("button by its caption") << staffCard << "cmdSalva" << "Salva";
    QTest::newRow("picture tool by its caption") << MakeScreen([] { return new TfrmReferti; }) << "cmdSalva"
                                                 << "Salva";
    QTest::newRow("field in a cell with its button") << MakeScreen([] { return new TfrmReferti; })
                                                     << "txtResponsabile" << "Responsabile";
    QTest::newRow("field by the caption before it") << MakeScreen([] { return new TfrmMenuRiepilogoPagamenti; })
                                                    << "txtTipologia" << "Ambito";
    QTest::newRow("password by its title") << MakeScreen([] { return new TfrmCambiaPassword; })
                                           << "txtPasswordNew" << "Nuova PW";
    QTest::newRow("picture beside its link") << MakeScreen([] { return new TfrmGuida; }) << "imgPDF"
                                             << "Visualizza guida in formato PDF";
}

void TestAccessibility::controlsAreNamedByWhatTheUserReads()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, control);
    QFETCH(QString, name);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    auto *widget = screen->findChild<QWidget *>(control);
    // A misspelt or renamed control fails here under its own name instead of reaching nameOf() as
    // a null pointer.
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(nameOf(widget), name);
}

// The reader presses a picture button through its action, as a click would.
void TestAccessibility::pictureButtonsArePressedLikeButtons()
{
    // The platform is shared with the tests before this one, and the checks below expect an empty
    // list of modal screens at the start.
    m_platform->clear();
    TfrmAvvio screen;
    screen.show();
    auto *help = screen.findChild<ui::PictureButton *>(QStringLiteral("imgGuida"));
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(help)->actionInterface();
    QVERIFY(actions);
    // The action must be advertised by name, since a reader offers the user the actions it finds
    // in this list.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The reader's call returns at once; the help screen opens after it.
    QVERIFY(m_platform->modalScreens.isEmpty());
    // QTRY_COMPARE keeps the event loop turning until the list matches or time runs out, which
    // lets the postponed opening happen.
    QTRY_COMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmGuida")});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
