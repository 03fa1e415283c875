/*
 * Builds a small confirmation window and, on its export button, turns one project card into an RTF
 * document. The caller has to supply both the memory text and the card before showing it, because
 * the button does nothing unless the memory text is "referti". From there the work runs through
 * two questions with the file written between them, and a refusal or a failed write ends it early.
 */
#include "projects/screens/creartf.h"

#include "projects/rtfsheet.h"
#include "records/archiveerror.h"
#include "records/texthelpers.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Label names carry on from firstNumber and are padded to two digits: firstNumber 4 with three
// lines gives lblRigo04, lblRigo05 and lblRigo06. A second block must start after the last number
// of the first one, or two labels share a name.
void addLines(QVBoxLayout *column, QWidget *parent, const QStringList &lines, int firstNumber)
{
    for (int line = 0; line < lines.size(); ++line) {
        auto *label = new QLabel(lines.at(line), parent);
        label->setObjectName(QStringLiteral("lblRigo%1").arg(firstNumber + line, 2, 10, QLatin1Char('0')));
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
}

} // namespace

TfrmCreaRTF::TfrmCreaRTF(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCreaRTF"));
    setWindowTitle(QStringLiteral(" Esporta scheda in RTF"));
    // No window buttons: the window is left with Annulla or by the export.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgRTF"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(48, 48));
    picture->setAlignment(Qt::AlignHCenter);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("shpRiga"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    // Hidden because it only holds state: btnStampaClick reads its text back to decide whether to
    // export.
    m_lblMemory->hide();

    auto *btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto *btnStampa = new QPushButton(QStringLiteral("Esporta e stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(2);
    column->addWidget(picture);
    column->addSpacing(8);
    addLines(column, this,
             {QStringLiteral("Premere il pulsante in calce"), QStringLiteral("per esportare la scheda"),
              QStringLiteral("in un documento RTF.")},
             1);
    column->addSpacing(6);
    column->addWidget(rule);
    column->addSpacing(6);
    addLines(column, this,
             {QStringLiteral("Il testo del documento potrà quindi"),
              QStringLiteral("essere personalizzato prima di"),
              QStringLiteral("procedere alla stampa su carta.")},
             4);
    column->addSpacing(12);
    column->addLayout(buttons);
    // The window takes the size its layout asks for and can't be resized by hand, so the strut
    // added next is what sets its least width.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption.
    column->addStrut(ui::captionWidth(windowTitle()));

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmCreaRTF::btnStampaClick);
}

void TfrmCreaRTF::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void TfrmCreaRTF::btnStampaClick()
{
    // The text is compared after trimming. With another context, or none set, the click leaves the
    // window open and writes nothing.
    if (Trim(m_lblMemory->text()) != QLatin1String("referti"))
        return;
    exportSheet();
    accept();
}

void TfrmCreaRTF::exportSheet()
{
    if (!ui::question(rtfsheet::ConfirmExport))
        return;
    const QString path = projectRtfPath();
    // Only Done goes on to the offer to open the document. The other two results tell the user and
    // return, so a file that was not written is not opened.
    switch (writeProjectRtf(path, buildProjectRtf(m_card))) {
    case regularfile::Rewrite::Done:
        break;
    case regularfile::Rewrite::Failed:
        ui::message(rtfsheet::ExportFailed);
        return;
    case regularfile::Rewrite::NameRefused:
        ui::warning(notRegularFileMessage(QFileInfo(path).fileName()));
        return;
    }
    if (!ui::question(rtfsheet::OpenCreated))
        return;
    // The quotes keep a path with spaces in its folder names together as one item.
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}
