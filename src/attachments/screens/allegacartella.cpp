/*
 * Runs a modal dialog that edits a copy of a card's attachments and returns it if the user applies
 * it. editAttachments fills the fields, runs the dialog and then reads m_applied, which stays
 * empty unless btnApplicaClick has set it. In between, the line edits themselves hold the working
 * data: browsing and clearing write to a path field, and attachments() reads all the fields back.
 * Each path field's textChanged signal keeps the Apri button of its row in step.
 */
#include "attachments/screens/allegacartella.h"

#include "records/texthelpers.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Turns a zero-based slot index into the one-based suffix of the object names: 0 gives "01" and 2
// gives "03".
QString twoDigits(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QLabel *titleLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    // Single border, caption only: the window closes through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *column = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(titleLabel(
        QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del "
                       "pulsante Sfoglia."),
        QStringLiteral("lblRigo01"), this));
    column->addWidget(titleLabel(
        QStringLiteral("Quindi premere Applica e chiudi e poi il pulsante Salva per salvare "
                       "le modifiche."),
        QStringLiteral("lblRigo02"), this));
    column->addWidget(titleLabel(
        QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."),
        QStringLiteral("lblRigo03"), this));

    // Must exist before the loop below, because buildSlot registers its fields with it.
    m_editing = new ui::FieldEditing(this, nullptr);
    auto *grid = new QGridLayout;
    // A slot fills four grid rows, so the three slots start at rows 0, 4 and 8.
    for (int i = 0; i < AttachmentSet::SlotCount; ++i)
        buildSlot(i, grid, 4 * i);
    column->addLayout(grid);

    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    auto *btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    auto *btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    column->addLayout(buttons);

    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    // reject() leaves m_applied empty, which is how the caller learns that nothing is to be
    // changed.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates one slot's widgets as children of the dialog, which therefore owns them, and wires them
// up. The index is captured by value in the connections, so one set of handlers serves all the
// rows.
void TfrmAllegaCartella::buildSlot(int index, QGridLayout *grid, int row)
{
    const QString nn = twoDigits(index);
    const QString ordinal = QString::number(index + 1) + QStringLiteral("°");
    // A reference, so the pointers assigned below land in m_slots, where the click handlers look
    // them up.
    Slot &slot = m_slots[index];

    slot.txtFile = new QLineEdit(this);
    slot.txtFile->setObjectName(QStringLiteral("txtFile") + nn);
    // A path is only chosen with the file dialog or cleared, never typed.
    slot.txtFile->setReadOnly(true);
    slot.txtFile->setMinimumWidth(420);
    QPalette grey = slot.txtFile->palette();
    grey.setColor(QPalette::Text, Qt::gray);
    slot.txtFile->setPalette(grey);

    slot.btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    slot.btnSfoglia->setObjectName(QStringLiteral("btnSfoglia") + nn);
    // Push buttons in a QDialog are auto-default, so without this Enter pressed in a description
    // could open the file dialog.
    slot.btnSfoglia->setAutoDefault(false);
    // Each row's buttons bear the same caption: a reader tells them apart by
    // the file they work on.
    slot.btnSfoglia->setAccessibleName(QStringLiteral("Sfoglia per il ") + ordinal + QStringLiteral(" file allegato"));

    slot.imgCancella = new ui::PictureButton(QStringLiteral("imgCancella") + nn, this);
    slot.imgCancella->setAccessibleName(QStringLiteral("Togli il ") + ordinal + QStringLiteral(" file allegato"));
    slot.imgCancella->setPixmap(style()->standardIcon(QStyle::SP_LineEditClearButton).pixmap(QSize(16, 16)));
    slot.imgCancella->setFixedSize(24, 24);

    slot.btnApri = new QPushButton(QStringLiteral("Apri"), this);
    slot.btnApri->setObjectName(QStringLiteral("btnApri") + nn);
    slot.btnApri->setAutoDefault(false);
    slot.btnApri->setAccessibleName(QStringLiteral("Apri il ") + ordinal + QStringLiteral(" file allegato"));
    // A new path field is empty and has sent no textChanged yet, so the matching button state is
    // set by hand.
    slot.btnApri->setEnabled(false);

    slot.txtDesc = new QLineEdit(this);
    slot.txtDesc->setObjectName(QStringLiteral("txtDesc") + nn);

    grid->addWidget(titleLabel(QStringLiteral("Percorso ") + ordinal + QStringLiteral(" file allegato:"),
                               QStringLiteral("lblPercorso") + nn, this),
                    row, 0, 1, 4);
    grid->addWidget(slot.txtFile, row + 1, 0);
    grid->addWidget(slot.btnSfoglia, row + 1, 1);
    grid->addWidget(slot.imgCancella, row + 1, 2);
    grid->addWidget(slot.btnApri, row + 1, 3);
    grid->addWidget(titleLabel(QStringLiteral("Descrizione ") + ordinal + QStringLiteral(" file allegato:"),
                               QStringLiteral("lblDescrizione") + nn, this),
                    row + 2, 0, 1, 4);
    grid->addWidget(slot.txtDesc, row + 3, 0, 1, 4);

    // The focus look of every field, and a description kept to what the
    // archive stores.
    m_editing->highlight(slot.txtFile);
    m_editing->highlight(slot.txtDesc);
    m_editing->keepsToArchive(slot.txtDesc, AttachmentTextLength);

    // textChanged also fires for setText() and clear(), unlike textEdited, so the browse and clear
    // handlers need not call updateApri themselves.
    connect(slot.txtFile, &QLineEdit::textChanged, this, [this, index] { updateApri(index); });
    connect(slot.btnSfoglia, &QPushButton::clicked, this, [this, index] { btnSfogliaClick(index); });
    connect(slot.imgCancella, &ui::PictureButton::clicked, this, [this, index] { imgCancellaClick(index); });
    connect(slot.btnApri, &QPushButton::clicked, this, [this, index] { btnApriClick(index); });
}

void TfrmAllegaCartella::setOwner(AttachmentOwner owner)
{
    m_lblMemory->setText(memoryText(owner));
}

void TfrmAllegaCartella::setAttachments(const AttachmentSet &attachments)
{
    const AttachmentSet set = attachments.trimmed();
    for (int i = 0; i < AttachmentSet::SlotCount; ++i) {
        m_slots[i].txtFile->setText(set.items[i].path);
        m_slots[i].txtDesc->setText(set.items[i].description);
        // setText() sends no textChanged when the text stays the same, so the button is also
        // refreshed directly.
        updateApri(i);
    }
}

// Slots keep their positions: clearing the first path does not move the second one up, and a
// description without a path is returned as it is.
AttachmentSet TfrmAllegaCartella::attachments() const
{
    AttachmentSet set;
    for (int i = 0; i < AttachmentSet::SlotCount; ++i)
        set.items[i] = {m_slots[i].txtFile->text(), m_slots[i].txtDesc->text()};
    return set.trimmed();
}

void TfrmAllegaCartella::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the first show only, so a dialog shown again stays where the user moved it.
    if (!m_centred) {
        m_centred = true;
        // Subtracting the dialog's own centre turns the screen's centre into a top-left corner. On
        // a 1920 by 1040 area at 0,0 a 600 by 400 dialog goes to 959 - 299 = 660 and 519 - 199 =
        // 320.
        if (QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen())
            move(where->availableGeometry().center() - rect().center());
    }
}

// Only an accepted path replaces the one in the row; the description is not touched in any case.
void TfrmAllegaCartella::btnSfogliaClick(int index)
{
    const ui::FileDialogResult chosen = ui::platform().openFileDialog(
        QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)"));
    switch (chosen.choice) {
    case ui::FileChoice::Picked:
        // A path the archive would keep otherwise would open another file.
        if (const std::optional<QString> problem = attachmentPathProblem(chosen.path)) {
            ui::warning(*problem);
            // Leaves the switch before setText(), so a refused choice keeps the path that was
            // there before.
            break;
        }
        m_slots[index].txtFile->setText(chosen.path);
        break;
    case ui::FileChoice::Cancelled:
        break;
    case ui::FileChoice::Failed:
        // Unlike a cancelled choice, a failed one empties the path, and through textChanged this
        // also disables Apri.
        m_slots[index].txtFile->clear();
        break;
    }
}

// Clears the path alone; the description stays, as a slot may hold one without a file.
void TfrmAllegaCartella::imgCancellaClick(int index)
{
    m_slots[index].txtFile->clear();
}

// Opens the path now shown in the row, even if it has not been applied yet. The empty test matches
// the one in updateApri, which disables the button for a blank path.
void TfrmAllegaCartella::btnApriClick(int index)
{
    const QString path = Trim(m_slots[index].txtFile->text());
    if (path.isEmpty())
        return;
    TMisc::OpenDocument(path);
}

void TfrmAllegaCartella::updateApri(int index)
{
    m_slots[index].btnApri->setEnabled(!Trim(m_slots[index].txtFile->text()).isEmpty());
}

// Takes the trimmed fields at the moment of the click; this is the one place that fills m_applied.
void TfrmAllegaCartella::btnApplicaClick()
{
    m_applied = attachments();
    accept();
}

// The outcome is read from m_applied rather than from the modal run's result. The dialog lives on
// the stack, so its widgets go when this returns, and the set is handed back by value.
std::optional<AttachmentSet> editAttachments(const AttachmentSet &attachments,
                                             AttachmentOwner owner, QWidget *parent)
{
    TfrmAllegaCartella screen(parent);
    screen.setOwner(owner);
    screen.setAttachments(attachments);
    ui::runModal(screen);
    return screen.appliedAttachments();
}
