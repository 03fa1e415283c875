#pragma once

// The font families the program names, for what it shows, prints and writes.
// The system's font configuration finds the closest installed face for each.
// QtCore only, so that the rules that write documents (the RTF sheet's font
// table) name their fonts from here as the screens do.
#include <QString>

namespace look::family {

inline constexpr QLatin1StringView Verdana("Verdana");
inline constexpr QLatin1StringView CourierNew("Courier New");
inline constexpr QLatin1StringView Tahoma("Tahoma");
inline constexpr QLatin1StringView Arial("Arial");
// The free faces the printed guide names after Verdana and Arial, so that a
// PDF made where neither is installed keeps their widths.
inline constexpr QLatin1StringView DejaVuSans("DejaVu Sans");
inline constexpr QLatin1StringView LiberationSans("Liberation Sans");

} // namespace look::family
