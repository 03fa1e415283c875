/*
 * Shows an archive's cards in an editable grid and writes that grid to a spreadsheet file. The
 * derived screen's fillGrid() runs on the first show; a reader passed to showArchive() is kept by
 * the grid model and called only when a row not in hand is drawn or exported. Edits live in the
 * model alone and take precedence over the card's text, on screen and in the export alike. A read
 * failure arrives as an exception while filling or exporting, or as a queued signal from the
 * model, and either way clears m_complete, which is not set again, so later exports are refused.
 */
#include "lists/screens/exportscreen.h"

#include "art/look.h"
#include "records/archiveerror.h"
#include "ui/fieldediting.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QDir>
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

// A small worksheet: a green title band over a grid of cells.
QPixmap spreadsheetPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect sheet(3, 5, size - 6, size - 10);
    painter.fillRect(sheet, Qt::white);
    painter.fillRect(QRect(sheet.topLeft(), QSize(sheet.width(), sheet.height() / 4)),
                     QColor(0x21, 0x73, 0x46));
    painter.setPen(QColor(0x21, 0x73, 0x46));
    // Multiplying before dividing keeps the rounding small: for size 44 the sheet is 38 wide from
    // x = 3, and the two lines fall at 15 and 28.
    for (int i = 1; i < 3; ++i)
        painter.drawLine(sheet.left() + sheet.width() * i / 3, sheet.top(),
                         sheet.left() + sheet.width() * i / 3, sheet.bottom());
    // Starts at 2 because the title band already fills the first quarter, and its lower edge
    // serves as the first line.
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

    void finishEditing()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            // The text has to be committed before the editor closes, since closing alone would
            // drop it. NoHint keeps the view from opening another cell's editor afterwards.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// --- The grid's rows -------------------------------------------------------------------

ExportGridModel::ExportGridModel(QList<ExportColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    // Until an archive with cards is shown, the grid consists of these empty rows.
    resetRows(DesignRows);
}

int ExportGridModel::columnNamed(const QString &name) const
{
    if (name == NumberColumn)
        return 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        // Grid column 0 is the row number, so the exported column at index c sits at grid column c
        // + 1.
        if (m_columns[c].name == name)
            return c + 1;
    }
    return -1;
}

void ExportGridModel::resetRows(qsizetype count)
{
    // Without a reader cardCells() answers nullptr for every row, which leaves the number cells
    // blank too.
    showArchive(count, nullptr);
}

void ExportGridModel::showArchive(qsizetype count, ExportRowReader reader)
{
    beginResetModel();
    m_rowCount = count;
    m_reader = std::move(reader);
    m_readFailed = false;
    // Edits and blocks are keyed by row number only, so anything kept from the previous fill would
    // show up in the new archive's rows. Clearing m_readFailed above lets archiveUnreadable() be
    // sent again.
    m_edits.clear();
    m_blocks[0] = Block();
    m_blocks[1] = Block();
    endResetModel();
}

// Answers from one of two cached blocks, reading a new one on a miss. The pointer leads into the
// cache and holds only until a later call replaces that block, so callers use it at once.
const QStringList *ExportGridModel::cardCells(qsizetype row) const
{
    if (!m_reader || row < 0 || row >= m_rowCount)
        return nullptr;
    // Blocks start at multiples of RowsPerBlock: row 130 gives 130 - 2 = 128, the block of rows
    // 128 to 191. With two blocks in hand, a view lying across a boundary does not reread the
    // archive for each row it paints.
    const qsizetype first = row - row % RowsPerBlock;
    for (const Block &block : m_blocks) {
        // A short block counts as a hit as well, so a row that failed answers nullptr without
        // another read while its block stays cached.
        if (block.first == first)
            return size_t(row - first) < block.rows.size() ? &block.rows[size_t(row - first)] : nullptr;
    }
    // The block read longest ago makes room.
    Block &block = m_blocks[m_older];
    m_older = 1 - m_older;
    block.first = first;
    block.rows.clear();
    // The last block may be smaller: with 100 cards, row 70 falls in the block starting at 64, and
    // 36 rows are wanted.
    const qsizetype wanted = std::min(RowsPerBlock, m_rowCount - first);
    try {
        m_reader(first, wanted, block.rows);
    } catch (const ArchiveAccessError &) {
        // The rows read before the failure stay; the others stay empty.
    }
    // A short block (an archive shortened meanwhile) is as unreadable as a
    // failed read: the grid no longer shows the archive.
    if (qsizetype(block.rows.size()) < wanted && !m_readFailed) {
        m_readFailed = true;
        emit archiveUnreadable();
    }
    return size_t(row - first) < block.rows.size() ? &block.rows[size_t(row - first)] : nullptr;
}

QString ExportGridModel::cellText(qsizetype row, int column) const
{
    // Edits are looked up first, so an edited cell keeps its text even when its card cannot be
    // read. They are stored apart from the blocks and survive a block's replacement.
    if (const auto edited = m_edits.find(row); edited != m_edits.end()) {
        if (const auto cell = edited->second.find(column); cell != edited->second.end())
            return cell->second;
    }
    const QStringList *cells = cardCells(row);
    if (!cells)
        return QString();
    // value() yields an empty string when the reader supplied fewer cells than there are columns.
    return column == 0 ? QString::number(row + 1) : cells->value(column - 1);
}

QStringList ExportGridModel::exportedRow(qsizetype row) const
{
    // Checked before any cell is taken, because cellText() would turn an unreadable card into
    // blanks. A design row passes and gives only its edits.
    if (isCardRow(row) && !cardCells(row))
        throw ArchiveAccessError(QString(), QStringLiteral("card %1 not read").arg(row + 1));
    QStringList cells;
    cells.reserve(m_columns.size());
    // Starting at 1 leaves the row number out of the export.
    for (int column = 1; column <= m_columns.size(); ++column)
        cells.append(cellText(row, column));
    return cells;
}

int ExportGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rowCount);
}

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    // Both roles give the same text, so an editor opens with what the cell shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cellText(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_edits[index.row()][index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The test on column 0 must come first: it keeps the number column read-only and the index
    // from becoming -1.
    if (index.column() > 0 && m_columns[index.column() - 1].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // An out-of-range section must not reach m_columns below, so it goes to the base class along
    // with the vertical header.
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
    // m_grid was initialised from m_settings.columns, not from the moved-from parameter; this
    // relies on m_settings being declared before m_grid.
    setObjectName(m_settings.objectName);
    setWindowTitle(m_settings.caption);
    buildScreen();
    resize(look::ScreenSize.width(), 640);
    // Queued: the row that failed may be wanted while the grid is painted.
    connect(&m_grid, &ExportGridModel::archiveUnreadable, this,
            &ExportScreen::reportIncompleteGrid, Qt::QueuedConnection);
}

void ExportScreen::buildScreen()
{
    // The hint bar comes first because m_editing is built on it, and makeButton needs m_editing to
    // register each button's hint.
    m_hintBar = new ui::HintBar(ReadyMessage, this);
    QPalette barColours = m_hintBar->palette();
    barColours.setColor(QPalette::Window, look::SlateBlue);
    m_hintBar->setPalette(barColours);
    m_editing = new ui::FieldEditing(this, m_hintBar);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panComandi"));
    auto makeButton = [&](const char *name, const QPixmap &picture, const QString &hint,
                          void (ExportScreen::*click)()) {
        auto *button = new ui::PictureButton(QLatin1String(name), panel);
        button->setPixmap(picture);
        button->setFixedSize(48, 48);
        m_editing->hint(button, hint);
        connect(button, &ui::PictureButton::clicked, this, click);
        return button;
    };
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(makeButton("cmdEsporta", spreadsheetPicture(44), ExportHint,
                              &ExportScreen::cmdEsportaClick));
    ui::PictureButton *help =
        makeButton("cmdGuida", ui::badgePicture(40, look::HelpGreen, QStringLiteral("?")), HelpHint,
                   &ExportScreen::cmdGuidaClick);
    row->addWidget(help);
    row->addStretch();
    ui::PictureButton *leave = makeButton(
        "cmdEsci", style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(36), ExitHint,
        &ExportScreen::cmdEsciClick);
    row->addWidget(leave);
    ui::pressOnKeys(this, help, {QKeySequence(Qt::Key_F1)});
    ui::pressOnKeys(this, leave, {QKeySequence(Qt::Key_Escape)});

    m_grdRecords = new ExportGridView(this);
    m_grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_grdRecords->setAccessibleName(QStringLiteral("Schede da esportare"));
    m_grdRecords->setModel(&m_grid);
    m_grdRecords->setAlternatingRowColors(true);
    // Tab leaves the grid for the next control; the arrows move in it.
    m_grdRecords->setTabKeyNavigation(false);
    m_grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    m_grdRecords->verticalHeader()->hide();
    m_grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdRecords->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    m_grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths can be set only once the model is attached, since before that the header has no
    // sections.
    m_grdRecords->setColumnWidth(0, NumberColumnWidth);
    for (int c = 0; c < m_settings.columns.size(); ++c)
        m_grdRecords->setColumnWidth(c + 1, m_settings.columns[c].gridWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_grdRecords, 1);
    layout->addWidget(m_hintBar);

    // The viewport is listed rather than the table because it is what receives mouse events over
    // the cells. The casts give the braced list a single element type.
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
    // Set before filling, so that a failed fill is not tried again when the screen is next shown.
    m_filled = true;
    try {
        fillGrid();
    } catch (const ArchiveAccessError &) {
        // The rows read so far stay on screen, for the user to see.
        m_complete = false;
        for (const QString &notice : takeArchiveNotices())
            ui::warning(notice);
        ui::error(archiveAccessMessage());
        return;
    }
    for (const QString &notice : takeArchiveNotices())
        ui::warning(notice);
}

void ExportScreen::showArchive(const QString &file, qint64 recordSize, ExportRowReader reader)
{
    // The file is opened here just to count its cards. If that throws, the grid has not been
    // touched yet.
    RecordFile archive(file, recordSize);
    archive.Open();
    const qint64 count = archive.Count();
    archive.Close();
    if (count > 0)
        m_grid.showArchive(count, std::move(reader));
}

ExportTable ExportScreen::exportTable() const
{
    ExportTable table;
    table.fileName = m_settings.fileName;
    table.sheetName = m_settings.sheetName;
    for (const ExportColumn &column : m_settings.columns)
        table.columns.append({column.header, column.exportWidth});
    table.rowCount = m_grid.rowCount();
    // Rows are fetched one by one as the writer asks for them, and exportedRow() may throw in the
    // middle of writing. The lambda holds `this`, so the table must not outlive the screen.
    table.row = [this](qsizetype row) { return m_grid.exportedRow(row); };
    return table;
}

void ExportScreen::finishEditing()
{
    m_grdRecords->finishEditing();
}

void ExportScreen::reportIncompleteGrid()
{
    // The signal is queued and may arrive after a failed fill or export has already been reported;
    // this avoids a second message.
    if (!m_complete)
        return;
    m_complete = false;
    ui::error(archiveAccessMessage());
}

void ExportScreen::cmdEsportaClick()
{
    // Must precede the export, or the text in an open editor would be missing from it.
    finishEditing();
    // readFailed() is asked as well because the queued archiveUnreadable() may not have been
    // delivered yet, leaving m_complete still true.
    if (!m_complete || m_grid.readFailed()) {
        m_complete = false;
        ui::error(archiveAccessMessage());
        return;
    }
    try {
        ExportArchive(exportTable());
    } catch (const ArchiveAccessError &) {
        // The file is written aside and left unfinished: the earlier export stays.
        m_complete = false;
        ui::error(archiveAccessMessage());
    }
}

void ExportScreen::cmdGuidaClick()
{
    ui::showHelpPage(m_settings.helpTitle, m_settings.helpBody);
}

void ExportScreen::cmdEsciClick()
{
    reject();
}

void ExportArchive(const ExportTable &table)
{
    if (!ui::question(SpreadsheetTexts::ExportQuestion))
        return;
    // An ArchiveAccessError raised while rows are being read is not caught here; it passes to
    // cmdEsportaClick().
    switch (WriteSpreadsheetFile(table)) {
    case regularfile::Rewrite::Done:
        break;
    case regularfile::Rewrite::Failed:
        ui::message(SpreadsheetTexts::ExportFailed);
        return;
    case regularfile::Rewrite::NameRefused:
        ui::warning(notRegularFileMessage(table.fileName));
        return;
    }
    if (!ui::question(SpreadsheetTexts::OpenQuestion))
        return;
    // The quotes keep a path containing spaces in one piece.
    TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(spreadsheetFilePath(table))
                + QLatin1Char('"'));
}
