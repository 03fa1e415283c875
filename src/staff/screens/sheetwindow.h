#pragma once

#include "records/staffrecord.h"
#include "ui/report/report.h"

#include <QDialog>
#include <QPrintPreviewDialog>
#include <QStringList>

class QPushButton;

// The small confirmation window shared by the staff card's print and preview:
// a picture, a bold title, seven lines of explanation, "Annulla" and the
// button that goes ahead (btnStampa). It holds the card as the staff card
// screen collected it when the window was opened.
class StaffSheetWindow : public QDialog
{
    Q_OBJECT
public:
    struct Texts {
        QString screenName;
        QString caption;
        QString title;
        QStringList lines; // seven, one per label
        QString goAheadCaption;
    };

    StaffSheetWindow(const Texts &texts, QWidget *parent);

    // The card on screen, saved or not.
    void setStaffCard(const StaffRecord &card) { m_card = card; }

protected:
    // FillStaffSheet: the sheet filled from the card, stamped with this moment.
    report::PreparedReport fillStaffSheet() const;
    virtual void btnStampaClick() = 0;

private:
    StaffRecord m_card;
};

// The print preview of a prepared report: modal, maximised, read-only, with
// the preview's own print, zoom and page buttons. It paints the same prepared
// pages the printer gets.
class ReportPreview : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    ReportPreview(const report::PreparedReport &prepared, QPrinter *printer, QWidget *parent);

    const report::PreparedReport &prepared() const { return m_prepared; }

private:
    report::PreparedReport m_prepared;
};

// Shows the report in the preview until the user closes it.
void showReportPreview(const report::PreparedReport &prepared, QWidget *parent);
