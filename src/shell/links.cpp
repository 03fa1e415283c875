#include "shell/links.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFont(QFont(QStringLiteral("Tahoma"), 14, -1, false));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The style sheet names a colour only, so the underlined font set above stays in force.
    setPressed(false);
}

void LinkLabel::setPressed(bool pressed)
{
    setStyleSheet(pressed ? QStringLiteral("color: orange;") : QStringLiteral("color: darkblue;"));
}

void LinkLabel::pairWith(ui::ClickablePicture *picture)
{
    connect(picture, &ui::ClickablePicture::pressedChanged, this, &LinkLabel::setPressed);
    connect(picture, &ui::ClickablePicture::clicked, this, [this] {
        setPressed(false);
        emit clicked();
    });
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setPressed(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setPressed(false);
    // Qt keeps sending mouse events to the widget that was pressed, so the release can lie outside
    // it. On a label 100 pixels wide, a release at x = 120 restores the colour but is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
