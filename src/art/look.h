#pragma once

// The program's look, in one place: the size its screens are drawn for, its
// fonts, and the colours that come back from screen to screen. QtGui only:
// the help pages and the printed guide take their fonts from here as the
// screens do.
#include "art/fontfamilies.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

namespace look {

// The client area of a maximised window on a 1024 × 768 desktop: the size
// the application screens are drawn for, and the least the start screen and
// the staff card need to show without scrolling.
inline constexpr QSize ScreenSize(1016, 713);
// The panel in the middle of the start screen and of the staff card.
inline constexpr QSize PanelSize(995, 692);

// Fonts of the program's families. Sizes in points follow the screen's font
// resolution; the card screens, drawn to the pixel, give theirs in pixels.
QFont verdana(int points, bool bold = false);
QFont verdanaPixels(int pixels, bool bold = false);
QFont courierNew(int points, bool bold = false);
QFont tahoma(int points);
QFont arial(int points, bool bold = false);

// The caption of a field on the staff card and of a toolbar button.
inline constexpr int CaptionPixels = 11;

// Colours.
// Top of the gradient behind the start screen, the archive and the cost
// summary; the colour of their pictures and of the start screen's subtitle.
inline constexpr QColor SteelBlue(0x5D, 0x85, 0xA6);
// The staff card: top of its gradient, its panel and the bars between rows.
inline constexpr QColor StaffBlue(0x9D, 0xB5, 0xCA);
inline constexpr QColor StaffPanel(0xC8, 0xD6, 0xE3);
inline constexpr QColor RoyalBlue(0x41, 0x69, 0xE1);
// The hint bar of the card screens, and the information pictures.
inline constexpr QColor HintBlue(0x30, 0x30, 0xDD);
// The export screens' hint bar.
inline constexpr QColor SlateBlue(0x6A, 0x5A, 0xCD);
// Titles on white: the start screen's name, the year selection's heading.
inline constexpr QColor TitleBlue(0x2F, 0x5B, 0x82);
// Captions and short texts on the archive screens.
inline constexpr QColor CaptionBlue(0x20, 0x3A, 0x55);
// The border of the white panels.
inline constexpr QColor PanelBorder(0x9D, 0xB4, 0xC8);
// The help pictures.
inline constexpr QColor HelpGreen(0x2E, 0x8B, 0x57);
// The exit and PDF pictures, and texts that ask the user to wait or name
// the scope of a summary.
inline constexpr QColor FireBrick(0xB2, 0x22, 0x22);
// Headings of the help pages and of the printed guide; the hint of a list.
inline constexpr QColor Crimson(0xDC, 0x14, 0x3C);
// The bars of the printed lists, and the printer picture.
inline constexpr QColor SlateGrey(0x70, 0x80, 0x90);

// A style sheet's text colour: "color: #rrggbb;".
QString textColourStyle(const QColor &colour);
// A style sheet for the white panel with rounded corners named `panelName`.
QString whitePanelStyle(const QString &panelName, int cornerRadius);

} // namespace look
