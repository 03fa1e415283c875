/*
 * Builds the form in which search criteria are typed, and reports what the user asks for without
 * searching itself. The order of the given entries fixes the grid rows, the Enter chain and the
 * order of texts(), so a criterion is known by its place. The buttons only raise searchRequested
 * and closeRequested; the owner reads texts(), runs the search and calls hideWaitMessage
 * afterwards.
 */
#include "lists/screens/criteriapanel.h"

#include "ui/fieldediting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name must be Latin-1. The parent owns the label, so callers need not delete it.
QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

CriteriaPanel::CriteriaPanel(const QList<Entry> &entries, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel("lblRigo04",
        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                       "nelle schede da trovare e premere il pulsante Cerca."), this));
    layout->addWidget(namedLabel("lblRigo05",
        QStringLiteral("Lasciare in bianco tutti gli altri campi."), this));
    layout->addWidget(namedLabel("lblRigo06",
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                       "contemporaneamente."), this));

    // The entries sit in a frame of their own so that the highlight
    // rectangles, which follow their fields, share the fields' parent.
    auto *fields = new QWidget(this);
    auto *grid = new QGridLayout(fields);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(12);
    m_editing = new ui::FieldEditing(this, nullptr);
    for (const Entry &entry : entries) {
        auto *edit = new QLineEdit(fields);
        edit->setObjectName(entry.name);
        auto *label = new QLabel(entry.label, fields);
        // Drops the first three characters of the entry's name, taken as a prefix: "edtAbc" gives
        // "lblAbc".
        label->setObjectName(QStringLiteral("lbl") + entry.name.mid(3));
        label->setBuddy(edit);
        // Read before the append below, so the first entry gets row 0 and grid rows match the
        // places in m_entries.
        const int row = int(m_entries.size());
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        m_editing->highlight(edit);
        m_entries.append(edit);
    }
    // Set up after the loop, since the chain takes all the fields at once, in entry order.
    m_editing->enterChain(QList<QWidget *>(m_entries.cbegin(), m_entries.cend()));
    layout->addWidget(fields);

    m_lblAttendere = namedLabel("lblAttendere",
        QStringLiteral("Ricerca schede in corso. Attendere..."), this);
    // An explicitly hidden child stays hidden when its parent is shown, so the message does not
    // appear with the panel.
    m_lblAttendere->hide();
    layout->addWidget(m_lblAttendere);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    auto *btnCerca = new QPushButton(QStringLiteral("Cerca"), this);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    auto *btnAnnulla = new QPushButton(QStringLiteral("Chiudi"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    // The entries' Enter walks the chain; it never presses a button.
    btnCerca->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);
    layout->addLayout(buttons);

    // pressed comes before clicked, so the message is already shown when the slots of
    // searchRequested run.
    connect(btnCerca, &QPushButton::pressed, m_lblAttendere, &QWidget::show);
    connect(btnCerca, &QPushButton::clicked, this, &CriteriaPanel::searchRequested);
    connect(btnAnnulla, &QPushButton::clicked, this, &CriteriaPanel::closeRequested);
}

// One text for each entry, untrimmed and with the blank ones included: leaving one out would shift
// the later texts to the wrong fields.
QStringList CriteriaPanel::texts() const
{
    QStringList texts;
    for (const QLineEdit *entry : m_entries)
        texts.append(entry->text());
    return texts;
}

void CriteriaPanel::focusFirstEntry()
{
    if (!m_entries.isEmpty())
        m_entries.first()->setFocus(Qt::OtherFocusReason);
}

// Pressing the button shows the message again for the next search.
void CriteriaPanel::hideWaitMessage()
{
    m_lblAttendere->hide();
}
