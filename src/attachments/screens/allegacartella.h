#pragma once

#include "attachments/attachmentset.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FieldEditing;
class PictureButton;
}
class QWidget;

// The attachment screen of both cards: choose, clear and open up to three
// files and describe them. It works on the set its caller hands it and hands
// the edited set back; it never touches the caller's controls.
class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // The card the screen serves, kept in the hidden `lblMemory`.
    void setOwner(AttachmentOwner owner);
    // Puts the set, each text trimmed, into the six entries.
    void setAttachments(const AttachmentSet &attachments);
    // The six entries as they stand, trimmed.
    AttachmentSet attachments() const;
    // The set applied with "Applica e chiudi"; nothing after "Annulla" or
    // while the screen is open.
    std::optional<AttachmentSet> appliedAttachments() const { return m_applied; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Slot {
        QLineEdit *txtFile;
        QLineEdit *txtDesc;
        QPushButton *btnSfoglia;
        ui::PictureButton *imgCancella;
        QPushButton *btnApri;
    };

    void buildSlot(int index, class QGridLayout *grid, int row);
    void btnSfogliaClick(int index);
    void imgCancellaClick(int index);
    void btnApriClick(int index);
    void updateApri(int index);
    void btnApplicaClick();

    QLabel *m_lblMemory;
    ui::FieldEditing *m_editing = nullptr;
    std::array<Slot, AttachmentSet::SlotCount> m_slots{};
    std::optional<AttachmentSet> m_applied;
    bool m_centred = false;
};

// Shows the attachment screen for the card's set: the edited set (every text
// trimmed) after "Applica e chiudi", nothing after "Annulla".
std::optional<AttachmentSet> editAttachments(const AttachmentSet &attachments,
                                             AttachmentOwner owner, QWidget *parent = nullptr);
