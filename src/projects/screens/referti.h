#pragma once

#include <QHash>
#include <QWidget>

#include "projects/projectcard.h"
#include "records/projectrecord.h"

class QCheckBox;
class QIcon;
class QLabel;
class QStackedWidget;
namespace ui {
class PictureButton;
class FieldEditing;
class HintBar;
}

// The project card screen: one card of the chosen year, a header always on
// view and five sections of which one shows at a time. It is the only writer
// of the yearly project files.
class TfrmReferti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget *parent = nullptr);

    // The year chosen on the year selection screen: its file (lblFile) and the
    // window title naming the year.
    void setArchive(const QString &filePath, const QString &title);

    // Shows card `index` (0-based) of the open year's file (ShowCard).
    void showCard(ProjectFile &file, qint64 index);
    // The year's file path, as held by lblFile.
    QString filePath() const;
    // The responsible person imported from the staff registry.
    void setResponsible(const QString &name, const QString &contact);

    // ShowSection: brings the section forward and puts the focus on its field.
    void showSection(CardSection section);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void cmdPrimoClick() { move(CardMove::First); }
    void cmdIndietroClick() { move(CardMove::Previous); }
    void cmdAvantiClick() { move(CardMove::Next); }
    void cmdUltimoClick() { move(CardMove::Last); }
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdScadutiClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { close(); }
    void impResponsabileClick();

private:
    void buildScreen();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildSections();
    QWidget *buildSectionPanel(CardSection section);
    QWidget *makeField(const CardField &field, QWidget *parent);
    ui::PictureButton *makeTool(const QString &name, const QIcon &icon, const QString &caption,
                                   const QString &hint, void (TfrmReferti::*click)());
    void setUpFieldEditing();

    // ClearCard, CardToRecord and the record onto the screen.
    void clearCard();
    ProjectRecord cardToRecord() const;
    void putRecord(const ProjectRecord &record);
    void bindSectionKeys();
    QWidget *field(ProjectField::Id id) const { return m_fields.value(id); }
    QString fieldText(ProjectField::Id id) const;
    void setFieldText(ProjectField::Id id, const QString &text);

    void move(CardMove move);
    // Before the card on screen gives way to another card, a new card or the
    // start screen: when it holds unsaved changes, the user chooses to save
    // them, drop them or stay. True when the card may give way.
    bool mayLeaveCard();
    // Validates and saves; true when the card on screen is now the stored one.
    bool saveCard();
    // The first field a save could not keep as it shows: says so, brings it
    // forward and answers true.
    bool refusesFieldStorage();
    void rememberCardOnScreen();
    // Puts the outcome of a move or a save on view.
    void showOutcome(const CardOutcome<ProjectRecord> &outcome);
    void openDatePicker(ProjectField::Id dateField);
    // Opens the picked card of a search or list screen.
    void showPickedCard(const ProjectRecord &record, qint64 index);
    // Tells a screen reader which card of how many is now shown.
    void announceCard(qint64 position, qint64 count);

    QHash<int, QWidget *> m_fields;
    // The multi-line texts as they were put on screen, kept unchanged until
    // the user edits them.
    QHash<int, QString> m_memoTexts;
    QCheckBox *m_terminato = nullptr;
    QLabel *m_file = nullptr;
    QLabel *m_position = nullptr;
    // The stored card as it was shown, which a save over it expects to find
    // in the file; none for a new card.
    std::optional<ProjectRecord> m_shownCard;
    // The card as it was put on screen, against which changes are told.
    ProjectRecord m_cardPutOnScreen;
    QStackedWidget *m_sections = nullptr;
    QHash<int, QWidget *> m_panels;
    QHash<int, ui::PictureButton *> m_tabsA;
    QHash<int, QLabel *> m_tabsB;
    ui::HintBar *m_hintBar = nullptr;
    ui::FieldEditing *m_editing = nullptr;
};
