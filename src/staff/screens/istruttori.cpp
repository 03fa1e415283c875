#include "staff/screens/istruttori.h"

#include "art/look.h"
#include "attachments/screens/allegacartella.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "records/cardsave.h"
#include "records/texthelpers.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/stampaistruttore.h"
#include "staff/screens/trovaistruttori.h"
#include "ui/accessiblenames.h"
#include "ui/fieldediting.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace {

constexpr QSize clientSize = look::ScreenSize;
constexpr QSize panelSize = look::PanelSize;
constexpr int toolbarHeight = 66;
constexpr int hintBarHeight = 26;
constexpr int sectionTop = toolbarHeight + 6;
constexpr int sectionHeight = panelSize.height() - hintBarHeight - 6 - sectionTop;
constexpr int leftSectionWidth = 652;
constexpr int fieldButtonSize = 22;

// Rows of fields in a section: a label line above each field.
constexpr int firstRowTop = 10;
constexpr int rowHeight = 46;
constexpr int separatorGap = 12;
constexpr int labelHeight = 15;
constexpr int fieldOffset = 17;
constexpr int fieldHeight = 22;

const QColor backgroundTop = look::StaffBlue;
const QColor panelColour = look::StaffPanel;
const QColor royalBlue = look::RoyalBlue;

enum class Section { Left, Right };

// Where each edit field of the card sits: section, row, the number of blue
// separators above the row, and its horizontal place.
struct FieldPlace {
    StaffField::Id id;
    const char *label;
    Section section;
    int row;
    int separatorsAbove;
    int x;
    int width;
};

using namespace StaffField;

// Left: personal, contact, bank, equipment and payment data. Right: identity
// document, job and contract.
const FieldPlace fieldPlaces[] = {
    {Cognome, "Cognome:", Section::Left, 0, 0, 10, 200},
    {Nome, "Nome:", Section::Left, 0, 0, 218, 200},
    {CodFisc, "Codice fiscale:", Section::Left, 0, 0, 426, 176},
    {Sesso, "Sesso:", Section::Left, 0, 0, 610, 32},
    {DataNasc, "Data di nascita:", Section::Left, 1, 0, 10, 110},
    {ComuneNasc, "Comune di nascita:", Section::Left, 1, 0, 128, 236},
    {ProvNasc, "Prov.", Section::Left, 1, 0, 372, 64},
    {Iva, "Partita IVA:", Section::Left, 1, 0, 444, 198},
    {Indirizzo, "Via e numero civico:", Section::Left, 2, 1, 10, 264},
    {Cap, "CAP:", Section::Left, 2, 1, 282, 64},
    {ComuneRes, "Comune di residenza:", Section::Left, 2, 1, 354, 216},
    {ProvRes, "Prov.", Section::Left, 2, 1, 578, 64},
    {Stato, "Stato civile:", Section::Left, 3, 1, 10, 170},
    {Familiari, "Giorni e orari disponibilità:", Section::Left, 3, 1, 188, 454},
    {Recapito, "Recapito preferenziale:", Section::Left, 4, 2, 10, 200},
    {TelCasa, "Tel. casa:", Section::Left, 4, 2, 218, 136},
    {TelCel, "Tel. cellulare:", Section::Left, 4, 2, 362, 136},
    {TelUff, "Tel. ufficio:", Section::Left, 4, 2, 506, 136},
    {Fax, "Fax:", Section::Left, 5, 2, 10, 136},
    {Email, "E-mail:", Section::Left, 5, 2, 154, 240},
    {Qualifiche, "Qualifica principale:", Section::Left, 5, 2, 402, 240},
    {Professione, "Altri titoli:", Section::Left, 6, 2, 10, 264},
    {Iban, "IBAN:", Section::Left, 6, 2, 282, 360},
    {Intestatario, "Intestatario C/C:", Section::Left, 7, 3, 10, 200},
    {Banca, "Banca:", Section::Left, 7, 3, 218, 150},
    {Carta, "Carta di credito n.", Section::Left, 7, 3, 376, 172},
    {ScadeCarta, "Scadenza:", Section::Left, 7, 3, 556, 86},
    {Prodotti, "Equipaggiamento assegnato:", Section::Left, 8, 4, 10, 632},
    {Pagamento, "Modalità di pagamento:", Section::Left, 9, 4, 10, 632},
    {Note, "Note:", Section::Left, 10, 4, 10, 632},
    {TipoDoc, "Tipo di documento:", Section::Right, 0, 0, 10, 306},
    {NumDoc, "Numero:", Section::Right, 1, 0, 10, 149},
    {EnteRil, "Ente di rilascio:", Section::Right, 1, 0, 167, 149},
    {DataRil, "Data di rilascio:", Section::Right, 2, 0, 10, 110},
    {DataSca, "Data di scadenza:", Section::Right, 2, 0, 167, 110},
    {Codice, "Mansione:", Section::Right, 3, 1, 10, 306},
    {Categoria, "Categoria:", Section::Right, 4, 1, 10, 149},
    {Zona, "Livello:", Section::Right, 4, 1, 167, 149},
    {Acquisto, "Tipo contratto:", Section::Right, 5, 1, 10, 306},
    {Decorrenza, "Data assunzione:", Section::Right, 6, 2, 10, 110},
    {Scadenza, "Prossima scadenza:", Section::Right, 6, 2, 167, 110},
    {Preavviso, "Giorni di preavviso:", Section::Right, 7, 2, 10, 60},
    {Totale, "Compenso totale: €", Section::Right, 7, 2, 167, 149},
    {Frazionamento, "Frazionamento:", Section::Right, 8, 2, 10, 306},
    {Rata, "Importo rata: €", Section::Right, 9, 2, 10, 149},
};

// The rows above which a royal-blue bar runs across a section.
const QList<int> leftSeparatorRows = {2, 4, 7, 8};
const QList<int> rightSeparatorRows = {3, 6};

int rowTop(int row, int separatorsAbove)
{
    return firstRowTop + row * rowHeight + separatorsAbove * separatorGap;
}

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
    switch (id) {
    case Decorrenza: case Scadenza:
        return FormatDate(ui::today());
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

QFrame *filledBox(const QString &name, const QColor &colour, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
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
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8, 3, 12, 9));   // the sheet going in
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
    setMinimumSize(clientSize);
    resize(clientSize);
    setWindowState(windowState() | Qt::WindowMaximized);
    buildScreen();
}

void TfrmIstruttori::buildScreen()
{
    m_background = new ui::GradientBackground(backgroundTop, this);
    m_background->setObjectName(QStringLiteral("imgSfondo"));
    m_panel = filledBox(QStringLiteral("panScheda"), panelColour, m_background);
    m_panel->resize(panelSize);

    m_hintBar = new ui::HintBar(QStringLiteral("Pronto per salvare una nuova scheda..."), m_panel);
    m_hintBar->setGeometry(0, panelSize.height() - hintBarHeight, panelSize.width(), hintBarHeight);
    m_editing = new ui::FieldEditing(this, m_hintBar);

    QWidget *toolbar = buildToolbar(m_panel);
    toolbar->setGeometry(6, 4, panelSize.width() - 12, toolbarHeight - 6);

    QFrame *left = filledBox(QStringLiteral("panAnagrafica"), Qt::white, m_panel);
    left->setGeometry(6, sectionTop, leftSectionWidth, sectionHeight);
    QFrame *right = filledBox(QStringLiteral("panContratto"), Qt::white, m_panel);
    right->setGeometry(6 + leftSectionWidth + 6, sectionTop,
                       panelSize.width() - leftSectionWidth - 18, sectionHeight);

    auto addSeparators = [this](QWidget *section, const QList<int> &rows, int firstNumber) {
        for (int k = 0; k < rows.size(); ++k) {
            QFrame *bar = filledBox(QStringLiteral("shpRigo%1").arg(firstNumber + k), royalBlue, section);
            bar->setGeometry(8, rowTop(rows[k], k) + 3, section->width() - 16, 3);
            m_editing->clearsHint(bar);
        }
    };
    addSeparators(left, leftSeparatorRows, 1);
    addSeparators(right, rightSeparatorRows, 11);

    buildFields(left, right);
    buildFieldButtons();
    setUpFieldEditing();

    // The attachments of the card, kept between loading and saving.
    for (int id = File01; id <= Desc03; ++id) {
        auto *label = new QLabel(m_panel);
        label->setObjectName(StaffRecord::controlName(Id(id)));
        label->hide();
        m_controls[id] = label;
    }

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
        QFrame *box = filledBox(QStringLiteral("shpBarra%1").arg(++boxNumber), Qt::white, toolbar);
        m_editing->clearsHint(box);
        auto *boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins(4, 2, 4, 2);
        boxRow->setSpacing(2);
        for (const Tool &tool : tools) {
            const QString caption = QString::fromUtf8(tool.caption);
            ui::PictureButton *button = pictureButton(QString::fromLatin1(tool.name),
                                                      ui::toolPicture(tool.picture, caption), box);
            button->setAccessibleName(caption);
            button->setFixedSize(60, 54);
            m_editing->hint(button, QString::fromUtf8(tool.hint));
            connect(button, &ui::PictureButton::clicked, this, tool.click);
            boxRow->addWidget(button);
            if (qstrcmp(tool.name, "cmdIndietro") == 0) {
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

void TfrmIstruttori::buildFields(QWidget *leftSection, QWidget *rightSection)
{
    for (const FieldPlace &place : fieldPlaces) {
        QWidget *section = place.section == Section::Left ? leftSection : rightSection;
        const int top = rowTop(place.row, place.separatorsAbove);

        auto *label = new QLabel(QString::fromUtf8(place.label), section);
        label->setObjectName(QStringLiteral("lbl") + StaffRecord::controlName(place.id).mid(3));
        label->setFont(labelFont());
        if (place.id == Scadenza || place.id == Preavviso)
            label->setStyleSheet(QStringLiteral("color: red;"));
        label->setGeometry(place.x, top, std::max(place.width, label->sizeHint().width()), labelHeight);

        QWidget *field = nullptr;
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
        field->setGeometry(place.x, top + fieldOffset, place.width, fieldHeight);
        m_controls[place.id] = field;
    }
}

void TfrmIstruttori::buildFieldButtons()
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
        auto *field = static_cast<QLineEdit *>(control(wanted.beside));
        ui::PictureButton *button = pictureButton(
            QString::fromLatin1(wanted.name),
            style()->standardIcon(wanted.picture).pixmap(QSize(16, 16)), field->parentWidget());
        // At the right end of the field, over it; the text stops before it.
        const QRect place = field->geometry();
        button->setGeometry(place.right() + 1 - fieldButtonSize, place.top(), fieldButtonSize,
                            fieldButtonSize);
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
    QList<QWidget *> chain;
    for (int id = Cognome; id <= Rata; ++id) {
        m_editing->highlight(control(Id(id)));
        chain << control(Id(id));
    }
    m_editing->enterChain(chain);

    for (int id = Cognome; id <= Rata; ++id) {
        if (auto *edit = qobject_cast<QLineEdit *>(control(Id(id))))
            m_editing->typingLimit(edit, typingLimit(Id(id)));
    }
    for (Id id : {Iva, Carta, Preavviso})
        m_editing->digitsOnly(control(id));
    for (Id id : {Totale, Rata}) {
        m_editing->amountKeys(control(id));
        m_editing->normalizeAmountOnExit(control(id));
    }
    for (Id id : {CodFisc, Iban, Sesso, ProvNasc, ProvRes})
        m_editing->upperTrimOnRelease(control(id));
    m_editing->trimOnRelease(control(Email));
    m_editing->zeroWhenEmpty(control(Preavviso));
}

QString TfrmIstruttori::fieldText(Id id) const
{
    if (auto *label = qobject_cast<const QLabel *>(control(id)))
        return label->text();
    return ui::FieldEditing::textOf(control(id));
}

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
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        setFieldText(Id(id), newCardValue(Id(id)));
    for (Id id : {ProvNasc, ProvRes}) {
        auto *combo = static_cast<QComboBox *>(control(id));
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    m_lblPosizione->clear();
    m_shownCard.reset();
    control(Cognome)->setFocus(Qt::OtherFocusReason);
}

StaffRecord TfrmIstruttori::collectStaffCard() const
{
    StaffRecord record;
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        record.setValue(Id(id), Left(Trim(fieldText(Id(id))), StaffRecord::maxLength(Id(id))));
    return record;
}

void TfrmIstruttori::loadStaffCard(const StaffRecord &record, qint64 position)
{
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        setFieldText(Id(id), record.value(Id(id)));
    m_lblPosizione->setText(QString::number(position));
    m_shownCard = record;
}

void TfrmIstruttori::saveStaffCard()
{
    const StaffCardEntries entries{fieldText(Cognome), fieldText(Nome), fieldText(Decorrenza),
                                   fieldText(Scadenza), fieldText(Preavviso)};
    if (const auto problem = checkStaffCardForSave(entries, ui::today())) {
        if (problem->kind == ui::BoxKind::Plain)
            ui::message(problem->message);
        else
            ui::platform().dialog(problem->kind, problem->message);
        if (!problem->focusField.isEmpty())
            findChild<QWidget *>(problem->focusField)->setFocus(Qt::OtherFocusReason);
        return;
    }

    const StaffRecord record = collectStaffCard();
    const qint64 position = cardPosition(m_lblPosizione->text());
    CardSave<StaffRecord> save;
    try {
        save = saveCardOrAsk(
            [] { return StaffFile(); }, position, record, m_shownCard,
            [] { return ui::question(cardChangedMeanwhileQuestion()); });
    } catch (const ArchiveAccessError &error) {
        reportAccessFailure(error);
        return;
    }
    if (save.outcome == CardSave<StaffRecord>::ChangedMeanwhile) {
        loadStaffCard(save.inFile, save.position);
        return;
    }

    m_shownCard = asStored(record);
    if (save.outcome == CardSave<StaffRecord>::Updated) {
        ui::information(staffCardUpdatedMessage());
    } else {
        // From now on the card on screen is the stored one: saving again
        // overwrites it.
        m_lblPosizione->setText(QString::number(save.position));
        ui::information(staffCardInsertedMessage());
    }
}

void TfrmIstruttori::reportAccessFailure(const ArchiveAccessError &error)
{
    if (error.inUse())
        ui::warning(archiveInUseMessage());
    else
        ui::error(staffArchiveAccessMessage());
}

void TfrmIstruttori::moveTo(StaffMove move)
{
    StaffMovePlan plan;
    StaffRecord record;
    // The record is read completely and the file closed before anything on
    // screen changes: a failed move leaves the card as it was.
    try {
        StaffFile file;
        file.Open();
        plan = planStaffMove(move, m_lblPosizione->text(), file.Count());
        if (plan.action == StaffMovePlan::ShowCard)
            record = file.ReadAt(plan.index);
        file.Close();
    } catch (const ArchiveAccessError &error) {
        reportAccessFailure(error);
        return;
    }

    if (plan.clearPosition)
        m_lblPosizione->clear();
    switch (plan.action) {
    case StaffMovePlan::ShowCard:
        loadStaffCard(record, plan.index + 1);
        break;
    case StaffMovePlan::ReportEmptyArchive:
        ui::information(staffArchiveEmptyMessage());
        break;
    case StaffMovePlan::StayPut:
        break;
    }
}

void TfrmIstruttori::showFirstStaffCard() { moveTo(StaffMove::First); }
void TfrmIstruttori::showPreviousStaffCard() { moveTo(StaffMove::Previous); }
void TfrmIstruttori::showNextStaffCard() { moveTo(StaffMove::Next); }
void TfrmIstruttori::showLastStaffCard() { moveTo(StaffMove::Last); }

void TfrmIstruttori::cmdNuovoClick() { resetStaffCard(); }
void TfrmIstruttori::cmdSalvaClick() { saveStaffCard(); }
void TfrmIstruttori::cmdPrimoClick() { showFirstStaffCard(); }
void TfrmIstruttori::cmdIndietroClick() { showPreviousStaffCard(); }
void TfrmIstruttori::cmdAvantiClick() { showNextStaffCard(); }
void TfrmIstruttori::cmdUltimoClick() { showLastStaffCard(); }

void TfrmIstruttori::cmdTrovaClick()
{
    TfrmTrovaIstruttori screen(this);
    screen.setMemory(QStringLiteral("istruttori"));
    screen.onStaffPicked = [this](const StaffRecord &record, qint64 position) {
        loadStaffCard(record, position);
    };
    ui::runModal(screen);
}

void TfrmIstruttori::cmdScadutiClick()
{
    TfrmDaRinnovare screen(this);
    screen.onStaffPicked = [this](const StaffRecord &record, qint64 position) {
        loadStaffCard(record, position);
    };
    ui::runModal(screen);
}

void TfrmIstruttori::cmdFileClick()
{
    QStringList values;
    for (int id = File01; id <= Desc03; ++id)
        values << Trim(fieldText(Id(id)));
    const std::optional<AttachmentSet> edited =
        editAttachments(AttachmentSet::fromValues(values), AttachmentOwner::StaffCard, this);
    if (!edited)
        return;
    // Stored with the card at the next save.
    const QStringList applied = edited->toValues();
    for (int id = File01; id <= Desc03; ++id)
        setFieldText(Id(id), applied.value(id - File01));
}

// Print and preview show the card as it stands on screen, saved or not.
void TfrmIstruttori::cmdAnteprimaClick()
{
    TfrmAnteprimaIstruttore screen(this);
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
    TfrmExpIstruttori screen(this);
    ui::runModal(screen);
}

void TfrmIstruttori::cmdGuidaClick()
{
    ui::showHelpPage(HelpTopic::Staff);
}

void TfrmIstruttori::cmdEsciClick()
{
    close();
}

void TfrmIstruttori::btnCodFiscClick()
{
    // A fiscal code made only of digits is a company's VAT number.
    const QString code = Trim(fieldText(CodFisc));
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
    TMisc::Open(QStringLiteral("\"mailto:") + Trim(fieldText(Email)) + QStringLiteral("\""));
}

void TfrmIstruttori::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every visit starts with a new card; a window restored by the system is
    // not a new visit.
    if (!event->spontaneous())
        resetStaffCard();
}

void TfrmIstruttori::closeEvent(QCloseEvent *event)
{
    event->ignore();
    ui::returnToStart(this);
}

void TfrmIstruttori::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_panel->move(std::max(0, (width() - panelSize.width()) / 2),
                  std::max(0, (height() - panelSize.height()) / 2));
}
