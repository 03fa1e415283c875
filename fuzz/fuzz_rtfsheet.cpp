// The RTF sheet of a project card: whatever the card holds, the document is
// one balanced group that starts as RTF does, and a reader finds in it the
// title, the rule and one paragraph per row, each the row's label followed by
// the card's value (trimmed, through the code page, its line breaks kept as
// breaks inside the paragraph): no value can end a paragraph, open or close a
// group or add a control word of its own.
#include "fuzzsupport.h"

#include "projects/rtfsheet.h"
#include "records/cp1252.h"
#include "records/texthelpers.h"

#include <algorithm>
#include <cctype>

namespace {

// The paragraphs of an RTF document as a word processor shows them: groups
// of the font and colour tables and "\*" destinations skipped, "\par" ending
// a paragraph, "\line" a line break inside it, "\'xx" a byte, "\\", "\{" and
// "\}" the characters themselves, raw CR and LF ignored.
class RtfReader
{
public:
    explicit RtfReader(const QByteArray &document) : m_doc(document) {}

    QStringList paragraphs()
    {
        expect(m_doc.startsWith("{\\rtf1"), "RTF start");
        QByteArray current;
        QStringList paragraphs;
        int depth = 0;
        int skipBelow = -1; // the depth of a destination being skipped
        while (m_pos < m_doc.size()) {
            const char c = m_doc[m_pos++];
            if (c == '{') {
                ++depth;
                if (skipBelow < 0 && startsDestination())
                    skipBelow = depth;
            } else if (c == '}') {
                if (skipBelow == depth)
                    skipBelow = -1;
                --depth;
                expect(depth >= 0, "group closed twice");
                if (depth == 0)
                    break;
            } else if (c == '\\') {
                const QByteArray word = controlWord();
                if (skipBelow >= 0)
                    continue;
                if (word == "par") {
                    paragraphs.append(fromCp1252(current));
                    current.clear();
                } else if (word == "line") {
                    current += '\n';
                } else if (word.size() == 1 && !std::isalpha(static_cast<unsigned char>(word[0]))) {
                    current += word; // an escaped character or a \'xx byte
                }
            } else if (c != '\r' && c != '\n' && skipBelow < 0) {
                current += c;
            }
        }
        expect(depth == 0 && m_pos == m_doc.size(), "one group that ends the document");
        if (!current.isEmpty())
            paragraphs.append(fromCp1252(current));
        return paragraphs;
    }

private:
    void expect(bool condition, const char *what) const
    {
        if (!condition)
            fuzz::fail(__FILE__, __LINE__, what,
                       QStringLiteral("at %1: %2")
                           .arg(m_pos)
                           .arg(fuzz::printable(m_doc.mid(std::max<qsizetype>(0, m_pos - 40), 80))));
    }

    bool startsDestination() const
    {
        const QByteArray rest = m_doc.mid(m_pos, 10);
        return rest.startsWith("\\fonttbl") || rest.startsWith("\\colortbl") || rest.startsWith("\\*");
    }

    // After a backslash: a control word (letters, an optional number, an
    // optional blank that belongs to it), or one character that stands for
    // itself, or \'xx; nothing for a symbol that shows nothing.
    QByteArray controlWord()
    {
        expect(m_pos < m_doc.size(), "backslash at the end");
        const char first = m_doc[m_pos];
        if (first == '\'') {
            bool ok = false;
            const int byte = m_doc.mid(m_pos + 1, 2).toInt(&ok, 16);
            expect(ok, "\\' without two hex digits");
            m_pos += 3;
            return QByteArray(1, static_cast<char>(byte));
        }
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_pos;
            if (first == '\\' || first == '{' || first == '}')
                return QByteArray(1, first);
            if (first == '~')
                return QByteArray(1, '\xa0');
            if (first == '\r' || first == '\n')
                return QByteArrayLiteral("par");
            expect(QByteArrayView("*-_|:").contains(first), "unknown control symbol");
            return QByteArray();
        }
        const qsizetype start = m_pos;
        while (m_pos < m_doc.size() && std::isalpha(static_cast<unsigned char>(m_doc[m_pos])))
            ++m_pos;
        const QByteArray word = m_doc.mid(start, m_pos - start);
        if (m_pos < m_doc.size() && m_doc[m_pos] == '-')
            ++m_pos;
        while (m_pos < m_doc.size() && std::isdigit(static_cast<unsigned char>(m_doc[m_pos])))
            ++m_pos;
        if (m_pos < m_doc.size() && m_doc[m_pos] == ' ')
            ++m_pos;
        return word;
    }

    const QByteArray m_doc;
    qsizetype m_pos = 0;
};

// A value as a reader finds it: trimmed, its inner control characters left
// out but for line breaks and tabs, a tab a blank, through the code page, its
// line breaks (CR LF, CR or LF) a single break each.
QString shownValue(const QString &value)
{
    QString kept;
    for (const QChar c : Trim(value)) {
        const char16_t code = c.unicode();
        if (code == u'\t')
            kept += u' ';
        else if (code == u'\r' || code == u'\n' || (code >= 0x20 && (code < 0x7f || code > 0x9f)))
            kept += c;
    }
    QString text = fuzz::throughCodePage(kept);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// A raw CR LF in the document and a \line both are a break inside the
// paragraph; compared without them, the reader and the card agree whichever
// the writer uses.
QString withoutBreaks(QString text)
{
    return text.remove(u'\n');
}

struct SheetShape {
    QStringList emptyParagraphs;  // the document of an empty card
    QList<int> fieldOfParagraph;   // the field shown in each paragraph, or −1
};

// Learns from the writer which paragraph shows which field: each field gets
// a marker text, and the paragraph that ends with it shows that field.
const SheetShape &sheetShape()
{
    static const SheetShape shape = [] {
        SheetShape s;
        s.emptyParagraphs = RtfReader(buildProjectRtf(ProjectRecord())).paragraphs();
        ProjectRecord marked;
        for (int id = 0; id < ProjectRecord::FieldCount; ++id)
            marked.setValue(ProjectField::Id(id), QStringLiteral("#%1#").arg(id));
        const QStringList paragraphs = RtfReader(buildProjectRtf(marked)).paragraphs();
        FUZZ_CHECK(paragraphs.size() == s.emptyParagraphs.size(), QStringLiteral("marked card"));
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            int field = -1;
            for (int id = 0; id < ProjectRecord::FieldCount; ++id)
                if (paragraphs[p] == s.emptyParagraphs[p] + QStringLiteral("#%1#").arg(id))
                    field = id;
            s.fieldOfParagraph.append(field);
        }
        FUZZ_CHECK(s.fieldOfParagraph.count(-1) < s.fieldOfParagraph.size(), QStringLiteral("no row"));
        return s;
    }();
    return shape;
}

void checkSheet(const ProjectRecord &card)
{
    const QByteArray document = buildProjectRtf(card);
    const QStringList paragraphs = RtfReader(document).paragraphs();
    const SheetShape &shape = sheetShape();
    FUZZ_CHECK(paragraphs.size() == shape.emptyParagraphs.size(),
               QString::number(paragraphs.size()) + QStringLiteral(" paragraphs"));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const int field = shape.fieldOfParagraph[p];
        const QString value = field < 0 ? QString() : card.value(ProjectField::Id(field));
        const QString expected = shape.emptyParagraphs[p] + shownValue(value);
        FUZZ_CHECK(withoutBreaks(paragraphs[p]) == withoutBreaks(expected),
                   QStringLiteral("%1 shown as %2")
                       .arg(fuzz::printable(value), fuzz::printable(paragraphs[p])));
    }
}

void checkValue(const QString &text)
{
    // A value alone, wrapped in a group, reads back as itself.
    const QByteArray document = "{\\rtf1 " + rtfValue(text) + "}";
    const QStringList read = RtfReader(document).paragraphs();
    const QString shown = read.isEmpty() ? QString() : read.first();
    FUZZ_CHECK(read.size() <= 1 && withoutBreaks(shown) == withoutBreaks(shownValue(text)),
               fuzz::printable(text) + QStringLiteral(" read as ") + fuzz::printable(shown));
}

} // namespace

// The texts of the card's fields in file order, separated by 0x1F bytes.
FUZZ_TARGET(input)
{
    const QList<QByteArray> texts = input.split('\x1f');
    ProjectRecord card;
    for (int id = 0; id < ProjectRecord::FieldCount && id < texts.size(); ++id)
        card.setValue(ProjectField::Id(id), fuzz::typedText(texts[id]));
    checkSheet(card);
    checkValue(fuzz::typedText(input));
}
