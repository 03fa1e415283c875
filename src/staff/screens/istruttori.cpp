/*
 * Builds the staff card screen from a table of field places and moves one staff record between the
 * archive and the fields. m_controls maps each field id to its widget, so loading, collecting and
 * saving are loops over ids. m_cardPutOnScreen holds what the fields contained when last filled
 * and tells whether there are unsaved changes; m_shownCard is the card as the archive gave it and
 * goes along with a save. Whatever replaces the card asks mayLeaveCard before edits are lost.
 * buildScreen must create the hint bar and the field editing before the parts that register with
 * them.
 */
#include "staff/screens/istruttori.h"

#include "art/look.h"
#include "attachments/screens/allegacartella.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "records/cardflow.h"
#include "records/texthelpers.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/stampaistruttore.h"
#include "staff/screens/trovaistruttori.h"
#include "ui/accessiblenames.h"
#include "ui/announcement.h"
#include "ui/fieldediting.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr QSize panelSize = look::PanelSize;
constexpr int toolbarHeight = 60;
// The full rows of the left section take 632 pixels with their gaps, for example 200 + 200 + 176 +
// 32 and three gaps of 8. The inset of 10 on the left and as much on the right make 652.
constexpr int leftSectionWidth = 652;
// The same as fieldHeight, so that a button laid over the end of a field covers its full height.
constexpr int fieldButtonSize = 22;

// The panel from the top: the toolbar, the two sections side by side and the
// hint bar across the bottom, with these gaps.
constexpr int panelTopGap = 4;
constexpr int panelSideGap = 6;
constexpr int toolbarGap = 8;
constexpr int hintBarGap = 6;

// Rows of fields in a section: a caption line above each field, the fields
// of a row 8 pixels apart from the section's left edge on.
constexpr int sectionInset = 10;
constexpr int placeGap = 8;
constexpr int labelHeight = 15;
constexpr int labelGap = 2;
constexpr int fieldHeight = 22;
constexpr int rowGap = 7;
// A royal-blue bar between rows, a little inside the section's edges.
constexpr int barGapAbove = 10;
constexpr int barHeight = 3;
constexpr int barGapBelow = 6;
constexpr int barInset = 8;

enum class Section { Left, Right };

// Where each edit field of the card sits: its section and row, the width of
// its place in the row and, where the field is narrower, of the field. The
// caption above a field is at least as wide as the field.
struct FieldPlace {
    StaffField::Id id;
    const char *label;
    Section section;
    int row;
    int placeWidth;
    int fieldWidth = 0; // as wide as its place

    // A width of 0 means the field fills its place. In the right section two places of 149 and a
    // gap of 8 make 306, the width of its single-field rows, and a date field of 110 still keeps
    // the 149 of its column.
    int width() const { return fieldWidth > 0 ? fieldWidth : placeWidth; }
};

using namespace StaffField;

// Left: personal, contact, bank, equipment and payment data, rows of varying
// places. Right: identity document, job and contract, in two columns.
const FieldPlace fieldPlaces[] = {
    {Cognome, "Cognome:", Section::Left, 0, 200},
    {Nome, "Nome:", Section::Left, 0, 200},
    {CodFisc, "Codice fiscale:", Section::Left, 0, 176},
    {Sesso, "Sesso:", Section::Left, 0, 32},
    {DataNasc, "Data di nascita:", Section::Left, 1, 110},
    {ComuneNasc, "Comune di nascita:", Section::Left, 1, 236},
    {ProvNasc, "Prov.", Section::Left, 1, 64},
    {Iva, "Partita IVA:", Section::Left, 1, 198},
    {Indirizzo, "Via e numero civico:", Section::Left, 2, 264},
    {Cap, "CAP:", Section::Left, 2, 64},
    {ComuneRes, "Comune di residenza:", Section::Left, 2, 216},
    {ProvRes, "Prov.", Section::Left, 2, 64},
    {Stato, "Stato civile:", Section::Left, 3, 170},
    {Familiari, "Giorni e orari disponibilità:", Section::Left, 3, 454},
    {Recapito, "Recapito preferenziale:", Section::Left, 4, 200},
    {TelCasa, "Tel. casa:", Section::Left, 4, 136},
    {TelCel, "Tel. cellulare:", Section::Left, 4, 136},
    {TelUff, "Tel. ufficio:", Section::Left, 4, 136},
    {Fax, "Fax:", Section::Left, 5, 136},
    {Email, "E-mail:", Section::Left, 5, 240},
    {Qualifiche, "Qualifica principale:", Section::Left, 5, 240},
    {Professione, "Altri titoli:", Section::Left, 6, 264},
    {Iban, "IBAN:", Section::Left, 6, 360},
    {Intestatario, "Intestatario C/C:", Section::Left, 7, 200},
    {Banca, "Banca:", Section::Left, 7, 150},
    {Carta, "Carta di credito n.", Section::Left, 7, 172},
    {ScadeCarta, "Scadenza:", Section::Left, 7, 86},
    {Prodotti, "Equipaggiamento assegnato:", Section::Left, 8, 632},
    {Pagamento, "Modalità di pagamento:", Section::Left, 9, 632},
    {Note, "Note:", Section::Left, 10, 632},
    {TipoDoc, "Tipo di documento:", Section::Right, 0, 306},
    {NumDoc, "Numero:", Section::Right, 1, 149},
    {EnteRil, "Ente di rilascio:", Section::Right, 1, 149},
    {DataRil, "Data di rilascio:", Section::Right, 2, 149, 110},
    {DataSca, "Data di scadenza:", Section::Right, 2, 149, 110},
    {Codice, "Mansione:", Section::Right, 3, 306},
    {Categoria, "Categoria:", Section::Right, 4, 149},
    {Zona, "Livello:", Section::Right, 4, 149},
    {Acquisto, "Tipo contratto:", Section::Right, 5, 306},
    {Decorrenza, "Data assunzione:", Section::Right, 6, 149, 110},
    {Scadenza, "Prossima scadenza:", Section::Right, 6, 149, 110},
    {Preavviso, "Giorni di preavviso:", Section::Right, 7, 149, 60},
    {Totale, "Compenso totale: €", Section::Right, 7, 149},
    {Frazionamento, "Frazionamento:", Section::Right, 8, 306},
    {Rata, "Importo rata: €", Section::Right, 9, 149},
};

// The rows above which a royal-blue bar runs across a section.
const QList<int> leftSeparatorRows = {2, 4, 7, 8};
// The position of a row in this list is also the index of its bar, so the bars must be made in the
// same order, one for each entry.
const QList<int> rightSeparatorRows = {3, 6};

// A section's rows, laid out from the field table top to bottom, with a bar
// above each row that starts a new group. Each place holds its caption over
// its field; a caption or a field that needs more room than the table gives
// widens its place or heightens its row, and the panel grows with them.
class SectionRows
{
public:
    // barRows and bars must be of equal length and order, because startRow looks a row up in the
    // first and uses the index in the second. The layout is created on the section and so becomes
    // the section's own layout.
    SectionRows(QWidget *section, const QList<int> &barRows, const QList<QFrame *> &bars)
        : m_section(section), m_barRows(barRows), m_bars(bars), m_rows(new QVBoxLayout(section))
    {
        // No side margins here: the field rows and the bars have different insets and each sets
        // its own.
        m_rows->setContentsMargins(0, sectionInset, 0, 0);
        // The gaps between rows are added one by one in startRow, since they differ with and
        // without a bar.
        m_rows->setSpacing(0);
    }

    QWidget *section() const { return m_section; }

    // Adds the field under its caption; answers the box the field sits in.
    QGridLayout *add(const FieldPlace &place, QLabel *label, QWidget *field)
    {
        // A new row number opens a new row and an earlier row is never reopened, so the table must
        // list the fields of a row together and the rows from top to bottom.
        if (place.row != m_rowNumber)
            startRow(place.row);
        // The caption has just a minimum size and may grow with its text or font, while the field
        // below keeps a fixed width and does not stretch with the row.
        label->setMinimumSize(place.width(), labelHeight);
        field->setFixedWidth(place.width());
        field->setMinimumHeight(fieldHeight);

        auto *cell = new QVBoxLayout;
        cell->setSpacing(labelGap);
        // The strut keeps the width of the place where the field is narrower. A field of 110 in a
        // place of 149 leaves 39 pixels free, and the next caption still starts at its column.
        cell->addStrut(place.placeWidth);
        cell->addWidget(label, 0, Qt::AlignLeft);
        // The field's box, which a checking button at its right end shares.
        auto *box = new QGridLayout;
        box->addWidget(field, 0, 0);
        cell->addLayout(box);
        cell->setAlignment(box, Qt::AlignLeft);
        // Takes the spare height when another cell of the row is taller, so that caption and field
        // stay together at the top.
        cell->addStretch(1);
        m_row->addLayout(cell);
        return box;
    }

    void finish()
    {
        // The last row has no following startRow to close it, so finish must be called once after
        // the last field. The second stretch keeps all rows at the top of a section taller than
        // they need.
        if (m_row)
            m_row->addStretch(1);
        m_rows->addStretch(1);
    }

private:
    void startRow(int number)
    {
        // Closes the previous row: the stretch takes the width left over and the fields stay
        // packed to the left.
        if (m_row)
            m_row->addStretch(1);
        // A row with a bar is set off by 10 + 3 + 6 = 19 pixels, any other by the plain gap of 7.
        // The first row gets no gap, as m_row is still null then.
        if (const qsizetype bar = m_barRows.indexOf(number); bar >= 0) {
            m_rows->addSpacing(barGapAbove);
            auto *barRow = new QHBoxLayout;
            barRow->setContentsMargins(barInset, 0, barInset, 0);
            barRow->addWidget(m_bars[bar]);
            m_rows->addLayout(barRow);
            m_rows->addSpacing(barGapBelow);
        } else if (m_row) {
            m_rows->addSpacing(rowGap);
        }
        m_row = new QHBoxLayout;
        m_row->setContentsMargins(sectionInset, 0, 0, 0);
        m_row->setSpacing(placeGap);
        m_rows->addLayout(m_row);
        m_rowNumber = number;
    }

    QWidget *m_section;
    QList<int> m_barRows;
    QList<QFrame *> m_bars;
    QVBoxLayout *m_rows;
    QHBoxLayout *m_row = nullptr;
    // Matches no row of the table, so the first field added always starts a row.
    int m_rowNumber = -1;
};

// These two fields are combo boxes and all other entry fields are line edits. buildFields decides
// by this test, and the casts elsewhere on this screen depend on it.
bool isProvince(Id id)
{
    return id == ProvNasc || id == ProvRes;
}

// Most characters the field takes while typing: the record's maximum, except
// the instalment, which is typed as an amount of at most 15 characters.
int typingLimit(Id id)
{
    return id == Rata ? 15 : StaffRecord::maxLength(id);
}

// Asked for the line edits alone; the province combo boxes do not come through here.
Qt::Alignment alignmentOf(Id id)
{
    switch (id) {
    case Sesso: case DataNasc: case ScadeCarta: case DataRil: case DataSca:
    case Decorrenza: case Scadenza: case Preavviso:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Totale: case Rata:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The value the field takes on a new card.
QString newCardValue(Id id)
{
    // With the expiry set to today and a notice of 0 days, the warning day of an untouched new
    // card is today. Fields not named here start empty, the attachments among them.
    switch (id) {
    case Decorrenza: case Scadenza:
        return formatDate(ui::today());
    case Preavviso:
        return QStringLiteral("0");
    case Totale: case Rata:
        return QStringLiteral("0,00");
    default:
        return QString();
    }
}

QFont fieldFont()
{
    return look::verdanaPixels(12, true);
}

QFont labelFont()
{
    return look::verdanaPixels(look::CaptionPixels);
}

// A box filled with one colour; one drawn for a size keeps at least that size
// (ui::SizedPanel).
QFrame *filledBox(const QString &name, const QColor &colour, QWidget *parent, const QSize &drawnFor = {})
{
    // A size left out is invalid and gives a plain frame. QSize(652, 0) is valid, as zero counts,
    // and fixes a least width without asking for a height.
    QFrame *box = drawnFor.isValid() ? new ui::SizedPanel(drawnFor, parent) : new QFrame(parent);
    box->setObjectName(name);
    // Without this a child widget does not paint its own background, and the colour set below
    // would not be seen.
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, colour);
    box->setPalette(colours);
    return box;
}

ui::PictureButton *pictureButton(const QString &name, const QPixmap &picture, QWidget *parent)
{
    auto *button = new ui::PictureButton(name, parent);
    button->setPixmap(picture);
    return button;
}

// The printer, which the style has no picture for.
QIcon printerPicture()
{
    QPixmap picture(28, 28);
    // A new pixmap has undefined content, so it must be cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8, 3, 12, 9));   // the sheet going in
    // The order of drawing matters: the body covers the lower edge of the sheet above it, from 11
    // to 12, and the printed sheet drawn last lies over the body from 18 on.
    painter.setBrush(look::SlateGrey);
    painter.drawRoundedRect(QRectF(3, 11, 22, 10), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8, 18, 12, 7));  // the printed sheet
    return QIcon(picture);
}

// Shows a per-use check screen with the text to check in its entry.
template <class Screen>
void runCheck(QWidget *caller, void (Screen::*putText)(const QString &), const QString &text)
{
    // The kind of screen is deduced from the member function passed in. The screen lives for this
    // one modal run, gets its text before it is shown, and nothing is copied back into the card's
    // field afterwards.
    Screen screen(caller);
    (screen.*putText)(text);
    ui::runModal(screen);
}

} // namespace

TfrmIstruttori::TfrmIstruttori(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmIstruttori"));
    setWindowTitle(QStringLiteral(" Tramavia - Anagrafica Lavoratori"));
    // The size the window returns to when it is no longer maximized; the state set next makes it
    // open maximized.
    resize(look::ScreenSize);
    setWindowState(windowState() | Qt::WindowMaximized);
    buildScreen();
}

// The card panel in the middle of the window, on the gradient, in a scroll
// area: a window smaller than the panel scrolls it.
void TfrmIstruttori::buildScreen()
{
    m_background = new ui::GradientBackground(look::StaffBlue);
    m_background->setObjectName(QStringLiteral("imgSfondo"));
    m_panel = filledBox(QStringLiteral("panScheda"), look::StaffPanel, m_background, panelSize);
    auto *centre = new QGridLayout(m_background);
    centre->setContentsMargins(0, 0, 0, 0);
    // Centred in its cell, the panel keeps the size it asks for and the gradient shows around it;
    // without the alignment it would be stretched over the whole window.
    centre->addWidget(m_panel, 0, 0, Qt::AlignCenter);
    ui::scrollingContent(this, m_background);

    m_hintBar = new ui::HintBar(QStringLiteral("Pronto per salvare una nuova scheda..."), m_panel);
    m_editing = new ui::FieldEditing(this, m_hintBar);

    QWidget *toolbar = buildToolbar(m_panel);
    // As wide as the panel, whatever its boxes ask: they hold pictures of
    // fixed sizes, which no font changes.
    toolbar->setMinimumHeight(toolbarHeight);
    toolbar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The left section has a fixed width and asks for no height of its own; the right one expands,
    // so it gets the width that remains.
    QFrame *left = filledBox(QStringLiteral("panAnagrafica"), Qt::white, m_panel, QSize(leftSectionWidth, 0));
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QFrame *right = filledBox(QStringLiteral("panContratto"), Qt::white, m_panel);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The fields must exist first: the buttons go into the boxes that buildFields returns and find
    // their fields through m_controls. setUpFieldEditing in turn needs every entry field in place.
    buildFieldButtons(buildFields(left, right));
    setUpFieldEditing();

    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, panelTopGap, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(panelSideGap, 0, panelSideGap, 0);
    top->addWidget(toolbar);
    column->addLayout(top);
    column->addSpacing(toolbarGap);
    auto *sections = new QHBoxLayout;
    sections->setContentsMargins(panelSideGap, 0, panelSideGap, 0);
    sections->setSpacing(panelSideGap);
    sections->addWidget(left);
    sections->addWidget(right);
    // The stretch factor gives the sections all spare height, while the toolbar and the hint bar
    // keep theirs.
    column->addLayout(sections, 1);
    column->addSpacing(hintBarGap);
    column->addWidget(m_hintBar);

    // The attachments of the card, kept between loading and saving.
    for (int id = File01; id <= Desc03; ++id) {
        // Hidden labels stand in for fields. Being in m_controls like the others, they are loaded,
        // collected and compared with them, so a changed attachment counts as an unsaved change.
        // The loop relies on the ids from File01 to Desc03 being consecutive.
        auto *label = new QLabel(m_panel);
        label->setObjectName(StaffRecord::controlName(Id(id)));
        label->hide();
        m_controls[id] = label;
    }

    // The casts give the list a single pointer type; with the mixed types the loop would not
    // compile.
    for (QWidget *area : {static_cast<QWidget *>(this), m_background, m_panel,
                          static_cast<QWidget *>(left), static_cast<QWidget *>(right)})
        m_editing->clearsHint(area);
    ui::pressCardToolsOnKeys(this);
    // Both province fields are captioned "Prov.".
    ui::setScreenReaderNames(this, {{QStringLiteral("txtProvNasc"), QStringLiteral("Prov. di nascita")},
                                    {QStringLiteral("txtProvRes"), QStringLiteral("Prov. di residenza")}});
}

QWidget *TfrmIstruttori::buildToolbar(QWidget *panel)
{
    // One row of the table makes one button. The name becomes the object name, and the click
    // member is connected directly, so a new tool needs no further wiring.
    struct Tool {
        const char *name;
        const char *caption;
        QIcon picture;
        const char *hint;
        void (TfrmIstruttori::*click)();
    };
    auto standard = [this](QStyle::StandardPixmap picture) { return style()->standardIcon(picture); };
    // Left to right, in boxes; lblPosizione sits between cmdIndietro and cmdAvanti.
    const QList<QList<Tool>> boxes = {
        {{"cmdNuovo", "Nuovo", standard(QStyle::SP_FileIcon),
          "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmIstruttori::cmdNuovoClick},
         {"cmdSalva", "Salva", standard(QStyle::SP_DialogSaveButton), "Salva la scheda corrente in archivio.",
          &TfrmIstruttori::cmdSalvaClick},
         {"cmdTrova", "Trova", standard(QStyle::SP_FileDialogContentsView), "Trova una scheda in archivio.",
          &TfrmIstruttori::cmdTrovaClick},
         {"cmdFile", "Allegati", ui::paperClipPicture(), "Allega file alla scheda corrente.",
          &TfrmIstruttori::cmdFileClick}},
        {{"cmdAnteprima", "Anteprima", standard(QStyle::SP_FileDialogDetailedView),
          "Visualizza l'anteprima di stampa della scheda corrente.", &TfrmIstruttori::cmdAnteprimaClick},
         {"cmdStampa", "Stampa", printerPicture(), "Stampa la scheda corrente.",
          &TfrmIstruttori::cmdStampaClick}},
        {{"cmdPrimo", "Prima", standard(QStyle::SP_MediaSkipBackward), "Visualizza la prima scheda in archivio.",
          &TfrmIstruttori::cmdPrimoClick},
         {"cmdIndietro", "Indietro", standard(QStyle::SP_MediaSeekBackward),
          "Visualizza la scheda precedente in archivio.", &TfrmIstruttori::cmdIndietroClick},
         {"cmdAvanti", "Avanti", standard(QStyle::SP_MediaSeekForward),
          "Visualizza la scheda successiva in archivio.", &TfrmIstruttori::cmdAvantiClick},
         {"cmdUltimo", "Ultima", standard(QStyle::SP_MediaSkipForward), "Visualizza l'ultima scheda in archivio.",
          &TfrmIstruttori::cmdUltimoClick}},
        {{"cmdEsporta", "Esporta", standard(QStyle::SP_ArrowDown),
          "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmIstruttori::cmdEsportaClick},
         {"cmdScaduti", "Scadenze", standard(QStyle::SP_MessageBoxWarning),
          "Visualizza il riepilogo dei contratti in scadenza o scaduti.", &TfrmIstruttori::cmdScadutiClick}},
        {{"cmdGuida", "Guida", standard(QStyle::SP_DialogHelpButton), "Visualizza la guida in linea.",
          &TfrmIstruttori::cmdGuidaClick},
         {"cmdEsci", "Esci", standard(QStyle::SP_DialogCloseButton), "Esci da questa schermata di lavoro.",
          &TfrmIstruttori::cmdEsciClick}},
    };

    auto *toolbar = new QWidget(panel);
    toolbar->setObjectName(QStringLiteral("panToolbar"));
    m_editing->clearsHint(toolbar);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    int boxNumber = 0;
    for (const QList<Tool> &tools : boxes) {
        // The number is raised before it is used, so the boxes are named shpBarra1 to shpBarra5
        // from left to right.
        QFrame *box = filledBox(QStringLiteral("shpBarra%1").arg(++boxNumber), Qt::white, toolbar);
        m_editing->clearsHint(box);
        auto *boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins(4, 2, 4, 2);
        boxRow->setSpacing(2);
        for (const Tool &tool : tools) {
            const QString caption = QString::fromUtf8(tool.caption);
            ui::PictureButton *button = pictureButton(QString::fromLatin1(tool.name),
                                                      ui::toolPicture(tool.picture, caption), box);
            // The caption is drawn into the picture and is not text of the button, so a screen
            // reader has to be given it separately.
            button->setAccessibleName(caption);
            button->setFixedSize(60, 54);
            m_editing->hint(button, QString::fromUtf8(tool.hint));
            connect(button, &ui::PictureButton::clicked, this, tool.click);
            boxRow->addWidget(button);
            // The position label is created here and nowhere else. If the tool were renamed or
            // removed, m_lblPosizione would not be set, and loading, moving and saving all use it.
            if (qstrcmp(tool.name, "cmdIndietro") == 0) {
                // More than a display: its text is the current position handed to saves and moves.
                // It holds the 1-based position of the card and is empty on a new one.
                m_lblPosizione = new QLabel(box);
                m_lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
                m_lblPosizione->setFont(look::verdanaPixels(14, true));
                m_lblPosizione->setAlignment(Qt::AlignCenter);
                m_lblPosizione->setFixedWidth(56);
                boxRow->addWidget(m_lblPosizione);
            }
        }
        row->addWidget(box);
    }
    row->addStretch();
    return toolbar;
}

// The fields with their captions, laid out in rows from the field table.
TfrmIstruttori::FieldBoxes TfrmIstruttori::buildFields(QWidget *leftSection, QWidget *rightSection)
{
    // Gets an entry for each id in the field table. The attachment ids are not in that table and
    // have no box.
    FieldBoxes boxes{};
    // Makes one bar for each separator row, in list order, as SectionRows expects them.
    auto addBars = [this](QWidget *section, const QList<int> &rows, int firstNumber) {
        QList<QFrame *> bars;
        for (int k = 0; k < rows.size(); ++k) {
            QFrame *bar = filledBox(QStringLiteral("shpRigo%1").arg(firstNumber + k), look::RoyalBlue, section);
            bar->setFixedHeight(barHeight);
            m_editing->clearsHint(bar);
            bars << bar;
        }
        return bars;
    };
    // The bars are numbered from 1 on the left and from 11 on the right, giving shpRigo1 to
    // shpRigo4 and shpRigo11 to shpRigo12, so that no two share an object name.
    SectionRows left(leftSection, leftSeparatorRows, addBars(leftSection, leftSeparatorRows, 1));
    SectionRows right(rightSection, rightSeparatorRows, addBars(rightSection, rightSeparatorRows, 11));

    for (const FieldPlace &place : fieldPlaces) {
        SectionRows &rows = place.section == Section::Left ? left : right;
        QWidget *section = rows.section();

        auto *label = new QLabel(QString::fromUtf8(place.label), section);
        // Drops the three-letter prefix of the control name: txtProvNasc gives the caption
        // lblProvNasc.
        label->setObjectName(QStringLiteral("lbl") + StaffRecord::controlName(place.id).mid(3));
        label->setFont(labelFont());
        // Red marks the two fields that decide whether a contract is listed as due: the expiry and
        // the days of notice.
        if (place.id == Scadenza || place.id == Preavviso)
            label->setStyleSheet(QStringLiteral("color: red;"));

        QWidget *field = nullptr;
        // The type chosen here must stay in step with the casts that follow later:
        // buildFieldButtons takes its fields as QLineEdit and resetStaffCard takes the provinces
        // as QComboBox, neither with a check.
        if (isProvince(place.id)) {
            auto *combo = new QComboBox(section);
            ui::setUpProvinceField(combo);
            combo->setFont(fieldFont());
            field = combo;
        } else {
            auto *edit = new QLineEdit(section);
            edit->setAlignment(alignmentOf(place.id));
            edit->setFont(fieldFont());
            field = edit;
        }
        field->setObjectName(StaffRecord::controlName(place.id));
        m_controls[place.id] = field;
        boxes[place.id] = rows.add(place, label, field);
    }
    left.finish();
    right.finish();
    return boxes;
}

void TfrmIstruttori::buildFieldButtons(const FieldBoxes &boxes)
{
    struct FieldButton {
        const char *name;
        Id beside;
        QStyle::StandardPixmap picture;
        const char *hint;
        void (TfrmIstruttori::*click)();
    };
    const FieldButton buttons[] = {
        {"btnCodFisc", CodFisc, QStyle::SP_DialogApplyButton, "Controlla il codice fiscale.",
         &TfrmIstruttori::btnCodFiscClick},
        {"btnIva", Iva, QStyle::SP_DialogApplyButton, "Controlla il numero di partita IVA.",
         &TfrmIstruttori::btnIvaClick},
        {"btnEmail", Email, QStyle::SP_ArrowRight, "Invia una e-mail all'indirizzo indicato.",
         &TfrmIstruttori::btnEmailClick},
        {"btnIban", Iban, QStyle::SP_DialogApplyButton, "Controlla l'IBAN.",
         &TfrmIstruttori::btnIbanClick},
        {"btnCarta", Carta, QStyle::SP_DialogApplyButton, "Controlla il numero di carta di credito.",
         &TfrmIstruttori::btnCartaClick},
    };
    for (const FieldButton &wanted : buttons) {
        // The cast is unchecked and holds because none of the fields in the table above is a
        // province.
        auto *field = static_cast<QLineEdit *>(control(wanted.beside));
        ui::PictureButton *button = pictureButton(
            QString::fromLatin1(wanted.name),
            style()->standardIcon(wanted.picture).pixmap(QSize(16, 16)), field->parentWidget());
        // At the right end of the field, over it; the text stops before it.
        button->setFixedSize(fieldButtonSize, fieldButtonSize);
        // The same grid cell as the field, so the button lies on top of it and follows when the
        // layout moves or resizes the cell.
        boxes[wanted.beside]->addWidget(button, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
        button->raise();
        field->setTextMargins(0, 0, fieldButtonSize, 0);
        m_editing->hint(button, QString::fromUtf8(wanted.hint));
        connect(button, &ui::PictureButton::clicked, this, wanted.click);
        // Tab reaches the button right after its field.
        setTabOrder(field, button);
    }
}

void TfrmIstruttori::setUpFieldEditing()
{
    // The chain follows the order of the ids from Cognome to Rata and not the field table, so
    // rearranging the table does not change it.
    QList<QWidget *> chain;
    for (int id = Cognome; id <= Rata; ++id) {
        m_editing->highlight(control(Id(id)));
        chain << control(Id(id));
    }
    m_editing->enterChain(chain);

    // Digits-only and amount fields first: what they keep of a paste
    // follows their filter.
    for (Id id : {Iva, Carta, Preavviso})
        m_editing->digitsOnly(control(id));
    for (Id id : {Totale, Rata}) {
        m_editing->amountKeys(control(id));
        m_editing->normalizeAmountOnExit(control(id));
    }
    for (Id id : {CodFisc, Iban, Sesso, ProvNasc, ProvRes})
        m_editing->upperTrimOnRelease(control(id));
    m_editing->trimOnRelease(control(Email));
    // An empty notice is not a whole number, and the scan for contracts due would pass the card
    // over.
    m_editing->zeroWhenEmpty(control(Preavviso));
    // Typing drops the blanks of these codes; a paste does too.
    for (int id = Cognome; id <= Rata; ++id)
        m_editing->keepsToArchive(control(Id(id)), typingLimit(Id(id)),
                                  id == CodFisc || id == Iban || id == Iva || id == Carta);
}

// Reads an attachment from its hidden label and any other field through the editing helper, so
// callers can loop over all ids without knowing the kind of widget.
QString TfrmIstruttori::fieldText(Id id) const
{
    if (auto *label = qobject_cast<const QLabel *>(control(id)))
        return label->text();
    return ui::FieldEditing::textOf(control(id));
}

// The counterpart of fieldText, with the same split between labels and entry fields.
void TfrmIstruttori::setFieldText(Id id, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control(id))) {
        label->setText(text);
        return;
    }
    // Shown whole: a stored instalment may be longer than the 15 characters
    // that can be typed into it.
    ui::FieldEditing::setTextOf(control(id), text);
}

void TfrmIstruttori::resetStaffCard()
{
    // Covers every id, so the attachments of the previous card are emptied too and cannot be saved
    // with the new one.
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        setFieldText(Id(id), newCardValue(Id(id)));
    for (Id id : {ProvNasc, ProvRes}) {
        auto *combo = static_cast<QComboBox *>(control(id));
        // An editable combo box keeps its chosen entry apart from the text in it, so both are
        // cleared.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    m_lblPosizione->clear();
    // From here on the card counts as not taken from the archive. The remembering comes after all
    // fields are set: done earlier, it would make the empty card look changed at once.
    m_shownCard.reset();
    rememberCardOnScreen();
    control(Cognome)->setFocus(Qt::OtherFocusReason);
    ui::announce(this, ui::newCardAnnouncement());
}

// Keeps what the fields give back and not the record that was put into them. A stored text that
// reads back trimmed or cut is then no change made by the user.
void TfrmIstruttori::rememberCardOnScreen()
{
    m_cardPutOnScreen = collectStaffCard();
}

// Answers whether the caller may replace or leave the card. Yes leaves only if the save succeeded,
// No drops the changes, and Cancel or a failed save keeps the card on screen as it is.
bool TfrmIstruttori::mayLeaveCard()
{
    if (!hasUnsavedChanges(collectStaffCard(), m_cardPutOnScreen))
        return true;
    switch (ui::questionWithCancel(unsavedChangesQuestion())) {
    case ui::Answer::Yes:
        return saveStaffCard();
    case ui::Answer::No:
        return true;
    case ui::Answer::Cancel:
        break;
    }
    return false;
}

// The name of a field as its messages show it, taken from its caption. An id without a place in
// the table falls back on its control name without the prefix.
static QString fieldLabel(Id id)
{
    for (const FieldPlace &place : fieldPlaces) {
        if (place.id == id)
            return fieldCaption(QString::fromUtf8(place.label));
    }
    return StaffRecord::controlName(id).mid(3);
}

// Stops at the first field that cannot be stored, warns, puts the focus there and answers true. It
// looks at the whole text, whereas collectStaffCard cuts each field to its maximum, so an overlong
// text can be noticed here before it is shortened.
bool TfrmIstruttori::refusesFieldStorage()
{
    for (int id = Cognome; id <= Rata; ++id) {
        // An amount as stored goes back as it was; one the user changed
        // must be one.
        const QString text = Trim(fieldText(Id(id)));
        const bool amountChanged = (id == Totale || id == Rata) && text != m_cardPutOnScreen.value(Id(id));
        const std::optional<QString> problem =
            fieldStorageProblem(fieldLabel(Id(id)), text, StaffRecord::maxLength(Id(id)), amountChanged);
        if (problem) {
            ui::warning(*problem);
            control(Id(id))->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

// The card as it would be stored now, attachments included. Saving, printing and the test for
// unsaved changes all start from this one reading.
StaffRecord TfrmIstruttori::collectStaffCard() const
{
    StaffRecord record;
    // Trimmed first and cut second, so blanks in front do not use up room: with a maximum of 5,
    // two blanks and "abcde" give "abcde", while the other order would leave "abc".
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        record.setValue(Id(id), Left(Trim(fieldText(Id(id))), StaffRecord::maxLength(Id(id))));
    return record;
}

// Overwrites the fields without asking, so callers settle unsaved changes beforehand. The position
// counts from one.
void TfrmIstruttori::loadStaffCard(const StaffRecord &record, qint64 position)
{
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        setFieldText(Id(id), record.value(Id(id)));
    m_lblPosizione->setText(QString::number(position));
    // Two copies with different uses: this one is the record exactly as it was read, the one
    // remembered next is what the fields make of it.
    m_shownCard = record;
    rememberCardOnScreen();
}

void TfrmIstruttori::announceCard(qint64 position, qint64 count)
{
    if (count <= 0) { // a card picked from a list: the count is read here
        // The card is already on screen at this point, so an archive that cannot be read costs
        // just the total in the announcement and raises no message.
        try {
            StaffFile file;
            file.Open();
            count = file.Count();
        } catch (const ArchiveAccessError &) {
            count = 0; // said without it
        }
    }
    ui::announce(this, ui::cardAnnouncement(position, count, fieldText(Cognome) + QLatin1Char(' ') + fieldText(Nome)));
}

// Answers true when the card was written, which mayLeaveCard relies on before it lets the card go.
// The card's content is checked first and the fit of each field second; the archive is not touched
// until both have passed.
bool TfrmIstruttori::saveStaffCard()
{
    const StaffRecord card = collectStaffCard();
    if (const auto verdict = checkStaffCardForSave(card, ui::today())) {
        ui::show(*verdict, *this);
        return false;
    }
    if (refusesFieldStorage())
        return false;

    // On a new card the position text is empty and m_shownCard holds nothing. For a card from the
    // archive m_shownCard is the state it was read in, against which a change made meanwhile can
    // be noticed.
    const CardOutcome<StaffRecord> outcome = saveCardOnScreen(
        [] { return StaffFile(); }, m_lblPosizione->text(), card, m_shownCard,
        [](bool again) {
            // No is the default answer, so a hasty press of Enter does not confirm. The flag
            // chooses the wording for a card that changed once more after the first question.
            return ui::questionDefaultNo(again ? cardChangedAgainQuestion() : cardChangedMeanwhileQuestion());
        },
        staffCardBoxes());
    showOutcome(outcome);
    return outcome.saved.has_value();
}

void TfrmIstruttori::moveTo(CardMove move)
{
    // Reads the position label when it is called, not when it is made, so a second call starts
    // from whatever position a save has set in between.
    const auto moveNow = [this, move] {
        return moveCard([] { return StaffFile(); }, move, m_lblPosizione->text(), staffCardBoxes());
    };
    // The move is worked out before any question is asked, because its outcome tells whether the
    // card on screen would be replaced at all.
    CardOutcome<StaffRecord> outcome = moveNow();
    // A move that shows no other card drops nothing.
    if (outcome.show && hasUnsavedChanges(collectStaffCard(), m_cardPutOnScreen)) {
        // A new card just saved at position 12 has that number in the label, and the repeated move
        // starts from 12 instead of from an empty position. After a No the move is repeated as
        // well, and the archive is read afresh.
        if (!mayLeaveCard())
            return;
        // A save may have given the card a position: the move starts there.
        outcome = moveNow();
    }
    showOutcome(outcome);
}

// Applies the result of a save or a move in a fixed order. The position is cleared first, so that
// a shown or saved card can still set its own, and the messages come last, when the screen already
// matches the archive.
void TfrmIstruttori::showOutcome(const CardOutcome<StaffRecord> &outcome)
{
    if (outcome.clearPosition)
        m_lblPosizione->clear();
    if (outcome.show) {
        loadStaffCard(*outcome.show, outcome.position);
        announceCard(outcome.position, outcome.count);
    }
    if (outcome.saved) {
        // The saved state becomes the base for the next save; with the old one kept, the user's
        // own save would look like a change made by someone else.
        m_shownCard = outcome.saved;
        m_lblPosizione->setText(QString::number(outcome.position));
        // A field shows what the archive now holds (the blanks around a
        // text are not kept).
        for (int id = 0; id < StaffRecord::FieldCount; ++id) {
            // Fields that already agree are left alone, since setting the text of a line edit
            // again moves its cursor and drops its undo history.
            if (fieldText(Id(id)) != outcome.saved->value(Id(id)))
                setFieldText(Id(id), outcome.saved->value(Id(id)));
        }
        // What was just saved is no longer an unsaved change.
        rememberCardOnScreen();
    }
    for (const QString &notice : outcome.notices)
        ui::show(ui::BoxKind::Warning, notice);
    if (outcome.box)
        ui::show(outcome.box->kind, outcome.box->text);
}

void TfrmIstruttori::showFirstStaffCard() { moveTo(CardMove::First); }
void TfrmIstruttori::showPreviousStaffCard() { moveTo(CardMove::Previous); }
void TfrmIstruttori::showNextStaffCard() { moveTo(CardMove::Next); }
void TfrmIstruttori::showLastStaffCard() { moveTo(CardMove::Last); }

void TfrmIstruttori::cmdNuovoClick()
{
    if (mayLeaveCard())
        resetStaffCard();
}

// Called while the list that was picked from is still open. If the user chooses to stay, the pick
// is dropped and the card on screen is not touched.
void TfrmIstruttori::showPickedStaffCard(const StaffRecord &record, qint64 position)
{
    if (mayLeaveCard()) {
        loadStaffCard(record, position);
        // The list gives a position but no total; the 0 makes announceCard read the count itself.
        announceCard(position, 0);
    }
}
void TfrmIstruttori::cmdSalvaClick() { saveStaffCard(); }
void TfrmIstruttori::cmdPrimoClick() { showFirstStaffCard(); }
void TfrmIstruttori::cmdIndietroClick() { showPreviousStaffCard(); }
void TfrmIstruttori::cmdAvantiClick() { showNextStaffCard(); }
void TfrmIstruttori::cmdUltimoClick() { showLastStaffCard(); }

void TfrmIstruttori::cmdTrovaClick()
{
    TfrmTrovaIstruttori screen(this);
    screen.setMemory(QStringLiteral("istruttori"));
    // Runs inside the modal call below, so both this window and the list exist whenever it is
    // used.
    screen.onStaffPicked = [this](const StaffRecord &record, qint64 position) {
        showPickedStaffCard(record, position);
    };
    ui::runModal(screen);
}

void TfrmIstruttori::cmdScadutiClick()
{
    // Works on the archive as stored: an expiry changed on screen has no effect on the list until
    // the card is saved.
    TfrmDaRinnovare screen(this);
    screen.onStaffPicked = [this](const StaffRecord &record, qint64 position) {
        showPickedStaffCard(record, position);
    };
    ui::runModal(screen);
}

void TfrmIstruttori::cmdFileClick()
{
    // The order of the ids from File01 to Desc03 is the order of the values, both on the way out
    // and on the way back.
    QStringList values;
    for (int id = File01; id <= Desc03; ++id)
        values << Trim(fieldText(Id(id)));
    // Nothing comes back when the editing is abandoned, and the labels then keep their values.
    const std::optional<AttachmentSet> edited =
        editAttachments(AttachmentSet::fromValues(values), AttachmentOwner::StaffCard, this);
    if (!edited)
        return;
    // Stored with the card at the next save.
    const QStringList applied = edited->toValues();
    // value() gives an empty text past the end of the list, so a shorter result empties the
    // remaining labels instead of failing.
    for (int id = File01; id <= Desc03; ++id)
        setFieldText(Id(id), applied.value(id - File01));
}

// Print and preview show the card as it stands on screen, saved or not.
void TfrmIstruttori::cmdAnteprimaClick()
{
    TfrmAnteprimaIstruttore screen(this);
    // Set before the modal run, because the sheet is filled from it. It is a record collected at
    // this moment and does not follow later edits.
    screen.setStaffCard(collectStaffCard());
    ui::runModal(screen);
}

void TfrmIstruttori::cmdStampaClick()
{
    TfrmStampaIstruttore screen(this);
    screen.setStaffCard(collectStaffCard());
    ui::runModal(screen);
}

void TfrmIstruttori::cmdEsportaClick()
{
    // The export reads the staff file and takes nothing from this screen, so unsaved changes do
    // not appear in it.
    TfrmExpIstruttori screen(this);
    ui::runModal(screen);
}

void TfrmIstruttori::cmdGuidaClick()
{
    ui::showHelpPage(HelpTopic::Staff);
}

void TfrmIstruttori::cmdEsciClick()
{
    // Goes through closeEvent, so this button and the window's own close control ask the same
    // question about unsaved changes.
    close();
}

void TfrmIstruttori::btnCodFiscClick()
{
    // A fiscal code made only of digits is a company's VAT number.
    const QString code = Trim(fieldText(CodFisc));
    // "12345678901" opens the VAT number check. An empty field is excluded explicitly and opens
    // the fiscal code check with an empty entry.
    if (!code.isEmpty() && IsNumeric(code))
        runCheck(this, &TfrmPartitaIva::setPartitaIva, code);
    else
        runCheck(this, &TfrmCodFisc::setCodiceFiscale, code);
}

void TfrmIstruttori::btnIvaClick()
{
    runCheck(this, &TfrmPartitaIva::setPartitaIva, Trim(fieldText(Iva)));
}

void TfrmIstruttori::btnCartaClick()
{
    runCheck(this, &TfrmCarta::setNumeroCarta, Trim(fieldText(Carta)));
}

void TfrmIstruttori::btnIbanClick()
{
    runCheck(this, &TfrmIban::setIban, Trim(fieldText(Iban)));
}

void TfrmIstruttori::btnEmailClick()
{
    TMisc::OpenMail(Trim(fieldText(Email)));
}

void TfrmIstruttori::showEvent(QShowEvent *event)
{
    // The reset that follows asks no question about unsaved changes. It relies on closeEvent
    // having asked when the screen was left, and a system restore must not reach it, or the card
    // being typed would be lost.
    QWidget::showEvent(event);
    // Every visit starts with a new card; a window restored by the system is
    // not a new visit.
    if (!event->spontaneous())
        resetStaffCard();
}

void TfrmIstruttori::closeEvent(QCloseEvent *event)
{
    // Ignored in every case, so Qt does not close the window itself: leaving is the work of
    // returnToStart. When the user chooses to stay, the event simply ends here and the card
    // remains.
    event->ignore();
    if (mayLeaveCard())
        ui::returnToStart(this);
}
