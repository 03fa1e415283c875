/*
 * Builds the result panel and keeps its list, selection and find in step. Both setLines overloads
 * fill m_model, which the list view shows and which findNext, print and selectedRecordIndex read
 * as well. The list's selection is the one record of where the user is: a find starts from it and
 * moves it, and a pick reports it. Key presses and double clicks reach the panel through
 * eventFilter, which turns them into a focus change or pickRequested. The panel does not act on
 * picks or closes itself; it only emits signals.
 */
#include "lists/screens/resultlistscreen.h"

#include "art/look.h"
#include "lists/screens/listreport.h"
#include "ui/platform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Every line is as wide as the list's item width, 1600, or as the longest
// line when that is wider: the columns stay aligned and long lines scroll
// sideways instead of being cut.
class ResultLineDelegate : public QStyledItemDelegate
{
public:
    ResultLineDelegate(const ResultListModel &model, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The width of an M stands for every character, which holds because the font is
        // fixed-pitch. With an M of 10 pixels, a longest line of 200 characters gives 200 * 10 + 8
        // = 2008, which is used; one of 100 gives 1008, so 1600 is used.
        const int longest = option.fontMetrics.horizontalAdvance(QLatin1Char('M'))
                * m_model.longestLine() + 8;
        size.setWidth(qMax(ItemWidth, longest));
        return size;
    }

    static constexpr int ItemWidth = 1600;

private:
    // A reference, not a copy: after a new setLines the next size hint already uses the new
    // longest line.
    const ResultListModel &m_model;
};

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Changes only the text colour, on a copy of the label's palette, so its other colours stay as
// they were.
void colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The type is tested before the cast, since only a key event may be read as a QKeyEvent.
// Key_Return is the main key and Key_Enter the one on the keypad; key releases do not count.
bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ResultListScreen::ResultListScreen(const QString &reportTitle, CountLine countLine,
                                   QWidget *parent)
    : QWidget(parent), m_reportTitle(reportTitle)
{
    setObjectName(QStringLiteral("panContainer"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel("lblRigo01",
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco "
                       "da cercare e premere il pulsante Trova."), this));
    layout->addWidget(namedLabel("lblRigo02",
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                       "ricerca, premere di nuovo Trova con Invio o con un clic."), this));

    auto *findRow = new QHBoxLayout;
    m_txtTrova = new QLineEdit(this);
    m_txtTrova->setObjectName(QStringLiteral("txtTrova"));
    m_txtTrova->setAccessibleName(QStringLiteral("Testo da cercare"));
    m_txtTrova->installEventFilter(this);
    m_btnTrova = namedButton("btnTrova", QStringLiteral("Trova"), this);
    findRow->addWidget(m_txtTrova, 1);
    findRow->addWidget(m_btnTrova);
    layout->addLayout(findRow);

    m_lstRecords = createResultListView(m_model, this);
    // The list needs two filters: Qt delivers mouse events to the viewport inside the view, but
    // key presses to the view itself. With only one of them, either the double click or Enter
    // would stop picking.
    m_lstRecords->viewport()->installEventFilter(this);
    m_lstRecords->installEventFilter(this);
    layout->addWidget(m_lstRecords, 1);

    QLabel *pickHint = namedLabel("lblRigo03",
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla e premere Invio o fare doppio clic."),
        this);
    colour(pickHint, look::Crimson);
    layout->addWidget(pickHint);

    // Without a count line m_lblTrovate stays null, which is why setCountLine tests it and then
    // does nothing.
    if (countLine == WithCountLine) {
        m_lblTrovate = namedLabel("lblTrovate", QString(), this);
        colour(m_lblTrovate, QColor(0x00, 0x8B, 0x8B)); // dark cyan
        layout->addWidget(m_lblTrovate);
    }

    auto *buttons = new QHBoxLayout;
    QPushButton *btnStampa = namedButton("btnStampa", QStringLiteral("Stampa"), this);
    QPushButton *btnChiudi = namedButton("btnChiudi", QStringLiteral("Chiudi"), this);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);

    // Only a button that has the focus answers Enter; the entries never
    // press a button by themselves.
    btnStampa->setAutoDefault(false);
    btnChiudi->setAutoDefault(false);

    connect(m_btnTrova, &QPushButton::clicked, this, &ResultListScreen::findNext);
    connect(btnStampa, &QPushButton::clicked, this, &ResultListScreen::print);
    connect(btnChiudi, &QPushButton::clicked, this, &ResultListScreen::closeRequested);
}

void ResultListScreen::setLines(ResultLines lines)
{
    m_model.setLines(std::move(lines));
}

void ResultListScreen::setLines(const std::vector<ResultLine> &lines)
{
    m_model.setLines(lines);
}

void ResultListScreen::clearLines()
{
    m_model.clear();
}

// Reads the selection and not the current index, because the two can differ: clearing the
// selection leaves the current index where it was.
int ResultListScreen::selectedRow() const
{
    const QModelIndexList selected = m_lstRecords->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Any row outside the list clears the selection instead of failing. On an empty list even row 0 is
// outside (0 >= 0), so resetFind can ask for the first line without checking.
void ResultListScreen::selectRow(int row)
{
    if (row < 0 || row >= m_model.count()) {
        m_lstRecords->clearSelection();
        return;
    }
    const QModelIndex index = m_model.index(row);
    m_lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstRecords->scrollTo(index);
}

// The row is a position in the list and the record index a position among the cards; the model
// translates one into the other, and -1 passes through as -1.
qint64 ResultListScreen::selectedRecordIndex() const
{
    const int row = selectedRow();
    return row < 0 ? -1 : m_model.recordIndexAt(row);
}

// Leaves the focus alone, unlike clearFindEntry, which in turn keeps the last key and the
// selection.
void ResultListScreen::resetFind()
{
    m_lastKey.clear();
    selectRow(0);
    m_txtTrova->clear();
}

void ResultListScreen::clearFindEntry()
{
    m_txtTrova->clear();
    focusFindEntry();
}

void ResultListScreen::focusFindEntry()
{
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

void ResultListScreen::setCountLine(const QString &text)
{
    if (m_lblTrovate)
        m_lblTrovate->setText(text);
}

// The find keeps its place between calls only in the selected row and m_lastKey. Both go into
// FindNextInList, and the key it returns is stored for the next press. On an empty list the
// message is shown and m_lastKey keeps its old value.
void ResultListScreen::findNext()
{
    const FindOutcome outcome =
        FindNextInList(m_model, selectedRow(), m_txtTrova->text(), m_lastKey);
    if (outcome.listEmpty) {
        ui::message(FindOnEmptyListMessage);
        return;
    }
    m_lastKey = outcome.lastKey;
    // A line that is already selected is not selected again, so the list does not scroll back to
    // it.
    if (outcome.selectedRow != selectedRow())
        selectRow(outcome.selectedRow);
}

// Prints every line of the model in list order, whatever is selected.
void ResultListScreen::print()
{
    PrintListReport(m_reportTitle, m_model.texts());
}

// Returning true ends the event here; anything not handled goes on to the watched widget. The row
// emitted can be -1, so receivers of pickRequested must expect it.
bool ResultListScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtTrova && isEnterKey(event)) {
        // Enter only moves on to the button; the find starts from there.
        m_btnTrova->setFocus(Qt::TabFocusReason);
        // Stops the key press, so that neither the entry nor a dialog around the panel also acts
        // on it.
        return true;
    }
    if (watched == m_lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        emit pickRequested(selectedRow());
        return true;
    }
    // From the keyboard, Enter picks the line the user is on, as a double
    // click does.
    if (watched == m_lstRecords && isEnterKey(event)) {
        // The selection may be empty while the keyboard is still on a line. With row 4 current and
        // nothing selected, row 4 is selected first and then emitted; with no current line either,
        // -1 is emitted.
        const QModelIndex current = m_lstRecords->currentIndex();
        if (selectedRow() < 0 && current.isValid())
            selectRow(current.row());
        emit pickRequested(selectedRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QListView *createResultListView(const ResultListModel &model, QWidget *parent)
{
    auto *view = new QListView(parent);
    view->setObjectName(QStringLiteral("lstRecords"));
    view->setAccessibleName(QStringLiteral("Elenco"));
    // setModel wants a non-const pointer, hence the cast; the view has editing switched off below.
    // The view does not take ownership of the model.
    view->setModel(const_cast<ResultListModel *>(&model));
    // The view does not own a delegate set on it, so the delegate is made the view's child to be
    // deleted with it.
    view->setItemDelegate(new ResultLineDelegate(model, view));
    // All lines are one text line high: the view lays out a hundred thousand
    // of them without asking each one.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTextElideMode(Qt::ElideNone);
    view->setWordWrap(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A fixed-pitch font in black, whatever the style says, so that the
    // columns line up.
    view->setFont(look::courierNew(12));
    QPalette colours = view->palette();
    colours.setColor(QPalette::Text, Qt::black);
    view->setPalette(colours);
    return view;
}
