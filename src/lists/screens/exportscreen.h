#pragma once

#include "lists/exportcolumns.h"
#include "lists/spreadsheet.h"
#include "records/recordfile.h"
#include "records/recordranges.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <map>
#include <string_view>
#include <vector>

class ExportGridView;
namespace ui {
class FieldEditing;
class HintBar;
} // namespace ui

namespace SpreadsheetTexts {
inline const QString ExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString OpenQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\n"
    "Si vuole aprire il file di Excel?");
inline const QString ExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
} // namespace SpreadsheetTexts

// The export dialogue: asks whether to export, writes the file, says so and
// offers to open it with the system's default application. A failed write
// shows the failure message and nothing more.
void ExportArchive(const ExportTable &table);

// The rows of an export grid: `colNum` and the exported columns, all text.
// The cards are read from the archive when their rows are drawn or exported,
// a block of rows at a time, so that the grid holds only the rows in view
// and the user's edits, whatever the size of the archive. Cells of the
// editable columns take the user's edits; nothing goes back to the archive.
class ExportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The rows of a grid that shows no card.
    static constexpr int DesignRows = 10;
    // headerData answers the column's name ("colNum", "colIva") for this role.
    static constexpr int ColumnNameRole = Qt::UserRole;

    explicit ExportGridModel(QList<ExportColumn> columns, QObject *parent = nullptr);

    const QList<ExportColumn> &columns() const { return m_columns; }
    // The grid column of a named column, or -1.
    int columnNamed(const QString &name) const;

    // Makes `count` empty rows (no number either).
    void resetRows(qsizetype count);
    // One row for each of the `count` cards of an archive: row r shows the
    // number r + 1 and the cells `reader` reads for card r. A row whose card
    // cannot be read stays empty, number included, and the grid tells so
    // with archiveUnreadable().
    void showArchive(qsizetype count, ExportRowReader reader);
    // The texts of the exported columns of a row, as shown. Throws
    // ArchiveAccessError when the row stands for a card that cannot be read,
    // so that an export never writes blanks in a card's place.
    QStringList exportedRow(qsizetype row) const;
    // Whether a card of the grid could not be read since the grid was filled.
    bool readFailed() const { return m_readFailed; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // A card could not be read while its row was wanted; sent once per fill.
    void archiveUnreadable() const;

public:
    // Rows read at once when a row not in hand is wanted: two or three
    // screens of rows, so that opening the grid reads little more than it
    // shows, while an export reads many cards a call.
    static constexpr qsizetype RowsPerBlock = 64;

private:
    // The exported cells of a row, or nullptr when its card cannot be read.
    const QStringList *cardCells(qsizetype row) const;
    QString cellText(qsizetype row, int column) const;
    // Whether the row stands for a card of the archive (not a design row).
    bool isCardRow(qsizetype row) const { return m_reader && row >= 0 && row < m_rowCount; }

    struct Block {
        qsizetype first = -1;
        std::vector<QStringList> rows;
    };

    QList<ExportColumn> m_columns;
    qsizetype m_rowCount = 0;
    ExportRowReader m_reader;
    // The user's edits: row, then grid column, then text.
    std::map<qsizetype, std::map<int, QString>> m_edits;
    // The two blocks read last.
    mutable Block m_blocks[2];
    mutable int m_older = 0;
    mutable bool m_readFailed = false;
};

// What tells one export screen from the other.
struct ExportScreenSettings {
    QString objectName;
    QString caption;
    QString fileName;
    QString sheetName;
    QString helpTitle;
    QString helpBody;
    QList<ExportColumn> columns;
};

// The export screens of both archives: a grid of the archive's cards filled
// when the screen is shown, the spreadsheet button `cmdEsporta` that writes
// the grid as shown to the spreadsheet file, the help button `cmdGuida`, the
// exit button `cmdEsci` and the hint bar. A per-use screen.
class ExportScreen : public QDialog
{
    Q_OBJECT
public:
    ExportGridModel &grid() { return m_grid; }
    // The export table of the grid as it stands.
    ExportTable exportTable() const;

public slots:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    ExportScreen(ExportScreenSettings settings, QWidget *parent);

    // FormShow: reads the archive into the grid. Throws ArchiveAccessError;
    // the screen then shows the access message and refuses to export the
    // incomplete grid, so that the earlier spreadsheet file is not replaced
    // by a short or empty table.
    virtual void fillGrid() = 0;

    // Shows the cards of the archive in `file` (a path) with records of
    // `recordSize` bytes: an empty archive leaves the design rows; otherwise
    // one row per card in file order, read when shown or exported. A file
    // that cannot be read leaves the design rows and throws
    // ArchiveAccessError; a card that cannot be read later, when its row is
    // drawn or exported, is reported the same way and refuses the export.
    void showArchive(const QString &file, qint64 recordSize, ExportRowReader reader);

    void showEvent(QShowEvent *event) override;

private:
    void buildScreen();
    void finishEditing();
    // The grid is short of cards: the access message, and no export.
    void reportIncompleteGrid();

    ExportScreenSettings m_settings;
    ExportGridModel m_grid;
    ExportGridView *m_grdRecords = nullptr;
    ui::HintBar *m_hintBar = nullptr;
    ui::FieldEditing *m_editing = nullptr;
    bool m_filled = false;
    bool m_complete = true;
};
