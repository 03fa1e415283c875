#pragma once

#include "records/boxkind.h"

#include <QString>

// What a rule tells a screen when it stops the user: the box and its text,
// the control that takes the focus afterwards and the section of the screen
// brought forward first. Every check of a screen answers with one, so the
// screens show them all in one way (ui::show(const Verdict &...)).
struct Verdict {
    ui::BoxKind kind = ui::BoxKind::Warning;
    QString message;
    // The objectName of the control that takes the focus ("txtCognome");
    // empty when the focus stays where it is.
    QString focus;
    // The name of the section brought forward before the focus moves
    // ("Costi"); empty when none is.
    QString section;

    bool operator==(const Verdict &) const = default;
};

// The empty line between two paragraphs of a message, in the two forms the
// program's messages use.
namespace ParagraphBreak {
inline const QString CrLf = QStringLiteral("\r\n\r\n");
inline const QString LfCr = QStringLiteral("\n\r\n\r");
} // namespace ParagraphBreak
