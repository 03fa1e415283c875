#pragma once

#include "lists/listorder.h"
#include "lists/resultlines.h"
#include "records/recordranges.h"
#include "records/storedtext.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The result lists of the four search and listing screens: the column rule of
// their lines, the search criteria they share, the model that keeps the lines
// in the list's order (lists/listorder.h) and the find-next operation over
// the lines.

// The text followed by `width` blanks, cut to its first `width` characters.
QString FitColumn(const QString &text, int width);

// The criteria of a search: the number of entries that hold more than blanks.
int countCriteria(const QStringList &entries);
// How many entries that hold more than blanks occur, exactly as typed, in the
// field of the same place, both with A to Z taken as a to z.
int criteriaScore(const QStringList &entries, const QStringList &fields);
// A card is found when every entry that holds more than blanks occurs in it.
bool meetsCriteria(const QStringList &entries, const QStringList &fields);

// One criterion a search screen offers: the entry that takes it, its label,
// and the record field it is compared with.
template <class FieldId>
struct SearchCriterion {
    const char *entry;
    const char *label;
    FieldId field;
};

// The criteria of a search, ready to be compared with the stored texts of
// the fields: a card meets them when every entry that holds more than blanks
// occurs, exactly as typed, in the field of the same place, both with A to Z
// taken as a to z (the rule of meetsCriteria).
class StoredCriteria
{
public:
    explicit StoredCriteria(const QStringList &entries);

    // The places of the entries that are criteria.
    const std::vector<int> &places() const { return m_places; }
    // `storedField(place)` answers the stored text of the field compared
    // with the entry at that place.
    template <class StoredField>
    bool metBy(const StoredField &storedField) const
    {
        for (size_t i = 0; i < m_places.size(); ++i) {
            if (!m_needles[i].occursIn(storedField(m_places[i])))
                return false;
        }
        return true;
    }

private:
    std::vector<int> m_places;
    std::vector<FoldedNeedle> m_needles;
};

// Scans a record file, reading only `ranges` of each card, and adds to
// `found` the line `appendLine` makes of every card that `keep` accepts, with
// the card's index; both look at the card's stored bytes, and may be called
// from several threads at once, as the file is read on several threads. The
// file is opened and closed here; ArchiveAccessError goes on to the caller,
// and the lines found before the failure, in file order, stay in `found`.
template <class Keep, class AppendLine>
void collectLines(RecordFile &file, std::vector<ByteRange> ranges, const Keep &keep,
                  const AppendLine &appendLine, ResultLines &found)
{
    file.Open();
    RecordRangeReader reader(file, std::move(ranges));
    const int threads = reader.threadsFor(file.Count());
    // One thread adds to `found` itself; several gather their own lines,
    // which are put in file order afterwards.
    ResultsOfRuns<ResultLines> gathered(threads > 1 ? threads : 0);
    std::vector<StoredLine> lineOf(static_cast<size_t>(threads));
    reader.scanInRuns(
        threads,
        [&](int thread, qint64 run) -> RecordRangeReader::Visit {
            ResultLines &into = threads > 1 ? gathered.startRun(thread, run) : found;
            StoredLine &line = lineOf[size_t(thread)];
            return [&](qint64 index, const RecordBytes &card) {
                if (keep(card)) {
                    line.clear();
                    appendLine(line, card);
                    into.append(line.bytes(), index);
                }
                return true;
            };
        },
        [&](qint64 run) {
            if (threads == 1)
                return;
            const auto part = gathered.of(run);
            found.append(part.results, part.first, part.end);
        });
    file.Close();
}

// One line of a result list and the 0-based index, in its file, of the card
// it was built from: a pick loads exactly that card.
struct ResultLine {
    QString text;
    qint64 recordIndex = -1;
};

// Whether a card read again still gives the line it was listed with: the
// same text once both are trimmed. A card changed by another instance of the
// program since the list was made does not.
bool stillGivesLine(const QString &lineNow, const QString &listedLine);

// What a pick says when the card of the line changed since the list was made.
inline const QString ArchiveChangedMessage = QStringLiteral(
    "Attenzione: l'archivio è stato modificato dopo la compilazione dell'elenco e la scheda "
    "non corrisponde più alla riga scelta.\r\n\r\n"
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
    void setLines(ResultLines lines);
    void setLines(const std::vector<ResultLine> &lines);
    // Adds one line at its place in the order.
    void addLine(const ResultLine &line);
    void clear();

    int count() const { return int(m_lines.size()); }
    QString lineAt(int row) const { return m_lines.text(row); }
    qint64 recordIndexAt(int row) const { return m_lines.recordIndex(row); }
    // The texts in list order, as the printed list takes them.
    QStringList texts() const;
    // The length of the longest line, in characters.
    int longestLine() const { return m_lines.longest(); }

private:
    ResultLines m_lines;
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
