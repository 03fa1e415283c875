#include "ui/readabletext.h"

#include "ui/qtowninterface.h"

#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>

#include <utility>

namespace ui {

namespace {

bool isWholeLine(QAccessible::TextBoundaryType boundary)
{
    return boundary == QAccessible::SentenceBoundary || boundary == QAccessible::LineBoundary
        || boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary;
}

// The items (graphemes, or words and the runs of spaces between them) of the
// text, as the offsets where each begins, closed by the length.
QList<int> itemStarts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                                     : QTextBoundaryFinder::Word,
                               text);
    QList<int> starts{0};
    // A finder always stops at the end of its text; the bound guards against one that would not.
    for (int position = finder.toNextBoundary(); position > 0 && starts.size() <= text.size();
         position = finder.toNextBoundary())
        starts << position;
    if (starts.constLast() != text.size())
        starts << int(text.size());
    return starts;
}

TextSegment piece(const QString &text, int start, int end)
{
    return {text.mid(start, end - start), start, end};
}

} // namespace

TextSegment segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {QString(), -1, -1};
    if (isWholeLine(boundary))
        return piece(text, 0, length);
    if (length == 0 || (offset == length && boundary == QAccessible::CharBoundary))
        return {QString(), length, length};
    const QList<int> starts = itemStarts(text, boundary);
    // The item holding the offset; at the end of the text, the last one.
    for (int i = int(starts.size()) - 2; i >= 0; --i) {
        if (starts[i] <= offset)
            return piece(text, starts[i], starts[i + 1]);
    }
    return piece(text, 0, length);
}

TextSegment segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const TextSegment at = segmentAt(text, offset, boundary);
    if (at.start <= 0)
        return {QString(), at.start < 0 ? -1 : 0, at.start < 0 ? -1 : 0};
    return segmentAt(text, at.start - 1, boundary);
}

TextSegment segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    const TextSegment at = segmentAt(text, offset, boundary);
    if (at.start < 0)
        return at;
    if (at.end >= length)
        return {QString(), length, length};
    return segmentAt(text, at.end, boundary);
}

namespace {

// Qt's own interface for a line edit, with the text questions answered by the
// functions above while the field shows what it holds (Qt's own answer,
// nothing, stays for a password).
class ReadableLineEdit : public QtOwnInterface, public QAccessibleTextInterface
{
public:
    ReadableLineEdit(QLineEdit *edit, QAccessibleInterface *qtOwn)
        : QtOwnInterface(qtOwn)
        , m_edit(edit)
    {
    }

    bool isValid() const override { return QtOwnInterface::isValid() && m_edit; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && qtText())
            return static_cast<QAccessibleTextInterface *>(this);
        return QtOwnInterface::interface_cast(type);
    }

    // QAccessibleTextInterface: Qt's own but for the segments.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        qtText()->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return qtText()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { qtText()->addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { qtText()->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        qtText()->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return qtText()->cursorPosition(); }
    void setCursorPosition(int position) override { qtText()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return qtText()->text(startOffset, endOffset); }
    int characterCount() const override { return qtText()->characterCount(); }
    QRect characterRect(int offset) const override { return qtText()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return qtText()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { qtText()->scrollToSubstring(startIndex, endIndex); }
    // A line edit has no text attributes: one run, the whole text. Qt's own
    // answer is an empty run at the offset, and a reader that splits the line
    // by its runs (Orca does, by language) drops the last character, "Ner"
    // for "Neri".
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = qtText()->characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = length;
        return QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(segmentBefore, offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(segmentAfter, offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(segmentAt, offset, boundary, startOffset, endOffset);
    }

private:
    using Finder = TextSegment (*)(const QString &, int, QAccessible::TextBoundaryType);

    QAccessibleTextInterface *qtText() const { return qtOwn()->textInterface(); }

    QString answer(Finder find, int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                   int *endOffset) const
    {
        if (!m_edit || m_edit->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        if (offset == -2)
            offset = m_edit->cursorPosition();
        const TextSegment segment = find(m_edit->text(), offset, boundary);
        *startOffset = segment.start;
        *endOffset = segment.end;
        return segment.text;
    }

    QPointer<QLineEdit> m_edit;
};

// Qt's own interface comes from the factories before this one, asked with
// this one set aside; Qt keeps it in its cache, and ours deletes it in turn.
QAccessibleInterface *readableLineEdit(const QString &, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return nullptr;
    QAccessible::removeFactory(readableLineEdit);
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(edit);
    QAccessible::installFactory(readableLineEdit);
    return qtOwn ? new ReadableLineEdit(edit, qtOwn) : nullptr;
}

} // namespace

void answerTextQuestionsRight()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(readableLineEdit);
}

} // namespace ui
