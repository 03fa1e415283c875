// Every text of every screen shows whole: labels, buttons, check boxes, tab
// captions and group titles, each at the size its screen is shown at. A text
// is cut when its own room is too small for it, when a control in front of it
// covers it, or when the window or a panel around it ends before it does; in a
// scroll area, what lies beyond the view is only scrolled away, not cut.
//
// The screens are checked at the default font and with the application's
// font a quarter larger, as on a desktop set to a larger font. With
// TRAMAVIA_FONT_DPI set, they are checked once more on a screen whose fonts
// have that resolution, with no scaling of the rest (a desktop whose font
// resolution is raised with Qt's scaling off): there every size given in
// points grows, the program's own fonts included.
#include "everyscreen.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The size the maximised screens are drawn for: the client area of a
// maximised window on a 1024 × 768 desktop.
constexpr QSize maximisedSize(1016, 713);

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Whether `area` is the view of a scroll area: what lies in it can be scrolled
// into sight.
bool isScrolledView(const QWidget *area)
{
    const auto *scrollArea = area ? qobject_cast<const QAbstractScrollArea *>(area->parentWidget()) : nullptr;
    return scrollArea && scrollArea->viewport() == area;
}

// Whether the window leaves the whole of `rect` (in the widget's coordinates)
// to be seen: each panel around the widget shows only what lies inside it,
// up to the window or to the content of a scroll area, which scrolls.
bool wholeOnView(const QWidget *widget, const QRect &rect)
{
    QRect seen = rect;
    QRect whole = rect;
    for (const QWidget *area = widget; area; area = area->parentWidget()) {
        seen &= area->rect();
        if (area->isWindow() || isScrolledView(area->parentWidget()))
            break;
        seen.translate(area->pos());
        whole.translate(area->pos());
    }
    return seen == whole;
}

// The controls in front of the widget, among those beside it in its panel,
// that lie over `rect` (in the widget's coordinates).
QStringList coveringControls(const QWidget *widget, const QRect &rect)
{
    QStringList covering;
    const QWidget *panel = widget->parentWidget();
    if (!panel)
        return covering;
    const QRect inPanel = rect.translated(widget->pos());
    const QObjectList &siblings = panel->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
        if (sibling && !sibling->isWindow() && sibling->isVisible()
            && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents) && sibling->geometry().intersects(inPanel))
            covering << nameOf(sibling);
    }
    return covering;
}

// Where a label draws its text: its contents less its margin and indent.
QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The size the label's text needs in a room of that width.
QSize textNeeds(const QLabel *label, const QRect &room)
{
    if (isRichText(label)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    const int flags = int(label->alignment()) | Qt::TextExpandTabs
                      | (label->wordWrap() ? Qt::TextWordWrap : 0)
                      | (label->buddy() ? Qt::TextShowMnemonic : 0);
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text()).size();
}

// The text of a button and its icon, side by side.
QSize captionNeeds(const QAbstractButton *button)
{
    QSize needs = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        needs.rwidth() += button->iconSize().width() + 4;
        needs.setHeight(qMax(needs.height(), button->iconSize().height()));
    }
    return needs;
}

// The room a button leaves for its caption, as its style draws it.
QRect captionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (qobject_cast<const QPushButton *>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->rect();
}

class TextCheck
{
public:
    explicit TextCheck(QWidget *window) : m_window(window) {}

    void checkEveryText()
    {
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(m_window))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                checkButton(button);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroupTitle(group);
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                checkTabs(tabs);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                checkCombo(combo);
            if (isField(widget))
                checkField(widget);
        }
    }

    QStringList cut;
    int checked = 0;

private:
    // The whole of `rect` is on view, with nothing in front of it.
    void checkOnView(const QWidget *widget, const QString &text, const QRect &rect)
    {
        ++checked;
        if (!wholeOnView(widget, rect))
            cut << describe(widget, text) + QStringLiteral(" runs out of its panel or window");
        const QStringList covering = coveringControls(widget, rect);
        if (!covering.isEmpty())
            cut << describe(widget, text) + QStringLiteral(" lies under ") + covering.join(QStringLiteral(", "));
    }

    void checkLabel(const QLabel *label)
    {
        if (label->text().trimmed().isEmpty())
            return;
        const QRect room = labelRoom(label);
        const QSize needs = textNeeds(label, room);
        if (needs.width() > room.width() || needs.height() > room.height()) {
            cut << describe(label, label->text())
                       + QStringLiteral(" needs %1x%2, has %3x%4")
                             .arg(needs.width()).arg(needs.height()).arg(room.width()).arg(room.height());
            return;
        }
        checkOnView(label, label->text(), QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                             needs, room));
    }

    void checkButton(const QAbstractButton *button)
    {
        if (button->text().trimmed().isEmpty())
            return;
        const QRect room = captionRoom(button);
        const QSize needs = captionNeeds(button);
        if (needs.width() > room.width() || needs.height() > room.height()) {
            cut << describe(button, button->text())
                       + QStringLiteral(" needs %1x%2, has %3x%4")
                             .arg(needs.width()).arg(needs.height()).arg(room.width()).arg(room.height());
            return;
        }
        checkOnView(button, button->text(), button->rect());
    }

    void checkGroupTitle(const QGroupBox *group)
    {
        if (group->title().trimmed().isEmpty())
            return;
        // The group is as wide as its title asks at least.
        if (group->width() < group->minimumSizeHint().width()) {
            cut << describe(group, group->title())
                       + QStringLiteral(" is %1 wide, needs %2").arg(group->width()).arg(group->minimumSizeHint().width());
            return;
        }
        const QFontMetrics metrics(group->font());
        checkOnView(group, group->title(),
                    QRect(0, 0, qMin(group->width(), metrics.horizontalAdvance(group->title()) + 16),
                          metrics.height()));
    }

    void checkTabs(const QTabBar *tabs)
    {
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            const int needs = QFontMetrics(tabs->font()).size(Qt::TextShowMnemonic, tabs->tabText(i)).width() + space;
            if (tab.width() < needs)
                cut << describe(tabs, tabs->tabText(i))
                           + QStringLiteral(" tab is %1 wide, needs %2").arg(tab.width()).arg(needs);
            else if (!tabs->rect().contains(tab))
                cut << describe(tabs, tabs->tabText(i)) + QStringLiteral(" tab runs out of its bar");
            else
                checkOnView(tabs, tabs->tabText(i), tab);
        }
    }

    // A list of fixed choices shows the one chosen whole.
    void checkCombo(const QComboBox *combo)
    {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return;
        if (combo->width() < combo->minimumSizeHint().width())
            cut << describe(combo, combo->currentText())
                       + QStringLiteral(" is %1 wide, needs %2").arg(combo->width()).arg(combo->minimumSizeHint().width());
        else
            checkOnView(combo, combo->currentText(), combo->rect());
    }

    // What the user types into: a field is never cut, and it is as tall as
    // its text.
    static bool isField(const QWidget *widget)
    {
        return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
            || qobject_cast<const QComboBox *>(widget);
    }

    void checkField(const QWidget *field)
    {
        // The text part of a combo is the combo's.
        if (qobject_cast<const QComboBox *>(field->parentWidget()))
            return;
        ++checked;
        if (field->height() < field->minimumSizeHint().height())
            cut << QStringLiteral("field %1 is %2 high, its text needs %3")
                       .arg(nameOf(field)).arg(field->height()).arg(field->minimumSizeHint().height());
        else if (!wholeOnView(field, field->rect()))
            cut << QStringLiteral("field %1 runs out of its panel or window").arg(nameOf(field));
    }

    QString describe(const QWidget *widget, const QString &text) const
    {
        return QStringLiteral("%1 \"%2\"").arg(nameOf(widget), text.simplified());
    }

    QWidget *m_window;
};

// Shows the screen as the program does; a maximised screen at the size it is
// drawn for.
void showAtItsSize(QWidget *screen)
{
    screen->show();
    if (screen->windowState() & Qt::WindowMaximized) {
        screen->setWindowState(Qt::WindowNoState);
        screen->resize(maximisedSize);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Every page of every stack of pages on the screen, each in front in turn.
QStringList textsCutOnEveryPage(QWidget *screen, int &checked)
{
    QStringList cut;
    checked = 0;
    const auto check = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        TextCheck texts(screen);
        texts.checkEveryText();
        checked += texts.checked;
        for (const QString &text : std::as_const(texts.cut)) {
            if (!cut.contains(text))
                cut << text;
        }
    };
    check();
    for (QStackedWidget *pages : screen->findChildren<QStackedWidget *>()) {
        if (!pages->isVisibleTo(screen))
            continue;
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            check();
        }
        pages->setCurrentIndex(shown);
    }
    return cut;
}

} // namespace

class TestEveryTextWhole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyTextOfEveryScreenShowsWhole_data();
    void everyTextOfEveryScreenShowsWhole();
    void smallWindowsScrollInsteadOfCutting_data();
    void smallWindowsScrollInsteadOfCutting();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    QFont m_applicationFont;
};

void TestEveryTextWhole::initTestCase()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
    m_applicationFont = QApplication::font();
    qInfo("application font %s, %.0f dpi", qPrintable(m_applicationFont.toString()),
          QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

void TestEveryTextWhole::cleanupTestCase()
{
    m_platform.reset();
    m_folder.reset();
}

void TestEveryTextWhole::cleanup()
{
    QApplication::setFont(m_applicationFont);
}

void TestEveryTextWhole::everyTextOfEveryScreenShowsWhole_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<qreal>("fontScale");
    const QList<qreal> scales = qEnvironmentVariableIsSet("TRAMAVIA_FONT_DPI") ? QList<qreal>{1.0}
                                                                               : QList<qreal>{1.0, 1.25};
    for (const qreal scale : scales) {
        for (const ProgramScreen &screen : everyScreen()) {
            const QByteArray row = scale == 1.0 ? QByteArray(screen.name)
                                                : QByteArray(screen.name) + " with a larger font";
            QTest::newRow(row.constData()) << MakeScreen(screen.make) << scale;
        }
    }
}

void TestEveryTextWhole::everyTextOfEveryScreenShowsWhole()
{
    QFETCH(MakeScreen, make);
    QFETCH(qreal, fontScale);
    QFont font = m_applicationFont;
    font.setPointSizeF(m_applicationFont.pointSizeF() * fontScale);
    QApplication::setFont(font);

    std::unique_ptr<QWidget> screen(make());
    showAtItsSize(screen.get());
    int checked = 0;
    const QStringList cut = textsCutOnEveryPage(screen.get(), checked);
    qInfo("%d texts and fields on view at %dx%d", checked, screen->width(), screen->height());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n    "))));
}

void TestEveryTextWhole::smallWindowsScrollInsteadOfCutting_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QSize>("size");
    const QList<std::pair<const char *, QSize>> sizes = {
        {"800 x 600", QSize(800, 600)},
        // A 1280 x 720 screen scaled to 125 %.
        {"1024 x 576", QSize(1024, 576)},
    };
    for (const auto &[sizeName, size] : sizes) {
        for (const char *name : {"TfrmAvvio", "TfrmIstruttori", "TfrmReferti"}) {
            const auto screen = std::find_if(everyScreen().cbegin(), everyScreen().cend(),
                                             [name](const ProgramScreen &s) { return qstrcmp(s.name, name) == 0; });
            QTest::addRow("%s at %s", name, sizeName) << MakeScreen(screen->make) << size;
        }
    }
}

// A maximised screen on a screen smaller than the one it is drawn for takes
// the room there is and scrolls: nothing is cut, what finds no room in the
// window lies in the part scrolled away.
void TestEveryTextWhole::smallWindowsScrollInsteadOfCutting()
{
    QFETCH(MakeScreen, make);
    QFETCH(QSize, size);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    screen->setWindowState(Qt::WindowNoState);
    screen->resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(screen->size(), size);
    int checked = 0;
    const QStringList cut = textsCutOnEveryPage(screen.get(), checked);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n    "))));
}

// As QTEST_MAIN, with the fonts' resolution taken from TRAMAVIA_FONT_DPI when
// it is set. The screen's base resolution is the same, so that Qt scales
// nothing but the fonts.
int main(int argc, char *argv[])
{
    const QByteArray dpi = qgetenv("TRAMAVIA_FONT_DPI");
    QTemporaryDir settings;
    if (!dpi.isEmpty()) {
        QFile screen(settings.filePath(QStringLiteral("offscreen.json")));
        if (!screen.open(QIODevice::WriteOnly)
            || screen.write(R"({"screens": [{"name": "schermo", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                            R"( "logicalDpi": )" + dpi + R"(, "logicalBaseDpi": )" + dpi + R"(, "dpr": 1}]})")
                   < 0)
            qFatal("cannot write the screen settings");
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    QApplication application(argc, argv);
    // Fonts follow the screen's resolution only when one is asked for.
    if (dpi.isEmpty())
        application.setAttribute(Qt::AA_Use96Dpi, true);
    TestEveryTextWhole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everytextwhole.moc"
