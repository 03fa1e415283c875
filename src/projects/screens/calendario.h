#pragma once

#include "records/projectrecord.h"

#include <QDialog>

#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;

// The date picker of the project card: a month calendar that starts on today
// and writes the chosen day, as dd/mm/yyyy, into the date field named by
// lblMemory ("referti_datainizio" or "referti_datascade").
class TfrmCalendario : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *parent = nullptr);

    // lblMemory: the field the picker was opened for.
    void setMemory(const QString &memory);

    // Receives the picked date for the field named by lblMemory.
    std::function<void(ProjectField::Id field, const QString &dateText)> onDateImported;

private slots:
    void btnImportaDataClick();
    void calAppuntamentiPageChanged(int year, int month);

private:
    QCalendarWidget *m_calendar;
    QLabel *m_memory;
};
