#include "projects/screens/calendario.h"

#include "art/look.h"
#include "projects/projectcard.h"
#include "records/texthelpers.h"
#include "ui/announcement.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmCalendario::TfrmCalendario(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCalendario"));
    setWindowTitle(QStringLiteral(" Importazione data"));
    // Fixed size, no window buttons: the picker is left by Importa or Annulla.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *caption = new QLabel(QStringLiteral("Importare una data:"), this);
    caption->setFont(look::verdanaPixels(13));

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calendar->setAccessibleName(QStringLiteral("Calendario"));
    m_calendar->setGridVisible(true);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Four-digit years only, so that the written date always has ten characters.
    m_calendar->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    m_calendar->setSelectedDate(ui::today());

    auto *btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setDefault(true);
    auto *btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImportaData);
    buttons->addWidget(btnAnnulla);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption.
    layout->addStrut(ui::captionWidth(windowTitle()));

    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            &TfrmCalendario::calAppuntamentiPageChanged);
    // A reader hears only the day number of the grid's cell: each move says
    // the whole date, each page its month and year.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        ui::announce(this, QLocale().toString(m_calendar->selectedDate(), QStringLiteral("dddd d MMMM yyyy")));
    });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate selected = m_calendar->selectedDate();
        if (selected.year() != year || selected.month() != month) // else the date says it
            ui::announce(this, QLocale().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy")));
    });
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    // Enter on a day (or a double click) imports it, as Importa does.
    connect(m_calendar, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCalendario::setMemory(const QString &memory)
{
    m_memory->setText(memory);
}

void TfrmCalendario::btnImportaDataClick()
{
    const std::optional<ProjectField::Id> field = pickerTargetField(m_memory->text());
    if (!field)
        return;
    if (onDateImported)
        onDateImported(*field, formatDate(m_calendar->selectedDate()));
    accept();
}

void TfrmCalendario::calAppuntamentiPageChanged(int year, int month)
{
    // The chosen day goes with the month on view, so that Importa writes the
    // date the user sees: the same day number, or the month's last day.
    const QDate chosen = m_calendar->selectedDate();
    if (chosen.year() == year && chosen.month() == month)
        return;
    const QDate first(year, month, 1);
    m_calendar->setSelectedDate(first.addDays(std::min(chosen.day(), first.daysInMonth()) - 1));
}
