/*
 * Builds the fonts and style sheet strings of the screens from the shared family names and
 * colours. The point-sized fonts all come from one helper; each call returns a new value.
 */
#include "art/look.h"

namespace look {

namespace {

QFont fontOf(QLatin1StringView family, int points, bool bold)
{
    QFont font(family, points);
    if (bold)
        font.setBold(true);
    return font;
}

} // namespace

QFont verdana(int points, bool bold)
{
    return fontOf(family::Verdana, points, bold);
}

QFont verdanaPixels(int pixels, bool bold)
{
    // The QFont constructor takes its size in points, so only the family goes in here;
    // setPixelSize then replaces the default point size.
    QFont font{QString(family::Verdana)};
    font.setPixelSize(pixels);
    if (bold)
        font.setBold(true);
    return font;
}

QFont courierNew(int points, bool bold)
{
    return fontOf(family::CourierNew, points, bold);
}

QFont tahoma(int points)
{
    return fontOf(family::Tahoma, points, false);
}

QFont arial(int points, bool bold)
{
    return fontOf(family::Arial, points, bold);
}

QString textColourStyle(const QColor &colour)
{
    return QStringLiteral("color: %1;").arg(colour.name());
}

QString whitePanelStyle(const QString &panelName, int cornerRadius)
{
    // The # selector ties the rule to the object name, so frames with other names keep their look.
    return QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: %3px; }")
        .arg(panelName, PanelBorder.name())
        .arg(cornerRadius);
}

} // namespace look
