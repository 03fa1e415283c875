#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The result lists of the four search and listing screens: the column rule of
// their lines, the order of the list, the search criteria they share and the
// find-next operation over the lines.

// The text followed by `width` blanks, cut to its first `width` characters.
QString FitColumn(const QString &text, int width);

// The order of a result list: character by character, the letters a to z
// taken as A to Z and every other character by its code (no locale rules).
// Negative, zero or positive as a sorts before, with or after b.
int CompareListText(const QString &a, const QString &b);

// The criteria of a search: the number of entries that hold more than blanks.
int CountCriteria(const QStringList &entries);
// How many entries that hold more than blanks occur, exactly as typed, in the
// field of the same place, both with A to Z taken as a to z.
int CriteriaScore(const QStringList &entries, const QStringList &fields);
// A card is found when every entry that holds more than blanks occurs in it.
bool MeetsCriteria(const QStringList &entries, const QStringList &fields);

// One line of a result list and the 0-based index, in its file, of the card
// it was built from: a pick loads exactly that card.
struct ResultLine {
    QString text;
    qint64 recordIndex = -1;
};

// The fields of a record compared with a table of criteria, in the table's
// order; each criterion names its field in `field`.
template <class Criteria, class Record>
QStringList CriteriaFields(const Criteria &criteria, const Record &record)
{
    QStringList fields;
    for (const auto &criterion : criteria)
        fields.append(record.value(criterion.field));
    return fields;
}

// Scans a record file (a TypedRecordFile) and adds to `found` the line of
// every card that `keep` accepts, with the card's index. The file is opened
// and closed here; ArchiveAccessError goes on to the caller, and the lines
// found before the failure stay in `found`.
template <class File, class Keep, class LineOf>
void CollectLines(File &file, const Keep &keep, const LineOf &lineOf,
                  std::vector<ResultLine> &found)
{
    file.Open();
    file.Scan([&](qint64 index, const auto &record) {
        if (keep(record))
            found.push_back({lineOf(record), index});
        return true;
    });
    file.Close();
}

// Whether a card read again still gives the line it was listed with: the
// same text once both are trimmed. A card changed by another instance of the
// program since the list was made does not.
bool StillGivesLine(const QString &lineNow, const QString &listedLine);

// What a pick says when the card of the line changed since the list was made.
inline const QString ArchiveChangedMessage = QStringLiteral(
    "Attenzione: l'archivio \u00e8 stato modificato dopo la compilazione dell'elenco e la scheda "
    "non corrisponde pi\u00f9 alla riga scelta.\r\n\r\n"
    "Chiudere l'elenco e riaprirlo per aggiornarlo.");

// The sorted lines of a result list, behind the list view of a screen. A
// model rather than one widget item per line, so that a hundred thousand lines
// show and scroll at once.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { RecordIndexRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every line; the lines are sorted into the list's order.
    void setLines(std::vector<ResultLine> lines);
    // Adds one line at its place in the order.
    void addLine(const ResultLine &line);
    void clear();

    int count() const { return int(m_lines.size()); }
    QString lineAt(int row) const { return m_lines[size_t(row)].text; }
    qint64 recordIndexAt(int row) const { return m_lines[size_t(row)].recordIndex; }
    // The texts in list order, as the printed list takes them.
    QStringList texts() const;
    // The length of the longest line, in characters.
    int longestLine() const { return m_longest; }

private:
    std::vector<ResultLine> m_lines;
    int m_longest = 0;
};

// What a click on "Trova" leaves behind.
struct FindOutcome {
    bool listEmpty = false; // the screen shows FindOnEmptyListMessage
    int selectedRow = -1;   // the selected line afterwards (-1: none)
    QString lastKey;        // the screen's last search key afterwards
};

inline const QString FindOnEmptyListMessage =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Finds the next line holding the find entry's text. A key equal to the last
// one goes on from the selected line, wrapping from the last line to the
// first; a new key starts again from the first line. When nothing matches the
// selection stays where it was.
FindOutcome FindNextInList(int count, const std::function<QString(int row)> &lineAt,
                           int selectedRow, const QString &findText, const QString &lastKey);
FindOutcome FindNextInList(const QStringList &lines, int selectedRow, const QString &findText,
                           const QString &lastKey);
FindOutcome FindNextInList(const ResultListModel &list, int selectedRow, const QString &findText,
                           const QString &lastKey);
