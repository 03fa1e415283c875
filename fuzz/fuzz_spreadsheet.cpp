// The spreadsheet writer: whatever the sheet name, the titles and the cells
// hold, the document is one table of well-formed rows, a header row and one
// row per card, each with one cell per column, and every cell reads back as
// its text (trimmed, through the code page): no text can add markup or break
// the table. A device that refuses a write makes the writer answer false.
#include "fuzzsupport.h"

#include "lists/spreadsheet.h"
#include "records/cp1252.h"
#include "records/texthelpers.h"

#include <QBuffer>

namespace {

// Reads the document as a spreadsheet program would, stopping at the first
// thing out of place.
class DocumentReader
{
public:
    explicit DocumentReader(const QByteArray &document) : m_text(fromCp1252(document)) {}

    QString sheetName()
    {
        const qsizetype start = m_text.indexOf(QStringLiteral("<x:Name>"));
        const qsizetype end = m_text.indexOf(QStringLiteral("</x:Name>"));
        expect(start >= 0 && end > start, "sheet name");
        return text(m_text.mid(start + 8, end - start - 8));
    }

    // The rows of the table, each a list of cell texts.
    QList<QStringList> rows()
    {
        const QString tableStart = QStringLiteral("<table x:str>");
        const QString tableEnd = QStringLiteral("</table></body></html>");
        m_pos = m_text.indexOf(tableStart);
        expect(m_pos >= 0 && m_text.indexOf(tableStart, m_pos + 1) < 0, "one table");
        m_pos += tableStart.size();
        QList<QStringList> rows;
        while (take(QStringLiteral("<tr>"))) {
            QStringList cells;
            while (takeCellStart())
                cells.append(cellText());
            expect(take(QStringLiteral("</tr>")), "row end");
            rows.append(cells);
        }
        expect(take(tableEnd) && m_pos == m_text.size(), "document end");
        return rows;
    }

private:
    void expect(bool condition, const char *what) const
    {
        if (!condition)
            fuzz::fail(__FILE__, __LINE__, what,
                       QStringLiteral("at %1: %2")
                           .arg(m_pos)
                           .arg(fuzz::printable(m_text.mid(m_pos, 80))));
    }

    bool take(const QString &literal)
    {
        if (!QStringView(m_text).mid(m_pos).startsWith(literal))
            return false;
        m_pos += literal.size();
        return true;
    }

    // "<td", attributes (a name, or a name and a value in double quotes), ">".
    bool takeCellStart()
    {
        if (!take(QStringLiteral("<td")))
            return false;
        while (m_pos < m_text.size() && m_text[m_pos] == u' ') {
            ++m_pos;
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'-'
                                             || m_text[m_pos] == u':'))
                ++m_pos;
            if (take(QStringLiteral("=\""))) {
                const qsizetype close = m_text.indexOf(u'"', m_pos);
                expect(close >= 0 && !m_text.mid(m_pos, close - m_pos).contains(u'<'), "attribute");
                m_pos = close + 1;
            } else if (take(QStringLiteral("="))) {
                while (m_pos < m_text.size() && m_text[m_pos].isLetterOrNumber())
                    ++m_pos;
            }
        }
        expect(take(QStringLiteral(">")), "cell start");
        return true;
    }

    QString cellText()
    {
        const qsizetype end = m_text.indexOf(QStringLiteral("</td>"), m_pos);
        expect(end >= 0, "cell end");
        const QString raw = m_text.mid(m_pos, end - m_pos);
        m_pos = end + 5;
        return text(raw);
    }

    // Character data: no markup, every "&" starting a reference.
    QString text(const QString &raw) const
    {
        FUZZ_CHECK(!raw.contains(u'<') && !raw.contains(u'>'), fuzz::printable(raw));
        QString plain;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != u'&') {
                plain += raw[i];
                continue;
            }
            const qsizetype semicolon = raw.indexOf(u';', i);
            FUZZ_CHECK(semicolon > i, fuzz::printable(raw));
            const QString name = raw.mid(i + 1, semicolon - i - 1);
            if (name == QStringLiteral("amp"))
                plain += u'&';
            else if (name == QStringLiteral("lt"))
                plain += u'<';
            else if (name == QStringLiteral("gt"))
                plain += u'>';
            else if (name == QStringLiteral("quot"))
                plain += u'"';
            else
                FUZZ_CHECK(false, QStringLiteral("unknown reference in ") + fuzz::printable(raw));
            i = semicolon;
        }
        return plain;
    }

    QString m_text;
    qsizetype m_pos = 0;
};

// A device that takes a fixed number of bytes and refuses the rest.
class ShortDevice : public QIODevice
{
public:
    explicit ShortDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        const qint64 taken = std::min(length, m_room);
        m_room -= taken;
        return taken == 0 && length > 0 ? -1 : taken;
    }

private:
    qint64 m_room;
};

// The first line of texts holds the sheet name and the column titles, each
// further line the cells of one row; lines end at 0x1E, texts at 0x1F.
ExportTable tableOf(const QByteArray &input)
{
    const QList<QByteArray> lines = input.split('\x1e');
    const QList<QByteArray> head = lines.first().split('\x1f');
    ExportTable table;
    table.fileName = QStringLiteral("Prova.xls");
    table.sheetName = fuzz::typedText(head.first());
    for (qsizetype c = 1; c < head.size(); ++c)
        table.columns.append({fuzz::typedText(head[c]), int(head[c].size() * 7 + 20)});
    table.rowCount = lines.size() - 1;
    table.row = [lines](qsizetype r) {
        QStringList cells;
        for (const QByteArray &cell : lines[r + 1].split('\x1f'))
            cells.append(fuzz::typedText(cell));
        return cells;
    };
    return table;
}

// A cell as a reader finds it: trimmed; inside, each line break (CR LF, CR or
// LF) a CR LF, a tab a blank, every other control character left out; through
// the code page.
QString shownCell(const QString &cell)
{
    const QString trimmed = Trim(cell);
    QString kept;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t code = trimmed[i].unicode();
        if (code == u'\r' || code == u'\n') {
            if (code == u'\r' && i + 1 < trimmed.size() && trimmed[i + 1] == u'\n')
                ++i;
            kept += QStringLiteral("\r\n");
        } else if (code == u'\t') {
            kept += u' ';
        } else if (code >= 0x20 && (code < 0x7f || code > 0x9f)) {
            kept += trimmed[i];
        }
    }
    return fuzz::throughCodePage(kept);
}

} // namespace

FUZZ_TARGET(input)
{
    const ExportTable table = tableOf(input);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(writeSpreadsheet(buffer, table), QStringLiteral("write to memory"));
    const QByteArray document = buffer.data();

    DocumentReader reader(document);
    FUZZ_CHECK(reader.sheetName() == fuzz::throughCodePage(table.sheetName), table.sheetName);
    const QList<QStringList> rows = reader.rows();
    FUZZ_CHECK(rows.size() == table.rowCount + 1, QString::number(rows.size()));
    FUZZ_CHECK(rows[0].size() == table.columns.size(), QString::number(rows[0].size()));
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const QString title = table.columns[c].title;
        FUZZ_CHECK(rows[0].value(c) == fuzz::throughCodePage(title),
                   QStringLiteral("%1 read as %2")
                       .arg(fuzz::printable(title), fuzz::printable(rows[0].value(c))));
    }
    for (qsizetype r = 0; r < table.rowCount; ++r) {
        const QStringList cells = table.row(r);
        const QStringList read = rows[r + 1];
        FUZZ_CHECK(read.size() == table.columns.size(), QStringLiteral("row ") + QString::number(r));
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            // A text longer than one row's cells is dropped, a missing one is empty.
            const QString expected = shownCell(cells.value(c));
            FUZZ_CHECK(read[c] == expected, fuzz::printable(cells.value(c)) + QStringLiteral(" read as ")
                                                + fuzz::printable(read[c]));
        }
    }

    // A device that fills up part-way: the writer says so.
    if (!document.isEmpty()) {
        ShortDevice device(input.size() % document.size());
        FUZZ_CHECK(!writeSpreadsheet(device, table), QStringLiteral("short device"));
    }
}
