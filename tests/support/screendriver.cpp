/*
 * Works a screen's widgets with synthetic mouse events and reads back what they show. Most helpers
 * find their widget by object name through control(), so a missing name ends the run instead of
 * handing back null. No state is kept between calls: each helper looks its widgets up afresh, and
 * endsTheProgram() removes its event filter before it returns. FocusTakingPlatform lets the
 * scripted platform handle a box first and then moves the focus to a short-lived window.
 */
#include "screendriver.h"

#include <QLabel>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QTimer>

void click(QWidget &screen, const QString &name)
{
    QTest::mouseClick(control(screen, name), Qt::LeftButton);
}

QListView *resultList(QWidget &screen)
{
    return control<QListView>(screen, QStringLiteral("lstRecords"));
}

QStringList resultLines(QWidget &screen)
{
    const QAbstractItemModel *model = resultList(screen)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    return lines;
}

void doubleClickResult(QWidget &screen, int row)
{
    QListView *list = resultList(screen);
    const QModelIndex index = list->model()->index(row, 0);
    // The row must be scrolled into the viewport first, because visualRect() answers in viewport
    // coordinates and the clicks go to the viewport.
    list->scrollTo(index);
    const QRect line = list->visualRect(index);
    const QPoint inside(line.left() + 20, line.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, inside);
}

QStringList firstWords(const QStringList &lines)
{
    QStringList words;
    // "Bianchi Giulia" gives "Bianchi"; an empty line gives an empty word, so the result keeps one
    // entry per line.
    for (const QString &line : lines)
        words << line.section(QLatin1Char(' '), 0, 0);
    return words;
}

namespace {

// Notes the application's request to end.
class QuitWatch : public QObject
{
public:
    bool asked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            asked = true;
        // False lets the event go on to its normal handling; the watch only notes it.
        return false;
    }
};

} // namespace

bool endsTheProgram(const std::function<void()> &action)
{
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // The program can only be asked to end while its event loop runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [&action] {
        action();
        // Ends the loop even when the action asked for nothing, or exec() would not return. exit()
        // sends no Quit event, so it does not set `asked` itself.
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return watch.asked;
}

int panelOffCentre(QWidget &window, const QString &panelName, const QSize &size)
{
    window.setWindowState(Qt::WindowNoState);
    window.resize(size);
    // Delivers the pending layout requests now, so that the panel is measured at its place for the
    // new size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *panel = control(window, panelName);
    const QPoint centre = panel->mapTo(&window, panel->rect().center());
    // The distance is the sum of both offsets: 3 pixels right and 4 down give 7.
    return (centre - window.rect().center()).manhattanLength();
}

bool showsWholeText(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    // An unwrapped text is judged by its width; a wrapped one is held to the label's width and
    // judged by its height.
    if (!label->wordWrap())
        return metrics.horizontalAdvance(label->text()) <= room.width();
    return metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() <= room.height();
}

QStringList highlightsOnView(QWidget &screen)
{
    QStringList shown;
    for (const QWidget *widget : screen.findChildren<QWidget *>()) {
        if (widget->objectName().startsWith(QLatin1String("eff")) && widget->isVisible())
            shown << widget->objectName();
    }
    return shown;
}

QTableView *gridOf(QWidget &screen)
{
    return control<QTableView>(screen, QStringLiteral("grdRecords"));
}

QStringList rowOf(QTableView *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        cells << grid->model()->index(row, c).data().toString();
    return cells;
}

void FocusTakingPlatform::message(const QString &text)
{
    ScriptedPlatform::message(text);
    takeTheFocus();
}

void FocusTakingPlatform::dialog(ui::BoxKind kind, const QString &text)
{
    ScriptedPlatform::dialog(kind, text);
    takeTheFocus();
}

void FocusTakingPlatform::takeTheFocus()
{
    // A local window, so it is gone again when the method returns.
    QWidget box;
    box.setWindowTitle(QStringLiteral("Tramavia"));
    box.resize(200, 80);
    box.show();
    box.activateWindow();
    if (!QTest::qWaitForWindowActive(&box))
        qWarning("the box did not become the active window");
}
