#include "checks/screens/checkscreen.h"

#include "art/look.h"
#include "ui/fieldediting.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckScreen::CheckScreen(const Layout &layout, QWidget *parent)
    : QDialog(parent),
      m_check(layout.check)
{
    setObjectName(layout.screenName);
    setWindowTitle(layout.caption);
    // Single border, caption only: the window is closed with "Chiudi".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_lblTitolo = new QLabel(layout.title, this);
    m_lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    m_lblTitolo->setWordWrap(true);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(layout.entryName);
    m_entry->setFont(look::courierNew(20, true));
    // Wide enough to show the longest entry whole.
    m_entry->setMinimumWidth(m_entry->fontMetrics().horizontalAdvance(QLatin1Char('W'))
                                 * layout.maxLength
                             + 16);

    m_btnControlla = new QPushButton(QStringLiteral("Controlla"), this);
    m_btnControlla->setObjectName(QStringLiteral("btnControlla"));
    m_btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_btnChiudi->setObjectName(QStringLiteral("btnChiudi"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnControlla);
    buttons->addWidget(m_btnChiudi);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_lblTitolo);
    column->addWidget(m_entry);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption.
    column->addStrut(ui::captionWidth(windowTitle()));

    m_editing = new ui::FieldEditing(this, nullptr);
    m_editing->highlight(m_entry);
    // The caller's text is checked whole, however long; only typing stops
    // at the entry's length.
    m_editing->typingLimit(m_entry, layout.maxLength);
    if (layout.digitsOnly)
        m_editing->digitsOnly(m_entry);
    if (layout.upperTrimOnRelease)
        m_editing->upperTrimOnRelease(m_entry);
    // Installed after the field conventions, so it sees Enter before the
    // digit filter would swallow it.
    m_entry->installEventFilter(this);

    connect(m_btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(m_btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void CheckScreen::btnControllaClick()
{
    const Verdict verdict = m_check(m_entry->text());
    ui::show(verdict.kind, verdict.message);
    if (!verdict.focus.isEmpty()) {
        focusEntry();
        return;
    }
    accept();
}

void CheckScreen::focusEntry()
{
    m_entry->setFocus(Qt::OtherFocusReason);
}

void CheckScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        ui::centreOnScreen(this);
    }
    focusEntry();
}

bool CheckScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_btnControlla->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
