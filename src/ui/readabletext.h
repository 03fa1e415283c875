#pragma once

#include <QAccessible>
#include <QString>

// What a screen reader asks of a single-line text: the character, word,
// sentence, line or paragraph at, before or after an offset. Qt 6.4's own
// answer loops for ever on a word or a sentence asked at the end of the text
// (where the caret stands after End or Ctrl+Right), which freezes the whole
// program; these answer every boundary at every offset from 0 to the length.
namespace ui {

struct TextSegment
{
    QString text;
    int start = 0;
    int end = 0;
    bool operator==(const TextSegment &other) const = default;
};

// `offset` -1 stands for the end of the text. A single line has one line,
// one paragraph and, for a reader, one sentence; at the end of the text the
// character is empty and the word is the last one.
TextSegment segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TextSegment segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TextSegment segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

// Gives every line edit of the program (the text part of combos and spin
// boxes too) an interface that answers with the functions above, and is
// Qt's own in everything else. Installed once, at start-up.
void answerTextQuestionsRight();

} // namespace ui
