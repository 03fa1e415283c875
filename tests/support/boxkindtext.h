#pragma once

// Box kinds in test data and in failure reports: a box of the wrong kind
// reports "Warning" against "Information", not two numbers.
#include "records/boxkind.h"

#include <QMetaType>
#include <QtTest>

Q_DECLARE_METATYPE(ui::BoxKind)

namespace QTest {

template <>
inline char *toString(const ui::BoxKind &kind)
{
    switch (kind) {
    case ui::BoxKind::Plain: return qstrdup("Plain");
    case ui::BoxKind::Warning: return qstrdup("Warning");
    case ui::BoxKind::Information: return qstrdup("Information");
    case ui::BoxKind::Error: return qstrdup("Error");
    }
    return qstrdup("BoxKind(?)");
}

} // namespace QTest
