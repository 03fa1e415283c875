// How the screens laid out from their tables stand at their own size,
// 1016 × 713 (the client area of a maximised window on a 1024 × 768 desktop),
// told as relations rather than pixels, so that a field added to a table
// needs no new row here: the screen's panel keeps its size and place, every
// control lies inside its section and no two overlap unless one holds the
// other, each caption stands beside its field, and the fields read, and take
// the Tab key, in the order of the card.
#include "everyscreen.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "ui/fieldediting.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// What a screen is checked against: its panel's place, the sections that
// hold its fields, in reading order, and its fields in the card's order.
struct Layout {
    MakeScreen make;
    QString panel;
    QRect panelPlace;
    QStringList sections;
    QStringList fields;
};

QStringList staffFields()
{
    QStringList names;
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        names << StaffRecord::controlName(StaffField::Id(id));
    return names;
}

QStringList projectFields()
{
    QStringList names;
    for (int id = 0; id < ProjectRecord::FieldCount; ++id)
        names << ProjectRecord::controlName(ProjectField::Id(id));
    return names;
}

// The controls a user sees, with the highlight rectangles of the fields on
// view, which show only with the focus but have their place all the same.
bool hasAPlace(const QWidget *control, const QWidget *window)
{
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<const ui::HighlightRect *>(control))
        return control->parentWidget()->isVisibleTo(window);
    return control->isVisibleTo(window);
}

bool isHighlight(const QWidget *control)
{
    return qobject_cast<const ui::HighlightRect *>(control) != nullptr;
}

QRect placeInWindow(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

QString describe(const QWidget *control, const QWidget *window)
{
    const QRect rect = placeInWindow(control, window);
    const auto *label = qobject_cast<const QLabel *>(control);
    const QString name = control->objectName().isEmpty() && label
        ? QLatin1Char('"') + label->text() + QLatin1Char('"')
        : control->objectName();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The field's caption: "lblX" for the field "txtX", or the label that names it.
const QLabel *captionOf(const QWidget *field, const QWidget *window)
{
    if (auto *label = window->findChild<QLabel *>(QStringLiteral("lbl") + field->objectName().mid(3)))
        return label;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Layout)

class TestScreenPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void panelKeepsItsSizeAndPlace_data() { screens(); }
    void panelKeepsItsSizeAndPlace();
    void everyControlLiesInsideItsSection_data() { screens(); }
    void everyControlLiesInsideItsSection();
    void controlsLieApartUnlessOneHoldsTheOther_data() { screens(); }
    void controlsLieApartUnlessOneHoldsTheOther();
    void eachCaptionStandsBesideItsField_data() { cards(); }
    void eachCaptionStandsBesideItsField();
    void fieldsReadInTheOrderOfTheCard_data() { cards(); }
    void fieldsReadInTheOrderOfTheCard();
    void tabTakesTheFieldsInTheOrderOfTheCard_data() { cards(); }
    void tabTakesTheFieldsInTheOrderOfTheCard();

private:
    void screens();
    void cards();
    // The fields of the layout on view, in the card's order.
    QList<const QWidget *> fieldsOnView(const Layout &layout) const;
    // The section of `layout` that holds `control`, if any.
    const QWidget *sectionOf(const Layout &layout, const QWidget *control) const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<QWidget> m_screen;
};

void TestScreenPlaces::initTestCase()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
}

void TestScreenPlaces::cleanupTestCase()
{
    m_platform.reset();
    m_folder.reset();
}

// Each test meets its screen shown at the screens' own size.
void TestScreenPlaces::init()
{
    QFETCH(Layout, layout);
    m_screen.reset(layout.make());
    m_screen->show();
    m_screen->setWindowState(Qt::WindowNoState);
    m_screen->resize(1016, 713);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(m_screen->size(), QSize(1016, 713));
}

void TestScreenPlaces::cleanup()
{
    m_screen.reset();
}

void TestScreenPlaces::cards()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("staff card") << Layout{makeScreen<TfrmIstruttori>, QStringLiteral("panScheda"),
                                          QRect(10, 10, 995, 692),
                                          {QStringLiteral("panAnagrafica"), QStringLiteral("panContratto")},
                                          staffFields()};
    // The project card with its first section in front.
    QTest::newRow("project card") << Layout{makeScreen<TfrmReferti>, QStringLiteral("panSezioni"),
                                            QRect(10, 225, 996, 446),
                                            {QStringLiteral("panTestata"), QStringLiteral("panDescrizione")},
                                            projectFields()};
}

void TestScreenPlaces::screens()
{
    cards();
    QTest::newRow("start screen") << Layout{makeScreen<TfrmAvvio>, QStringLiteral("panAvvio"),
                                            QRect(10, 10, 995, 692), {}, {}};
}

QList<const QWidget *> TestScreenPlaces::fieldsOnView(const Layout &layout) const
{
    QList<const QWidget *> fields;
    for (const QString &name : layout.fields) {
        const QWidget *field = m_screen->findChild<QWidget *>(name);
        if (field && field->isVisibleTo(m_screen.get()) && !qobject_cast<const QLabel *>(field))
            fields << field;
    }
    return fields;
}

const QWidget *TestScreenPlaces::sectionOf(const Layout &layout, const QWidget *control) const
{
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (layout.sections.contains(up->objectName()))
            return up;
    }
    return nullptr;
}

void TestScreenPlaces::panelKeepsItsSizeAndPlace()
{
    QFETCH(Layout, layout);
    const QWidget *panel = m_screen->findChild<QWidget *>(layout.panel);
    QVERIFY2(panel, qPrintable(layout.panel));
    QCOMPARE(placeInWindow(panel, m_screen.get()), layout.panelPlace);
}

void TestScreenPlaces::everyControlLiesInsideItsSection()
{
    QFETCH(Layout, layout);
    const QRect window(QPoint(0, 0), m_screen->size());
    QStringList outside;
    int inSections = 0;
    for (const QWidget *control : m_screen->findChildren<QWidget *>()) {
        if (!hasAPlace(control, m_screen.get()))
            continue;
        const QRect place = placeInWindow(control, m_screen.get());
        if (!window.contains(place))
            outside << describe(control, m_screen.get()) + QStringLiteral(" outside the window");
        if (const QWidget *section = sectionOf(layout, control)) {
            ++inSections;
            if (!placeInWindow(section, m_screen.get()).contains(place))
                outside << describe(control, m_screen.get()) + QStringLiteral(" outside ")
                               + describe(section, m_screen.get());
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("\n    "))));
    // Every field on view sits in one of the sections.
    for (const QWidget *field : fieldsOnView(layout))
        QVERIFY2(sectionOf(layout, field), qPrintable(describe(field, m_screen.get())));
    QVERIFY(layout.sections.isEmpty() || inSections > 0);
}

void TestScreenPlaces::controlsLieApartUnlessOneHoldsTheOther()
{
    QFETCH(Layout, layout);
    QList<const QWidget *> controls;
    for (const QWidget *control : m_screen->findChildren<QWidget *>()) {
        if (hasAPlace(control, m_screen.get()))
            controls << control;
    }
    QVERIFY(controls.size() > 10);
    QStringList overlaps;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i];
            const QWidget *b = controls[j];
            // A field's highlight lies behind its field and may reach under
            // its caption; highlights stay apart from each other.
            if (isHighlight(a) != isHighlight(b))
                continue;
            const QRect ra = placeInWindow(a, m_screen.get());
            const QRect rb = placeInWindow(b, m_screen.get());
            if (ra.intersects(rb) && !ra.contains(rb) && !rb.contains(ra))
                overlaps << describe(a, m_screen.get()) + QStringLiteral(" overlaps ")
                                + describe(b, m_screen.get());
        }
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("\n    "))));
    // Each field's highlight surrounds it.
    for (const QWidget *field : fieldsOnView(layout)) {
        const auto *highlight = m_screen->findChild<QWidget *>(QStringLiteral("eff") + field->objectName().mid(3));
        if (highlight && field->objectName().startsWith(QLatin1String("txt")))
            QVERIFY2(placeInWindow(highlight, m_screen.get()).contains(placeInWindow(field, m_screen.get())),
                     qPrintable(describe(highlight, m_screen.get())));
    }
}

void TestScreenPlaces::eachCaptionStandsBesideItsField()
{
    QFETCH(Layout, layout);
    const auto somethingBetween = [this, &layout](const QRect &gap) {
        for (const QWidget *other : fieldsOnView(layout)) {
            const QLabel *otherCaption = captionOf(other, m_screen.get());
            if (placeInWindow(other, m_screen.get()).intersects(gap)
                || (otherCaption && placeInWindow(otherCaption, m_screen.get()).intersects(gap)))
                return true;
        }
        return false;
    };
    QStringList astray;
    int captions = 0;
    for (const QWidget *field : fieldsOnView(layout)) {
        const QLabel *caption = captionOf(field, m_screen.get());
        if (!caption || caption->text().trimmed().isEmpty())
            continue;
        ++captions;
        const QRect f = placeInWindow(field, m_screen.get());
        const QRect c = placeInWindow(caption, m_screen.get());
        // Just above the field, from its left edge; or on its left, level
        // with its first line, with nothing between them.
        const bool above = c.left() == f.left() && c.bottom() < f.top() && f.top() - c.bottom() <= 4;
        const bool before = c.right() < f.left() && c.top() >= f.top() - 8 && c.top() <= f.top() + 8
            && !somethingBetween(QRect(QPoint(c.right() + 1, c.top()), QPoint(f.left() - 1, c.bottom())));
        if (!above && !before)
            astray << describe(caption, m_screen.get()) + QStringLiteral(" for ") + describe(field, m_screen.get());
        if (sectionOf(layout, caption) != sectionOf(layout, field))
            astray << describe(caption, m_screen.get()) + QStringLiteral(" in another section than its field");
    }
    QVERIFY2(astray.isEmpty(), qPrintable(astray.join(QStringLiteral("\n    "))));
    QVERIFY(captions >= fieldsOnView(layout).size() - 2);
}

void TestScreenPlaces::fieldsReadInTheOrderOfTheCard()
{
    QFETCH(Layout, layout);
    QStringList outOfOrder;
    for (const QString &sectionName : layout.sections) {
        const QWidget *before = nullptr;
        for (const QWidget *field : fieldsOnView(layout)) {
            if (sectionOf(layout, field)->objectName() != sectionName)
                continue;
            if (before) {
                const QRect a = placeInWindow(before, m_screen.get());
                const QRect b = placeInWindow(field, m_screen.get());
                // A tall field on the right may begin above the row it
                // follows, level with the first of the fields on its left.
                const bool besideOnTheRow = b.left() > a.right() && b.top() <= a.top() && b.bottom() >= a.top();
                const bool onARowBelow = b.top() > a.bottom();
                if (!besideOnTheRow && !onARowBelow)
                    outOfOrder << describe(field, m_screen.get()) + QStringLiteral(" after ")
                                      + describe(before, m_screen.get());
            }
            before = field;
        }
    }
    QVERIFY2(outOfOrder.isEmpty(), qPrintable(outOfOrder.join(QStringLiteral("\n    "))));
}

void TestScreenPlaces::tabTakesTheFieldsInTheOrderOfTheCard()
{
    QFETCH(Layout, layout);
    const QList<const QWidget *> fields = fieldsOnView(layout);
    QStringList expected;
    for (const QString &sectionName : layout.sections) {
        for (const QWidget *field : fields) {
            if (sectionOf(layout, field)->objectName() == sectionName)
                expected << field->objectName();
        }
    }
    QStringList tabbed;
    const QWidget *first = m_screen->findChild<QWidget *>(expected.first());
    const QWidget *at = first;
    do {
        if (fields.contains(at) && !tabbed.contains(at->objectName()))
            tabbed << at->objectName();
        at = at->nextInFocusChain();
    } while (at && at != first);
    QCOMPARE(tabbed, expected);
}

QTEST_MAIN(TestScreenPlaces)
#include "tst_screenplaces.moc"
