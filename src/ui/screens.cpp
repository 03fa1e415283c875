#include "ui/screens.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace ui {

namespace {
QPointer<QWidget> theStartScreen;
}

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
    if (where)
        window->move(where->availableGeometry().center() - window->rect().center());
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

GradientBackground::GradientBackground(const QColor &top, QWidget *parent)
    : QWidget(parent), m_top(top)
{
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

} // namespace ui
