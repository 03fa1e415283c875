#include "ui/screens.h"

#include "art/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {

namespace {
// Does not own the screen; it turns null by itself when the screen is destroyed.
QPointer<QWidget> theStartScreen;
}

// A null on either side skips that half. Handing a screen over to itself leaves it shown.
void handOver(QWidget *from, QWidget *to)
{
    if (to)
        to->show();
    if (from && from != to)
        from->hide();
}

void centreOnScreen(QWidget *window)
{
    QScreen *where = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The window needs its final size by now. With 1920 by 1040 available at the origin, a window
    // of 400 by 300 moves to 959 - 199 = 760 and 519 - 149 = 370.
    if (where)
        window->move(where->availableGeometry().center() - window->rect().center());
}

int captionWidth(const QString &caption)
{
    // The frame's icon and up to three buttons, with some air around them.
    constexpr int frameAllowance = 5 * 32;
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return title.horizontalAdvance(caption) + frameAllowance;
}

void setStartScreen(QWidget *screen)
{
    theStartScreen = screen;
}

QWidget *startScreen()
{
    return theStartScreen;
}

void returnToStart(QWidget *from)
{
    handOver(from, theStartScreen);
}

QFrame *centredPanel(QWidget *window, const QColor &top, const QString &panelName)
{
    auto *background = new GradientBackground(top, window);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);

    auto *panel = new QFrame(background);
    panel->setObjectName(panelName);
    panel->setStyleSheet(look::whitePanelStyle(panelName, 10));
    auto *centre = new QGridLayout(background);
    centre->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

QScrollArea *scrollingArea(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    // The area is no stop of its own: it follows the focus wherever it goes
    // inside it (Tab, Enter from field to field, a check sending the user to
    // a field, a section coming forward), not only where Tab takes it.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now, 0, 0);
    });
    // The scroll area fills its widget by default; the content paints
    // itself, or lets the window show through.
    content->setAutoFillBackground(false);
    return scroll;
}

QScrollArea *scrollingContent(QWidget *window, QWidget *content)
{
    QScrollArea *scroll = scrollingArea(content);
    scroll->setParent(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return scroll;
}

SizedPanel::SizedPanel(const QSize &drawnFor, QWidget *parent)
    : QFrame(parent), m_drawnFor(drawnFor)
{
}

QSize SizedPanel::sizeHint() const
{
    return QFrame::sizeHint().expandedTo(m_drawnFor);
}

QSize SizedPanel::minimumSizeHint() const
{
    return sizeHint();
}

GradientBackground::GradientBackground(const QColor &top, QWidget *parent)
    : QWidget(parent), m_top(top)
{
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The end point is the present height, so the colours span the widget again after a resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

} // namespace ui
