#pragma once

#include "lists/spreadsheet.h"
#include "records/recordfile.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <string_view>
#include <vector>

class ExportGridView;
namespace ui {
class FieldEditing;
class HintBar;
} // namespace ui

// One exported column of an export grid. Every grid starts with the row
// number `colNum`, which is not exported; these columns follow it.
struct ExportColumn {
    QString name;   // "colIva"
    QString header; // the heading on screen and the column's title in the file
    int gridWidth = 0;
    bool editable = false;
    int exportWidth = 0;
};

// One exported column as a screen's table declares it: the record field that
// fills it, its heading and widths. The column is named "col" + the field's
// name unless the table gives another name.
struct FieldColumn {
    int field;
    const char *header; // also the column's title in the file
    int gridWidth;
    bool editable;
    int exportWidth;
    const char *name = nullptr;
};

// The columns of a table of field columns, named after the record's fields.
template <class Record, std::size_t N>
QList<ExportColumn> exportColumns(const FieldColumn (&table)[N])
{
    QList<ExportColumn> columns;
    for (const FieldColumn &column : table) {
        const std::string_view field = Record::fields()[column.field].name;
        const QString name = column.name
            ? QString::fromLatin1(column.name)
            : QStringLiteral("col") + QString::fromLatin1(field.data(), qsizetype(field.size()));
        columns.append({name, QString::fromUtf8(column.header), column.gridWidth, column.editable,
                        column.exportWidth});
    }
    return columns;
}

// The rows of an export grid: `colNum` and the exported columns, all text.
// Cells of the editable columns take the user's edits; nothing goes back to
// the archive.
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
    // Fills row `row` (0-based): number row + 1, then the exported cells.
    void setRow(qsizetype row, const QStringList &exportedCells);
    // The texts of the exported columns of a row, as shown.
    QStringList exportedRow(qsizetype row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ExportColumn> m_columns;
    std::vector<QStringList> m_rows; // each: the number, then one text per column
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

    // Streams the archive's records into the grid: an empty archive leaves
    // the design rows; otherwise one row per card in file order. When
    // reading fails part-way the rows filled so far stay and the others stay
    // empty; the failure goes on to the caller.
    template <class Record>
    void fillRows(TypedRecordFile<Record> &file, QStringList (*cells)(const Record &))
    {
        const qint64 count = file.Count();
        if (count == 0)
            return;
        m_grid.resetRows(count);
        file.Scan([&](qint64 index, const Record &record) {
            m_grid.setRow(index, cells(record));
            return true;
        });
    }

    void showEvent(QShowEvent *event) override;

private:
    void buildScreen();
    void finishEditing();

    ExportScreenSettings m_settings;
    ExportGridModel m_grid;
    ExportGridView *m_grdRecords = nullptr;
    ui::HintBar *m_hintBar = nullptr;
    ui::FieldEditing *m_editing = nullptr;
    bool m_filled = false;
    bool m_complete = true;
};
