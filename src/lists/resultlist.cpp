/*
 * Decides which cards meet a search, feeds the sorted lines to a list view and finds the next line
 * holding a text. The model keeps its lines in ResultLines and wraps each change in the begin and
 * end calls that Qt views rely on. The find functions keep no state: the caller passes the
 * selected row and last key in and stores those of the outcome for the next call.
 */
#include "lists/resultlist.h"

#include "records/texthelpers.h"

#include <algorithm>

QString FitColumn(const QString &text, int width)
{
    // Needed because QString::left answers the whole text for a negative width.
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

bool stillGivesLine(const QString &lineNow, const QString &listedLine)
{
    return Trim(lineNow) == Trim(listedLine);
}

int countCriteria(const QStringList &entries)
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [](const QString &entry) { return !Trim(entry).isEmpty(); }));
}

// Entries beyond the end of fields score nothing, though countCriteria still counts them: three
// real entries against two fields reach 2 at most, so meetsCriteria refuses the card.
int criteriaScore(const QStringList &entries, const QStringList &fields)
{
    int score = 0;
    for (qsizetype i = 0; i < entries.size() && i < fields.size(); ++i) {
        // A blank entry is no criterion; a real one counts as typed, blanks
        // included, against the field.
        if (Trim(entries[i]).isEmpty())
            continue;
        if (lowerCaseAscii(fields[i]).contains(lowerCaseAscii(entries[i])))
            ++score;
    }
    return score;
}

// With no real entry both sides are 0, so every card meets the criteria.
bool meetsCriteria(const QStringList &entries, const QStringList &fields)
{
    return criteriaScore(entries, fields) >= countCriteria(entries);
}

StoredCriteria::StoredCriteria(const QStringList &entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A blank entry is no criterion; a real one counts as typed.
        if (Trim(entries[i]).isEmpty())
            continue;
        // The two vectors grow together, one needle for each place: entries "", "AB", " " leave
        // the single place 1. When both stay empty, metBy accepts every card.
        m_places.push_back(int(i));
        m_needles.emplace_back(entries[i]);
    }
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a line, and lines have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return lineAt(index.row());
    case RecordIndexRole:
        return recordIndexAt(index.row());
    default:
        return {};
    }
}

void ResultListModel::setLines(ResultLines lines)
{
    beginResetModel();
    lines.sortForList();
    m_lines = std::move(lines);
    endResetModel();
}

void ResultListModel::setLines(const std::vector<ResultLine> &lines)
{
    ResultLines compact;
    for (const ResultLine &line : lines)
        compact.append(line.text, line.recordIndex);
    setLines(std::move(compact));
}

void ResultListModel::addLine(const ResultLine &line)
{
    // The row is sought before the append, while the list is still wholly in order; the new line
    // at the end would break the binary search. Append and move both stay between the begin and
    // end calls, so views never see the line at the wrong row.
    const int row = int(m_lines.upperBound(line.text));
    beginInsertRows(QModelIndex(), row, row);
    m_lines.append(line.text, line.recordIndex);
    m_lines.moveLastTo(row);
    endInsertRows();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QStringList ResultListModel::texts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int row = 0; row < count(); ++row)
        texts.append(lineAt(row));
    return texts;
}

FindOutcome FindNextInList(int count, const std::function<QString(int row)> &lineAt,
                           int selectedRow, const QString &findText, const QString &lastKey)
{
    FindOutcome outcome;
    outcome.lastKey = lastKey;
    outcome.selectedRow = selectedRow;
    // An empty list leaves the key and the selection as they came in.
    if (count <= 0) {
        outcome.listEmpty = true;
        return outcome;
    }
    // A selection outside the list becomes row 0, and stays so even when nothing matches.
    if (selectedRow < 0 || selectedRow >= count)
        outcome.selectedRow = 0;

    const QString key = lowerCaseAscii(findText);
    const auto matches = [&](int row) {
        return !key.isEmpty() && lowerCaseAscii(lineAt(row)).contains(key);
    };

    // Compared in lower case, the form outcome.lastKey is given below, so retyping the text in
    // other case goes on with the same search.
    const bool newKey = key != lastKey;
    const int start = newKey ? 0 : outcome.selectedRow;
    int found = -1;
    // A new key may match the first line itself; a repeated one moves past the selected line
    // first.
    if (newKey && matches(start))
        found = start;
    for (int row = start; found < 0;) {
        // The start row is tried last: with 4 lines and row 2 selected the order is 3, 0, 1, 2. A
        // repeated key whose only match is the selected line thus finds it again.
        row = (row + 1) % count;
        if (matches(row))
            found = row;
        if (row == start)
            break;
    }
    if (found >= 0)
        outcome.selectedRow = found;
    // Kept even without a match.
    outcome.lastKey = key;
    return outcome;
}

FindOutcome FindNextInList(const QStringList &lines, int selectedRow, const QString &findText,
                           const QString &lastKey)
{
    return FindNextInList(int(lines.size()), [&](int row) { return lines[row]; }, selectedRow,
                          findText, lastKey);
}

FindOutcome FindNextInList(const ResultListModel &list, int selectedRow, const QString &findText,
                           const QString &lastKey)
{
    // Each text is made only when the search reaches its row.
    return FindNextInList(list.count(), [&](int row) { return list.lineAt(row); }, selectedRow,
                          findText, lastKey);
}
