#pragma once

#include <QWidget>

#include "records/staffrecord.h"
#include "staff/staffcard.h"

#include <array>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace ui {
class FieldEditing;
class HintBar;
} // namespace ui

// The staff registry's working screen ("Anagrafica Lavoratori"): one staff
// card at a time, typed, checked, saved into Dipendenti.pro and browsed in
// file order. A single screen: created once, shown from the start screen and
// hidden again when closed. Its only link to the archive is lblPosizione.
class TfrmIstruttori : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmIstruttori(QWidget *parent = nullptr);

    // ResetStaffCard: a new, empty card; unsaved edits are dropped.
    void resetStaffCard();
    // CollectStaffCard: the card on screen as a record, each text trimmed and
    // cut to its field.
    StaffRecord collectStaffCard() const;
    // SaveStaffCard: validates, then overwrites the card shown or appends a
    // new one. When another person saved the card shown meanwhile, the user
    // chooses between saving over it and seeing theirs.
    // Answers whether the card on screen is now the stored one.
    bool saveStaffCard();
    // LoadStaffCard: shows a stored card and its 1-based position.
    void loadStaffCard(const StaffRecord &record, qint64 position);

    void showFirstStaffCard();
    void showPreviousStaffCard();
    void showNextStaffCard();
    void showLastStaffCard();

public slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnEmailClick();
    void btnIbanClick();
    void btnCartaClick();

protected:
    void showEvent(QShowEvent *event) override;   // FormShow
    void closeEvent(QCloseEvent *event) override; // FormClose

private:
    void buildScreen();
    QWidget *buildToolbar(QWidget *panel);
    // The box each edit field sits in, which its checking button shares.
    using FieldBoxes = std::array<QGridLayout *, StaffRecord::FieldCount>;
    FieldBoxes buildFields(QWidget *leftSection, QWidget *rightSection);
    void buildFieldButtons(const FieldBoxes &boxes);
    void setUpFieldEditing();

    QWidget *control(StaffField::Id id) const { return m_controls[id]; }
    QString fieldText(StaffField::Id id) const;
    void setFieldText(StaffField::Id id, const QString &text);
    void moveTo(CardMove move);
    // Before the card on screen gives way to another card, a new card or the
    // start screen: when it holds unsaved changes, the user chooses to save
    // them, drop them or stay. True when the card may give way.
    bool mayLeaveCard();
    // The card as the archive would keep it is the one now on screen.
    void rememberCardOnScreen();
    // The first field a save could not keep as it shows: says so, puts the
    // focus there and answers true.
    bool refusesFieldStorage();
    // Shows a card a search or list picked, when the card on screen may give way.
    void showPickedStaffCard(const StaffRecord &record, qint64 position);
    // Puts the outcome of a move or a save on view.
    void showOutcome(const CardOutcome<StaffRecord> &outcome);
    // Tells a screen reader which card of how many is now shown.
    void announceCard(qint64 position, qint64 count);

    QWidget *m_background = nullptr;
    QWidget *m_panel = nullptr;
    ui::HintBar *m_hintBar = nullptr;
    ui::FieldEditing *m_editing = nullptr;
    QLabel *m_lblPosizione = nullptr;
    // The stored card as it was shown, which a save over it expects to find
    // in the file; none for a new card.
    std::optional<StaffRecord> m_shownCard;
    // The card as it was put on screen (a new, a loaded or a saved card),
    // against which changes are told.
    StaffRecord m_cardPutOnScreen;
    // Every field of the record, in record order: the 45 edit fields and the
    // six hidden attachment labels.
    std::array<QWidget *, StaffRecord::FieldCount> m_controls{};
};
