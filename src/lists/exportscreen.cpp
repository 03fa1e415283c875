/*
 * Shows an archive's cards in an editable text grid and hands that grid to the spreadsheet export.
 * The constructor builds the widgets over a model of blank rows, and the first show event calls
 * the subclass's fillGrid to load the cards. Edits go into the model alone, and the export reads
 * its rows back from there, so the user's changes reach the spreadsheet. A failed load is
 * remembered and blocks every later export from the same screen.
 */
#include "lists/exportscreen.h"

#include "ui/fieldediting.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString NumberColumn = QStringLiteral("colNum");
constexpr int NumberColumnWidth = 60;
constexpr int GridRowHeight = 21;

const QString ReadyMessage = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString ExportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString HelpHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString ExitHint = QStringLiteral("Esci da questo ambiente di lavoro.");

const QColor SlateBlue(0x6A, 0x5A, 0xCD);

// A small worksheet: a green title band over a grid of cells.
QPixmap spreadsheetPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // For a size of 44 the sheet is 38 by 34 pixels and its title band 8 high.
    const QRect sheet(3, 5, size - 6, size - 10);
    painter.fillRect(sheet, Qt::white);
    painter.fillRect(QRect(sheet.topLeft(), QSize(sheet.width(), sheet.height() / 4)),
                     QColor(0x21, 0x73, 0x46));
    painter.setPen(QColor(0x21, 0x73, 0x46));
    for (int i = 1; i < 3; ++i)
        painter.drawLine(sheet.left() + sheet.width() * i / 3, sheet.top(),
                         sheet.left() + sheet.width() * i / 3, sheet.bottom());
    // Starts at the second quarter, since the band already marks the first: on a sheet 34 high the
    // lines fall 17 and 25 below its top.
    for (int i = 2; i < 4; ++i)
        painter.drawLine(sheet.left(), sheet.top() + sheet.height() * i / 4, sheet.right(),
                         sheet.top() + sheet.height() * i / 4);
    painter.drawRect(sheet);
    return picture;
}

} // namespace

// The grid's view. An edit still open in a cell is taken into the grid
// before an export, since the picture buttons leave the focus where it is.
class ExportGridView : public QTableView
{
public:
    using QTableView::QTableView;

    // Commits before closing, because closing alone would drop the typed text. The commit goes
    // through the delegate to the model's setData, and NoHint keeps the view from opening another
    // cell's editor. Without an open editor nothing happens.
    void finishEditing()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// --- The grid's rows -------------------------------------------------------------------

ExportGridModel::ExportGridModel(QList<ExportColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    resetRows(DesignRows);
}

// Grid columns are one ahead of m_columns, as the row number takes column 0: the first exported
// column answers 1.
int ExportGridModel::columnNamed(const QString &name) const
{
    if (name == NumberColumn)
        return 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].name == name)
            return c + 1;
    }
    return -1;
}

// Drops all rows, edits included. Every new row gets its full number of empty cells at once, which
// data, setData and setRow rely on when they index into it.
void ExportGridModel::resetRows(qsizetype count)
{
    beginResetModel();
    m_rows.assign(count, QStringList(m_columns.size() + 1));
    endResetModel();
}

void ExportGridModel::setRow(qsizetype row, const QStringList &exportedCells)
{
    // The row must already exist: at() throws for one beyond the last resetRows count, and nothing
    // is added here.
    QStringList &cells = m_rows.at(row);
    cells[0] = QString::number(row + 1);
    // value() answers an empty text past the end of the list, so a short row leaves its last cells
    // blank; surplus cells are ignored.
    for (int c = 0; c < m_columns.size(); ++c)
        cells[c + 1] = exportedCells.value(c);
    emit dataChanged(index(int(row), 0), index(int(row), columnCount() - 1));
}

QStringList ExportGridModel::exportedRow(qsizetype row) const
{
    // Skips the row number, so the texts line up with m_columns.
    return m_rows.at(row).mid(1);
}

int ExportGridModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows; columnCount follows the
    // same rule.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    // Display and edit roles share one text, so an editor opens with what the cell shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).at(index.column());
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Checks the flags itself, so that a write from code is refused for the row number and the
    // read-only columns just as the user's is.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_rows.at(index.row())[index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 is ruled out first, since it would otherwise look up m_columns at -1.
    if (index.column() > 0 && m_columns[index.column() - 1].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range go to the base class; past this point section - 1
    // is a valid index for every section but 0.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == 0 ? QStringLiteral("N.") : m_columns[section - 1].header;
    if (role == ColumnNameRole)
        return section == 0 ? NumberColumn : m_columns[section - 1].name;
    return {};
}

// --- The screen ------------------------------------------------------------------------

ExportScreen::ExportScreen(ExportScreenSettings settings, QWidget *parent)
    : QDialog(parent), m_settings(std::move(settings)), m_grid(m_settings.columns)
{
    // m_settings is declared before m_grid and so is initialised first; the grid takes its columns
    // from the member because the parameter has been moved from by then. Changing the order of the
    // two fields would break this.
    setObjectName(m_settings.objectName);
    setWindowTitle(m_settings.caption);
    buildScreen();
    resize(1016, 640);
}

void ExportScreen::buildScreen()
{
    // The hint bar comes first because FieldEditing is built on it, and FieldEditing must exist
    // before makeButton registers the buttons' hints.
    m_hintBar = new ui::HintBar(ReadyMessage, this);
    QPalette barColours = m_hintBar->palette();
    barColours.setColor(QPalette::Window, SlateBlue);
    m_hintBar->setPalette(barColours);
    m_editing = new ui::FieldEditing(this, m_hintBar);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panComandi"));
    auto makeButton = [&](const char *name, const QPixmap &picture, const QString &hint,
                          void (ExportScreen::*click)()) {
        auto *button = new ui::ClickablePicture(QLatin1String(name), panel);
        button->setPixmap(picture);
        button->setFixedSize(48, 48);
        m_editing->hint(button, hint);
        connect(button, &ui::ClickablePicture::clicked, this, click);
        return button;
    };
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(makeButton("cmdEsporta", spreadsheetPicture(44), ExportHint,
                              &ExportScreen::cmdEsportaClick));
    row->addWidget(makeButton("cmdGuida", ui::badgePicture(40, QColor(0x2E, 0x8B, 0x57), QStringLiteral("?")),
                              HelpHint, &ExportScreen::cmdGuidaClick));
    // The stretch takes up the free width and pushes the exit button to the right edge.
    row->addStretch();
    row->addWidget(makeButton("cmdEsci", style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(36),
                              ExitHint, &ExportScreen::cmdEsciClick));

    m_grdRecords = new ExportGridView(this);
    m_grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_grdRecords->setAccessibleName(QStringLiteral("Schede da esportare"));
    // The model must be set before the column widths further down, because the header has no
    // sections to size until then.
    m_grdRecords->setModel(&m_grid);
    m_grdRecords->setAlternatingRowColors(true);
    m_grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    m_grdRecords->verticalHeader()->hide();
    m_grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdRecords->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    m_grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grdRecords->setColumnWidth(0, NumberColumnWidth);
    // Shifted by one for the row number: the first exported column's width goes to grid column 1.
    for (int c = 0; c < m_settings.columns.size(); ++c)
        m_grdRecords->setColumnWidth(c + 1, m_settings.columns[c].gridWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_grdRecords, 1);
    layout->addWidget(m_hintBar);

    // The grid is registered by its viewport, the child widget that covers the cells and receives
    // their mouse events.
    for (QWidget *area : {static_cast<QWidget *>(this), panel, m_grdRecords->viewport(),
                          static_cast<QWidget *>(m_hintBar)})
        m_editing->clearsHint(area);
}

void ExportScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filled once: a screen shown again keeps the grid and its edits.
    if (m_filled)
        return;
    // Set before the reading starts, so a show event that arrives meanwhile, or after a failure,
    // does not start a second one. A failed read is therefore not tried again on this screen.
    m_filled = true;
    try {
        fillGrid();
    } catch (const ArchiveAccessError &) {
        // The rows read so far stay on screen, for the user to see.
        m_complete = false;
        ui::error(archiveAccessMessage());
    }
}

ExportTable ExportScreen::exportTable() const
{
    ExportTable table;
    table.fileName = m_settings.fileName;
    table.sheetName = m_settings.sheetName;
    for (const ExportColumn &column : m_settings.columns)
        table.columns.append({column.header, column.exportWidth});
    table.rowCount = m_grid.rowCount();
    // Rows are fetched from the model when the callback runs, not copied here. The table must not
    // outlive the screen, and the grid must not be reset while the table is in use, or rowCount
    // would no longer match.
    table.row = [this](qsizetype row) { return m_grid.exportedRow(row); };
    return table;
}

void ExportScreen::finishEditing()
{
    m_grdRecords->finishEditing();
}

void ExportScreen::cmdEsportaClick()
{
    // Comes before the table is built, so that text still being typed is part of the export.
    finishEditing();
    if (!m_complete) {
        ui::error(archiveAccessMessage());
        return;
    }
    ExportArchive(exportTable());
}

void ExportScreen::cmdGuidaClick()
{
    ui::showHelpPage(m_settings.helpTitle, m_settings.helpBody);
}

void ExportScreen::cmdEsciClick()
{
    // Ends the dialog with the Rejected result, whether or not an export took place.
    reject();
}
