/*
 * Describes the icon once, as a list of filled shapes on a 256-unit square, and derives every
 * output from that list. drawShapes builds it on first use; paintProgramIcon scales it onto a
 * painter, and both the icon engine and programIconImage go through that function. programIconSvg
 * walks the same list and writes it as text, so a changed shape shows in pixels and SVG alike.
 * List order is painting order, so later shapes cover earlier ones.
 */
#include "art/programicon.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <array>

namespace {

const QColor skyTop(0x86, 0xAE, 0xCE);
const QColor skyHorizon(0x5D, 0x85, 0xA6);
const QColor groundHorizon(0x33, 0x5C, 0x82);
const QColor groundFoot(0x1E, 0x3D, 0x5E);
const QColor sleeperColour(0xB9, 0xD0, 0xE4);
const QColor railColour(Qt::white);
const QColor flagLight(0xF7, 0xA7, 0x3B);
const QColor flagDark(0xE0, 0x6A, 0x1B);

// The track runs from the foot of the tile to the horizon, narrowing as it goes.
constexpr qreal trackFoot = 222;
constexpr qreal horizon = 104;
constexpr qreal leftFoot = 70, rightFoot = 186;      // rail centres at the foot
constexpr qreal leftFar = 121.5, rightFar = 134.5;   // and at the horizon
constexpr qreal railFootWidth = 20, railFarWidth = 5;

// Interpolates x linearly between its value at the foot (y 222, t = 0) and at the horizon (y 104,
// t = 1). Halfway, at y 163, the left rail's centre is at 95.75.
qreal along(qreal foot, qreal far, qreal y)
{
    const qreal t = (trackFoot - y) / (trackFoot - horizon);
    return foot + (far - foot) * t;
}

// Corners must follow the outline in order; closeSubpath supplies the edge from the last back to
// the first.
QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

// The end points are in grid units, not relative to the shape, so top and bottom should match the
// area the shape covers.
QBrush verticalGradient(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return QBrush(gradient);
}

// Foot and far are centre lines: the left rail spans x 60 to 80 at the foot and 119 to 124 at the
// horizon.
QPainterPath rail(qreal foot, qreal far)
{
    return polygon({{foot - railFootWidth / 2, trackFoot}, {foot + railFootWidth / 2, trackFoot},
                    {far + railFarWidth / 2, horizon}, {far - railFarWidth / 2, horizon}});
}

// A sleeper across both rails at height y, as thick as perspective allows.
QPainterPath sleeper(qreal y, qreal thickness)
{
    // The overhang shrinks with the thickness, so far sleepers stick out less: 9.9 units from the
    // rail centre for thickness 11, 3.6 for 4. Each edge asks along() for its own y, which makes
    // the ends slope with the rails.
    const qreal overhang = thickness * 0.9;
    const qreal top = y - thickness / 2, bottom = y + thickness / 2;
    return polygon({{along(leftFoot, leftFar, bottom) - overhang, bottom},
                    {along(rightFoot, rightFar, bottom) + overhang, bottom},
                    {along(rightFoot, rightFar, top) + overhang, top},
                    {along(leftFoot, leftFar, top) - overhang, top}});
}

QList<IconShape> drawShapes()
{
    QList<IconShape> shapes;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    shapes.append({tile, verticalGradient(12, horizon, skyTop, skyHorizon)});
    QPainterPath below;
    below.addRect(QRectF(0, horizon, programIconGrid, programIconGrid - horizon));
    // The ground is the tile cut off at the horizon, so it keeps the tile's rounded lower corners.
    // It covers the part of the tile where the sky gradient has already ended.
    shapes.append({tile.intersected(below), verticalGradient(horizon, 244, groundHorizon, groundFoot)});

    struct Sleeper { qreal y, thickness; };
    // From near to far, both the spacing (29, 24, 20, 16) and the thickness decrease. They are
    // appended before the rails, which therefore lie on top.
    constexpr std::array<Sleeper, 5> sleepers{{{207, 11}, {178, 9}, {154, 7}, {134, 5.5}, {118, 4}}};
    for (const Sleeper &s : sleepers)
        shapes.append({sleeper(s.y, s.thickness), QBrush(sleeperColour)});

    shapes.append({rail(leftFoot, leftFar), QBrush(railColour)});
    shapes.append({rail(rightFoot, rightFar), QBrush(railColour)});

    // The pole stands midway between the rails, at x 128. It reaches 2 units below the horizon, so
    // no gap shows at its base, and the flag starts at its right edge, 130.5.
    const qreal poleX = (leftFar + rightFar) / 2;
    QPainterPath pole;
    pole.addRect(QRectF(poleX - 2.5, 44, 5, horizon - 44 + 2));
    shapes.append({pole, QBrush(railColour)});
    shapes.append({polygon({{poleX + 2.5, 44}, {poleX + 58, 61}, {poleX + 2.5, 78}}),
                   verticalGradient(44, 78, flagLight, flagDark)});
    return shapes;
}

QString number(qreal value)
{
    // QString::number ignores the locale, so the decimal separator is a dot, as SVG requires.
    return QString::number(value, 'g', 6);
}

QString colourText(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

QString pathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + QLatin1Char(' ') + number(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // A further move starts a new subpath, so the previous one is closed first; the last
            // is closed by the return statement.
            if (i > 0)
                parts << QStringLiteral("Z");
            parts << QStringLiteral("M ") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L ") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C ") + point;
            break;
        // Qt stores a cubic curve as one CurveToElement and two of these, while SVG wants one C
        // followed by three points. Hence no letter here.
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" Z");
}

} // namespace

const QList<IconShape> &programIconShapes()
{
    static const QList<IconShape> shapes = drawShapes();
    return shapes;
}

void paintProgramIcon(QPainter &painter, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Scaling is set after translating, so it applies to the grid point first: for a 64-unit
    // target at (10, 10), point (128, 104) becomes (32, 26) and lands on (42, 36). A target that
    // is not square would stretch the icon.
    painter.scale(target.width() / programIconGrid, target.height() / programIconGrid);
    painter.setPen(Qt::NoPen);
    for (const IconShape &shape : programIconShapes())
        painter.fillPath(shape.path, shape.brush);
    painter.restore();
}

namespace {

class ProgramIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Fits the largest centred square: a 40 by 24 rectangle gives side 24, shifted 8 to the
        // right. Mode and state are ignored, so a disabled icon looks the same.
        const int side = qMin(rect.width(), rect.height());
        paintProgramIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                          rect.y() + (rect.height() - side) / 2.0, side, side));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        // Keyed by the shorter side, so 32x32 and 48x32 share one pixmap. The lookup inserts a
        // null pixmap for a new side, which marks it as not yet drawn.
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(programIconImage(side));
        return drawn;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            sizes << QSize(side, side);
        return sizes;
    }
    // The copy takes the pixmaps drawn so far along; Qt shares their data, so this is cheap.
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("tramavia-program-icon"); }

private:
    QHash<int, QPixmap> m_drawn;
};

} // namespace

QIcon programIcon()
{
    // QIcon takes ownership of the engine.
    return QIcon(new ProgramIconEngine);
}

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the shapes leave the corners outside the tile
    // untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintProgramIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QByteArray programIconSvg()
{
    QString definitions;
    QString body;
    int gradients = 0;
    for (const IconShape &shape : programIconShapes()) {
        QString fill;
        if (const QGradient *gradient = shape.brush.gradient()) {
            // The cast relies on verticalGradient making every gradient brush in drawShapes;
            // another kind of gradient would need its own branch.
            const auto *linear = static_cast<const QLinearGradient *>(gradient);
            // Ids count gradients, not shapes: sky, ground and flag become fill0, fill1 and fill2.
            // With userSpaceOnUse their coordinates stay in the grid units used by the paths.
            const QString id = QStringLiteral("fill%1").arg(gradients++);
            definitions += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                          "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                               .arg(id, number(linear->start().x()), number(linear->start().y()),
                                    number(linear->finalStop().x()), number(linear->finalStop().y()));
            for (const QGradientStop &stop : linear->stops())
                definitions += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                                   .arg(number(stop.first), colourText(stop.second));
            definitions += QStringLiteral("    </linearGradient>\n");
            fill = QStringLiteral("url(#%1)").arg(id);
        } else {
            fill = colourText(shape.brush.color());
        }
        body += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(fill, pathData(shape.path));
    }
    const QString size = number(programIconGrid);
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n"
                                 "  <title>Tramavia</title>\n")
                      .arg(size);
    if (!definitions.isEmpty())
        svg += QStringLiteral("  <defs>\n") + definitions + QStringLiteral("  </defs>\n");
    svg += body + QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
