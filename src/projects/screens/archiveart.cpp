/*
 * Paints a 180 by 30 pixel section tab with rounded top corners, in light colours when selected
 * and in blue otherwise.
 */
#include "projects/screens/archiveart.h"

#include "art/look.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap sectionTabPixmap(const QString &caption, bool selected)
{
    const QFont font = look::verdanaPixels(12, selected);
    const int width = 180;
    const int height = 30;

    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // The half-pixel offsets centre the 1-pixel outline on whole pixels, which keeps straight
    // edges sharp under antialiasing. The path is left open at the bottom: filling closes it, but
    // drawing the outline adds no bottom line.
    QPainterPath tab;
    tab.moveTo(0.5, height);
    tab.lineTo(0.5, 8);
    tab.quadTo(0.5, 0.5, 8, 0.5);
    tab.lineTo(width - 8, 0.5);
    tab.quadTo(width - 0.5, 0.5, width - 0.5, 8);
    tab.lineTo(width - 0.5, height);

    QLinearGradient fill(0, 0, 0, height);
    if (selected) {
        fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(1, QColor(0xF4, 0xF7, 0xFB));
    } else {
        fill.setColorAt(0, QColor(0x8F, 0xAE, 0xC8));
        fill.setColorAt(1, look::SteelBlue);
    }
    painter.fillPath(tab, fill);
    painter.setPen(QPen(QColor(0x3A, 0x5A, 0x78), 1));
    painter.drawPath(tab);

    painter.setFont(font);
    painter.setPen(selected ? look::HintBlue : Qt::white);
    // Starting 2 pixels down centres the caption at 16 instead of 15.
    painter.drawText(QRect(0, 2, width, height - 2), Qt::AlignCenter, caption);
    return pixmap;
}
