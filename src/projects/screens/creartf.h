#pragma once

#include "records/projectrecord.h"

#include <QDialog>

class QLabel;

// " Esporta scheda in RTF": asks for the go-ahead and writes the project card
// on screen, saved or not, into Scheda_Progetto.rtf in the program's folder,
// then offers to open it. Created by the project card for one use, with its
// lblMemory set to "referti" and the card it shows.
class TfrmCreaRTF : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCreaRTF(QWidget *parent = nullptr);

    // The caller's context (lblMemory).
    void setMemory(const QString &memory);
    // The card as the project card screen shows it.
    void setProjectCard(const ProjectRecord &card) { m_card = card; }

private slots:
    // Exports when called from the project card, then closes the window
    // whatever the outcome.
    void btnStampaClick();

private:
    // The two questions, the file and the hand-over to the word processor.
    void exportSheet();

    QLabel *m_lblMemory = nullptr;
    ProjectRecord m_card;
};
