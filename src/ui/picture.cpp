/*
 * Draws pictures in code and makes a label act as a button for mouse and screen reader alike. A
 * left-button release inside the picture emits the click, and the accessible press action reaches
 * the same signal through click(), without the pressed-state reports. The drawing functions keep
 * no state: each paints a transparent pixmap of its own and returns the result.
 */
#include "ui/picture.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(ClickablePicture *picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<ClickablePicture *>(widget())->click();
    }
};

QAccessibleInterface *pictureButtonAccessible(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<ClickablePicture *>(object))
        return new PictureButtonAccessible(picture);
    // Null tells Qt that this factory does not handle the object.
    return nullptr;
}

} // namespace

ClickablePicture::ClickablePicture(const QString &objectName, QWidget *parent)
    : QLabel(parent)
{
    // The static initialiser runs once, with the first picture, so later ones do not install the
    // factory again.
    static const bool accessible = (QAccessible::installFactory(pictureButtonAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressedChanged(true);
    QLabel::mousePressEvent(event);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Reported even when the pointer has left the picture, so a pressed look can be undone;
        // only a release inside counts as a click.
        emit pressedChanged(false);
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickablePicture::click()
{
    emit clicked();
}

QPixmap tilePicture(const QSize &size, const QColor &colour, const QString &caption)
{
    QPixmap picture(size);
    // A new pixmap holds undefined pixels; clearing it keeps the corners outside the rounded tile
    // see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(1, colour.darker(115));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 14, 14);
    painter.fillPath(path, fill);
    painter.setPen(Qt::white);
    // Height 180 gives 20 points; height 45 would give 5, so the floor of 8 applies.
    QFont font(QStringLiteral("Verdana"), qMax(8, size.height() / 9), QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8),
                     Qt::AlignCenter | Qt::TextWordWrap, caption);
    return picture;
}

QPixmap badgePicture(int diameter, const QColor &colour, const QString &symbol)
{
    QPixmap picture(diameter, diameter);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, diameter - 2, diameter - 2);
    painter.setPen(Qt::white);
    // Diameter 30 gives 10 points; 12 would give 4, so the floor of 6 applies.
    painter.setFont(QFont(QStringLiteral("Verdana"), qMax(6, diameter / 3), QFont::Bold));
    painter.drawText(QRect(0, 0, diameter, diameter), Qt::AlignCenter, symbol);
    return picture;
}

QIcon paperClipPicture()
{
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x50, 0x90), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Both loops use half their width as radius (11 and 5.5, 5 and 2.5), which makes their ends
    // half circles.
    painter.drawRoundedRect(QRectF(8, 2, 11, 24), 5.5, 5.5);
    painter.drawRoundedRect(QRectF(11, 6, 5, 15), 2.5, 2.5);
    return QIcon(picture);
}

} // namespace ui
