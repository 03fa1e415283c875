#pragma once

#include <QBrush>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainterPath>

class QPainter;
class QRectF;

// The program's icon, drawn by the program itself: a track of rails and
// sleepers running to a flag on the horizon, on a blue tile. One description
// serves the window icon, the start screen, the printed guide and the icon
// files a desktop needs (PNG in every size and a scalable SVG).

// One filled shape of the icon, in a square of programIconGrid units.
struct IconShape {
    QPainterPath path;
    QBrush brush; // a colour or a linear gradient
};

inline constexpr qreal programIconGrid = 256;

// The shapes, back to front.
const QList<IconShape> &programIconShapes();

// Draws the icon into the target square.
void paintProgramIcon(QPainter &painter, const QRectF &target);
// The icon as a square picture of that many pixels, transparent around the tile.
QImage programIconImage(int size);
// The icon for windows and the desktop, in the sizes a desktop asks for:
// each size is drawn only when it is first asked for, so that setting the
// icon costs the start-up nothing.
QIcon programIcon();
// The icon as an SVG document.
QByteArray programIconSvg();
