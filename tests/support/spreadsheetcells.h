#pragma once

// The cells of an exported spreadsheet document as the writer puts them,
// for comparing written files byte for byte.
#include <QByteArray>

inline QByteArray headerCell(const QByteArray &title, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">"
        + title + "</td>";
}

inline QByteArray cell(const QByteArray &text)
{
    return "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + text + "</td>";
}
