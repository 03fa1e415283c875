// The printed staff card: the prepared sheet, printing it to PDF through the
// print window, and the preview window, all from the card on screen.
#include "findcontrol.h"
#include "pdftext.h"
#include "records/staffrecord.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/sheetwindow.h"
#include "staff/screens/staffsheet.h"
#include "staff/screens/stampaistruttore.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QToolButton>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace StaffField;

namespace {

// The same moment goes straight to prepareStaffSheet and, through init(), to the platform's clock.
// One footer text therefore fits sheets made directly and sheets made through the windows.
const QDateTime printMoment(QDate(2026, 12, 14), QTime(10, 30, 0));
const QString footer = QStringLiteral("Stampa eseguita in data 14/12/2026 alle ore 10:30:00");

// A card whose every field holds its own name, so that each row shows which
// field it was filled from.
StaffRecord namedCard()
{
    StaffRecord card;
    // The values follow the record's own field table, so the field named Cognome holds
    // "V-Cognome". A row filled from the wrong field then shows that field's name in the failure.
    for (int id = 0; id < StaffRecord::FieldCount; ++id)
        card.setValue(Id(id), QStringLiteral("V-") + QString::fromLatin1(StaffRecord::fields()[id].name));
    return card;
}

// Finds items by place, for those the tests do not look up by name, such as labels and frames. It
// hands back all matches so that callers can insist on exactly one. A sheet without pages gives an
// empty list, because value(0) then yields a default page.
QList<report::Item> itemsAt(const report::PreparedReport &sheet, const QRectF &rect)
{
    QList<report::Item> found;
    for (const report::Item &item : sheet.pages.value(0).items) {
        // Positions are sums of doubles, such as top + 0.5, so they are compared with a tiny
        // tolerance instead of exactly.
        if (qAbs(item.rect.left() - rect.left()) < 1e-9 && qAbs(item.rect.top() - rect.top()) < 1e-9
            && qAbs(item.rect.width() - rect.width()) < 1e-9
            && qAbs(item.rect.height() - rect.height()) < 1e-9)
            found << item;
    }
    return found;
}

report::Item onlyItemNamed(const report::PreparedReport &sheet, const QString &name)
{
    const QList<report::Item> items = sheet.itemsNamed(name);
    if (items.size() == 1)
        return items.first();
    // Fails the test that looks for it; the item handed back names nothing.
    const QByteArray report = QByteArray::number(items.size()) + " items named " + name.toUtf8();
    // qFail records the failure but cannot leave the calling test, which goes on with an empty
    // item. The place reported is this helper, so the text carries the name that was looked for.
    QTest::qFail(report.constData(), __FILE__, __LINE__);
    return {};
}

// Searches the PATH, so that tests needing an outside program can skip themselves where it is not
// installed.
bool have(const char *program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

// The first page of a PDF as a picture of `dpi` dots per inch.
QImage pdfPage(const QString &path, int dpi)
{
    const QString prefix = path + QStringLiteral("-page");
    QProcess process;
    // With -singlefile the picture is named after the prefix plus ".png", without a page number,
    // which is the name read below.
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                               QStringLiteral("-f"), QStringLiteral("1"),
                                               QStringLiteral("-l"), QStringLiteral("1"),
                                               QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                               path, prefix});
    // A run that produces no picture ends as a null QImage, so callers must test isNull() before
    // looking at pixels.
    process.waitForFinished();
    return QImage(prefix + QStringLiteral(".png"));
}

// Whether anything darker than light grey is drawn inside a rectangle given
// in millimetres from the corner of the paper.
bool inkInside(const QImage &page, const QRectF &paperMm, int dpi)
{
    // An inch is 25.4 mm, so at 100 dpi a millimetre is about 3.94 dots and the 10 mm margin ends
    // near dot 39.
    const double dotsPerMm = dpi / 25.4;
    // A QRect made from two points includes both corners, which is why the loops run up to and
    // including bottom() and right(). The rectangle must lie within the page, since pixel() is
    // only valid inside the picture.
    const QRect dots(QPoint(qRound(paperMm.left() * dotsPerMm), qRound(paperMm.top() * dotsPerMm)),
                     QPoint(qRound(paperMm.right() * dotsPerMm), qRound(paperMm.bottom() * dotsPerMm)));
    for (int y = dots.top(); y <= dots.bottom(); ++y) {
        for (int x = dots.left(); x <= dots.right(); ++x) {
            // qGray runs from 0 for black to 255 for white. The limit lets faint smoothing at the
            // edge of a letter pass as paper.
            if (qGray(page.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

} // namespace

// Each test, and each row of a table, gets its own folder, platform and card window from init(),
// so typed text, queued answers and printed files do not carry over. Tests of the sheet alone call
// prepareStaffSheet directly; the others click the card's buttons, with the answers to the windows
// queued beforehand.
class TestStaffSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyRowShowsItsLabelAndField_data();
    void everyRowShowsItsLabelAndField();
    void titleSeparatorAndFooterFrameTheRows();
    void valuesAreTrimmedAndNoticeAndAttachmentsLeftOut();
    void emptyCardPrintsTheLabelsWithEmptyValues();
    void longNoteIsCutAtTheEdgeOfItsBox();

    void windowsShowTheirTexts_data();
    void windowsShowTheirTexts();
    void printPutsTheCardOnScreenOnPaper();
    void cancelledPrintDialogPrintsNothingAndCloses();
    void annullaClosesWithoutPrinting_data();
    void annullaClosesWithoutPrinting();
    void previewShowsTheSheetOfTheCardOnScreen();
    void everyCopyAskedIsPrinted_data();
    void everyCopyAskedIsPrinted();

private:
    // Works for fields shown in a line edit. The province is a combo box, so the preview test
    // looks it up by itself.
    QLineEdit *edit(Id id) const
    {
        return control<QLineEdit>(*m_card, StaffRecord::controlName(id));
    }
    // Selecting the old text first makes the first key replace it, so the field ends up holding
    // just the new text.
    void typeInto(Id id, const QString &text)
    {
        edit(id)->setFocus();
        edit(id)->selectAll();
        QTest::keyClicks(edit(id), text);
    }
    // The name must belong to a widget of the card, because the pointer found is used untested.
    // When the button opens a modal window, its handler must already be queued.
    void click(const QString &name)
    {
        QTest::mouseClick(m_card->findChild<QWidget *>(name), Qt::LeftButton);
    }
    // Types a small card and prints it to `pdfPath` through the print window.
    void printTypedCard(const QString &pdfPath);

    // Members are destroyed in the reverse of this order, so the card goes before the platform and
    // the platform before the folder, just as in cleanup().
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmIstruttori> m_card;
};

// Runs before each test and each table row. The folder and the platform exist before the card is
// built, so the card never lives without them.
void TestStaffSheet::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // The clock is fixed before the card exists, so a sheet printed through the windows carries
    // the time in the expected footer.
    m_platform->fixedToday = printMoment.date();
    m_platform->fixedTime = printMoment.time();
    m_card = std::make_unique<TfrmIstruttori>();
    // The window state is cleared before the geometry is set, so that the window takes this size
    // instead of staying maximized.
    m_card->setWindowState(Qt::WindowNoState);
    m_card->setGeometry(0, 0, 1016, 713);
    m_card->show();
    // Focus and typed keys need an active window. If it does not become active, the test ends here
    // instead of failing later in a confusing place.
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
}

// Takes things down in the reverse order of init(). It also runs after a failed or skipped test,
// so the next one starts clean.
void TestStaffSheet::cleanup()
{
    m_card.reset();
    m_platform.reset();
    m_folder.reset();
}

// The order of this table is the order on paper: the row number fixes where a line must lie. Rows
// 1, 5 and 9 join two fields with a blank, so their expected value names both.
void TestStaffSheet::everyRowShowsItsLabelAndField_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("value");

    const struct {
        const char *label;
        const char *valueName;
        const char *value;
    } rows[] = {
        {"Cognome e nome:", "txtIstruttore", "V-Cognome V-Nome"},
        {"Codice fiscale:", "txtCodFisc", "V-CodFisc"},
        {"Sesso:", "txtSesso", "V-Sesso"},
        {"Data di nascita:", "txtDataNasc", "V-DataNasc"},
        {"Comune di nascita:", "txtComuneNasc", "V-ComuneNasc V-ProvNasc"},
        {"Partita IVA:", "txtIva", "V-Iva"},
        {"Via e numero civico:", "txtIndirizzo", "V-Indirizzo"},
        {"CAP:", "txtCap", "V-Cap"},
        {"Comune di residenza:", "txtComuneRes", "V-ComuneRes V-ProvRes"},
        {"Stato civile:", "txtStato", "V-Stato"},
        {"Giorni e orari disponibilità:", "txtFamiliari", "V-Familiari"},
        {"Recapito preferenziale:", "txtRecapito", "V-Recapito"},
        {"Tel. casa:", "txtTelCasa", "V-TelCasa"},
        {"Tel cellulare:", "txtTelCel", "V-TelCel"},
        {"Tel. ufficio:", "txtTelUff", "V-TelUff"},
        {"Fax:", "txtFax", "V-Fax"},
        {"E-mail:", "txtEmail", "V-Email"},
        {"Qualifica principale:", "txtQualifiche", "V-Qualifiche"},
        {"Altri titoli:", "txtProfessione", "V-Professione"},
        {"IBAN:", "txtIban", "V-Iban"},
        {"Intestatario C/C:", "txtIntestatario", "V-Intestatario"},
        {"Banca:", "txtBanca", "V-Banca"},
        {"Carta di credito n.", "txtCarta", "V-Carta"},
        {"Scadenza carta di credito:", "txtScadeCarta", "V-ScadeCarta"},
        {"Equipaggiamento assegnato:", "txtProdotti", "V-Prodotti"},
        {"Modalità di pagamento:", "txtPagamento", "V-Pagamento"},
        {"Note:", "txtNote", "V-Note"},
        {"Tipo documento:", "txtTipoDoc", "V-TipoDoc"},
        {"Numero documento:", "txtNumDoc", "V-NumDoc"},
        {"Ente di rilascio:", "txtEnteRil", "V-EnteRil"},
        {"Data di rilascio:", "txtDataRil", "V-DataRil"},
        {"Data di scadenza:", "txtDataSca", "V-DataSca"},
        {"Mansione:", "txtCodice", "V-Codice"},
        {"Categoria:", "txtCategoria", "V-Categoria"},
        {"Livello:", "txtZona", "V-Zona"},
        {"Tipo di contratto:", "txtAcquisto", "V-Acquisto"},
        {"Data assunzione:", "txtDecorrenza", "V-Decorrenza"},
        {"Prossima scadenza:", "txtScadenza", "V-Scadenza"},
        {"Compenso totale: €", "txtTotale", "V-Totale"},
        {"Frazionamento:", "txtFrazionamento", "V-Frazionamento"},
        {"Importo rata: €", "txtRata", "V-Rata"},
    };
    int row = 1;
    for (const auto &r : rows) {
        // The labels contain letters such as "à" and the euro sign and are read as UTF-8; the
        // names and values are plain ASCII. The value's name doubles as the row's name, so it must
        // not repeat.
        QTest::newRow(r.valueName) << row << QString::fromUtf8(r.label) << QString::fromLatin1(r.valueName)
                                   << QString::fromLatin1(r.value);
        ++row;
    }
    // The counter stands one past the last row. A row added to the sheet but not to this table, or
    // the other way round, fails here.
    QCOMPARE(row - 1, staffsheet::RowCount);
}

// The value is found by name and then checked for its place, while the label and the frame are
// found by their place alone. A moved label therefore shows up as a count of 0.
void TestStaffSheet::everyRowShowsItsLabelAndField()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, valueName);
    QFETCH(QString, value);

    const report::PreparedReport sheet = prepareStaffSheet(namedCard(), printMoment);
    // Rows start 7 mm down and follow every 5 mm: row 1 is at 7, row 27 at 137 and row 41 at 207.
    // The margin is not included.
    const double top = 7 + 5 * (row - 1);

    const report::Item shown = onlyItemNamed(sheet, valueName);
    QCOMPARE(shown.text, value);
    QCOMPARE(shown.rect, QRectF(44, top + 0.5, 144, 3.5));
    QCOMPARE(shown.font.family, QStringLiteral("Arial"));
    QCOMPARE(shown.font.pointSize, 7.0);

    // The label ends at 39.8 mm and the value starts at 44 mm, which leaves room for the separator
    // at 42 mm.
    const QList<report::Item> labels = itemsAt(sheet, QRectF(2, top + 0.5, 37.8, 3.5));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().text, label);
    QCOMPARE(labels.first().font.pointSize, 7.0);

    // A frame is 4.6 mm high and the rows are 5 mm apart, so 0.4 mm stays free between two frames.
    const QList<report::Item> frames = itemsAt(sheet, QRectF(1, top, 188, 4.6));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().kind, report::Item::Box);
    QCOMPARE(frames.first().frame, QColor(Qt::black));
}

void TestStaffSheet::titleSeparatorAndFooterFrameTheRows()
{
    const report::PreparedReport sheet = prepareStaffSheet(namedCard(), printMoment);
    // The lines below use pages.first(), which needs at least one page, so the count is checked
    // before them.
    QCOMPARE(sheet.pages.size(), 1);
    QCOMPARE(sheet.page.size, QPageSize::A4);
    QCOMPARE(sheet.page.orientation, QPageLayout::Portrait);
    QCOMPARE(sheet.page.marginMm, 10.0);

    // The title bar ends at 6.8 mm, just above the first row at 7 mm.
    const QList<report::Item> titleBar = itemsAt(sheet, QRectF(1, 1, 188, 5.8));
    QCOMPARE(titleBar.size(), 1);
    QCOMPARE(titleBar.first().fill, QColor(0xB0, 0xC4, 0xDE)); // light steel blue
    const QList<report::Item> title = itemsAt(sheet, QRectF(2, 2, 185.8, 4.2));
    QCOMPARE(title.size(), 1);
    QCOMPARE(title.first().text, QStringLiteral("SCHEDA INFORMATIVA LAVORATORE"));
    QCOMPARE(title.first().font.pointSize, 9.0);
    // The alignment is a set of flags, so the test asks for the horizontal one and leaves the
    // vertical one open.
    QVERIFY(title.first().alignment & Qt::AlignHCenter);

    // The last row's frame ends at 211.6 mm, so the footer bar at 217 mm stays clear of it.
    const QList<report::Item> footerBar = itemsAt(sheet, QRectF(1, 217, 188, 5.8));
    QCOMPARE(footerBar.size(), 1);
    QCOMPARE(footerBar.first().fill, QColor(0xFF, 0xD7, 0x00)); // gold
    const report::Item calce = onlyItemNamed(sheet, QStringLiteral("txtCalce"));
    QCOMPARE(calce.text, footer);
    QCOMPARE(calce.rect, QRectF(2, 218, 185.8, 4.2));
    QCOMPARE(calce.font.pointSize, 8.0);
    QVERIFY(calce.alignment & Qt::AlignHCenter);

    int lines = 0;
    for (const report::Item &item : sheet.pages.first().items) {
        if (item.kind == report::Item::Line) {
            ++lines;
            QCOMPARE(item.rect.topLeft(), QPointF(42, 7));
            // The separator runs from the top of row 1 to the bottom of row 41: 7 + 5 * 40 + 4.6
            // is 211.6, the same as 7 + 204.6.
            QCOMPARE(item.rect.bottomRight(), QPointF(42, 7 + 204.6));
        }
        // Everything lies on the printable area of the page.
        const QRectF printable(QPointF(0, 0), sheet.page.printableSizeMm());
        // The corners are tested as points because QRectF::contains refuses a rectangle without
        // width, which is what the upright separator is. Points on the edge count as inside.
        QVERIFY(printable.contains(item.rect.topLeft()) && printable.contains(item.rect.bottomRight()));
    }
    QCOMPARE(lines, 1);
}

// Each part of a joined value is trimmed before the joining, so "  Rossi" with a tab and " Mario "
// give "Rossi Mario" with a single blank.
void TestStaffSheet::valuesAreTrimmedAndNoticeAndAttachmentsLeftOut()
{
    StaffRecord card;
    card.setValue(Cognome, QStringLiteral("  Rossi\t"));
    card.setValue(Nome, QStringLiteral(" Mario "));
    card.setValue(ComuneNasc, QStringLiteral("Roma "));
    card.setValue(ComuneRes, QStringLiteral(" Milano"));
    card.setValue(ProvRes, QStringLiteral("MI"));
    // The notice and the attachment texts are chosen so that "987" and "zeta" occur nowhere else
    // on the sheet; finding either one means a left-out field was printed.
    card.setValue(Preavviso, QStringLiteral("987"));
    card.setValue(File01, QStringLiteral("/dati/allegato-zeta.pdf"));
    card.setValue(Desc01, QStringLiteral("descrizione-zeta"));
    const report::PreparedReport sheet = prepareStaffSheet(card, printMoment);

    QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtIstruttore")).text, QStringLiteral("Rossi Mario"));
    // An empty province leaves a blank after the town.
    QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtComuneNasc")).text, QStringLiteral("Roma "));
    QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtComuneRes")).text, QStringLiteral("Milano MI"));
    for (const report::Item &item : sheet.pages.first().items) {
        QVERIFY2(!item.text.contains(QStringLiteral("987")) && !item.text.contains(QStringLiteral("zeta")),
                 qPrintable(item.text));
    }
}

void TestStaffSheet::emptyCardPrintsTheLabelsWithEmptyValues()
{
    const report::PreparedReport sheet = prepareStaffSheet(StaffRecord(), printMoment);
    int labels = 0;
    for (int row = 1; row <= staffsheet::RowCount; ++row) {
        const double top = 7 + 5 * (row - 1);
        const QList<report::Item> label = itemsAt(sheet, QRectF(2, top + 0.5, 37.8, 3.5));
        QCOMPARE(label.size(), 1);
        QVERIFY(!label.first().text.isEmpty());
        ++labels;
        const QList<report::Item> value = itemsAt(sheet, QRectF(44, top + 0.5, 144, 3.5));
        QCOMPARE(value.size(), 1);
        // These are the rows made of two fields: surname and name, town and province of birth,
        // town and province of residence. With both parts empty the joining blank remains, so the
        // value is " " and not empty.
        const bool joined = row == 1 || row == 5 || row == 9;
        QCOMPARE(value.first().text, joined ? QStringLiteral(" ") : QString());
    }
    // The number is written out here, so a change of RowCount alone cannot pass unnoticed.
    QCOMPARE(labels, 41);
    QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtCalce")).text, footer);
}

void TestStaffSheet::longNoteIsCutAtTheEdgeOfItsBox()
{
    // Fifteen times 17 characters make 255, cut to 250. The cut falls inside the last word, so the
    // note ends in a letter and trimming leaves it unchanged.
    const QString note = QStringLiteral("Nota lunghissima ").repeated(15).left(250);
    StaffRecord card;
    card.setValue(Note, note);
    const report::PreparedReport sheet = prepareStaffSheet(card, printMoment);
    // The item keeps the whole text; the box cuts it when it is drawn.
    QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtNote")).text, note);

    if (!have("pdftoppm"))
        QSKIP("pdftoppm is not installed");
    const QString pdf = m_folder->filePath(QStringLiteral("nota.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // The scripted print dialog takes its answer from this queue, so the path has to be there
    // before printWithDialog is called.
    m_platform->printAnswers.enqueue(pdf);
    QVERIFY(report::printWithDialog(sheet, printer));

    const int dpi = 100;
    const QImage page = pdfPage(pdf, dpi);
    QVERIFY(!page.isNull());
    // Row 27 on paper: the page margin of 10 mm, then the row's text band.
    const double textTop = 10 + 7 + 5 * 26 + 0.8;
    const double textBottom = textTop + 2.9;
    // Ink must be found here first, otherwise the two checks for white paper below would also pass
    // on a blank page.
    QVERIFY(inkInside(page, QRectF(QPointF(10 + 44 + 1, textTop), QPointF(10 + 188 - 1, textBottom)), dpi));
    // Right of the value box and of the row's frame the paper stays white,
    // and nothing wraps into the row below.
    QVERIFY(!inkInside(page, QRectF(QPointF(10 + 189 + 1, textTop), QPointF(208, textBottom)), dpi));
    // Row 28 has an empty value on this card, so any ink in its value box would come from a note
    // that ran on.
    const double nextTop = 10 + 7 + 5 * 27 + 0.8;
    QVERIFY(!inkInside(page, QRectF(QPointF(10 + 44 + 1, nextTop), QPointF(10 + 188 - 1, nextTop + 2.9)), dpi));
}

void TestStaffSheet::windowsShowTheirTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screenClass");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("goAhead");

    // The blank at the start of the caption belongs to the expected text, and the comparison is
    // exact.
    QTest::newRow("stampa") << "cmdStampa" << "TfrmStampaIstruttore" << " Stampa scheda"
                            << "Stampa scheda corrente"
                            << QStringList{QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
                                           QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
                                           QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
                                           QStringLiteral("l'operazione.")}
                            << "Stampa";
    QTest::newRow("anteprima") << "cmdAnteprima" << "TfrmAnteprimaIstruttore" << " Anteprima di stampa"
                               << "Anteprima di stampa"
                               << QStringList{QStringLiteral("Questa operazione consente di"), QStringLiteral("visualizzare in anteprima i dati che"),
                                              QStringLiteral("appariranno in stampa."), QStringLiteral("Premere Mostra anteprima"),
                                              QStringLiteral("per visualizzare il documento"), QStringLiteral("sullo schermo prima di eseguire"),
                                              QStringLiteral("la stampa su carta.")}
                               << "Mostra anteprima";
}

// Both windows use the same control names, so one test covers them; the button that goes ahead is
// btnStampa even where it reads "Mostra anteprima".
void TestStaffSheet::windowsShowTheirTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, screenClass);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(QString, goAhead);

    // A failed check inside the handler leaves just the handler, not the test. The flag is set on
    // its last line, so it also shows that the handler ran to its end.
    bool checked = false;
    // Queued before the click, because the modal window opens and is answered while the click is
    // still being handled.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QCOMPARE(screen.windowTitle(), caption);
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), title);
        QVERIFY(screen.findChild<QLabel *>(QStringLiteral("lblTitolo"))->font().bold());
        for (int line = 0; line < lines.size(); ++line) {
            const QString name = QStringLiteral("lblRigo%1").arg(line + 1, 2, 10, QLatin1Char('0'));
            QCOMPARE(screen.findChild<QLabel *>(name)->text(), lines.at(line));
        }
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("btnStampa"))->text(), goAhead);
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
        checked = true;
    });
    click(button);
    QVERIFY(checked);
    // The list holds the class names of the modal screens shown, so this also proves that no
    // second one opened.
    QCOMPARE(m_platform->modalScreens, QStringList{screenClass});
}

// An empty path stands for a print dialog that is cancelled. The card is never saved on the way,
// which lets callers check that the archive stays untouched.
void TestStaffSheet::printTypedCard(const QString &pdfPath)
{
    typeInto(Cognome, QStringLiteral("Rossi"));
    typeInto(Nome, QStringLiteral("Mario"));
    typeInto(Note, QStringLiteral("Disponibile il sabato"));
    // The print answer and the window's handler must both be queued before the click on the last
    // line, which runs through the whole dialogue before it returns.
    m_platform->printAnswers.enqueue(pdfPath);
    m_platform->modalHandlers.enqueue([](QDialog &screen) {
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
        // The window closes by itself once its button has done its work; the handler does not
        // close it.
        QVERIFY(!screen.isVisible());
    });
    click(QStringLiteral("cmdStampa"));
}

void TestStaffSheet::printPutsTheCardOnScreenOnPaper()
{
    if (!have("pdftotext"))
        QSKIP("pdftotext is not installed");
    const QString pdf = m_folder->filePath(QStringLiteral("scheda.pdf"));
    printTypedCard(pdf);

    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmStampaIstruttore")});
    // An empty queue means the print dialog was really asked and took its answer.
    QVERIFY(m_platform->printAnswers.isEmpty());
    QVERIFY(m_platform->boxes.isEmpty());
    const QString text = pdfText(pdf);
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    QVERIFY2(text.contains(QStringLiteral("SCHEDA INFORMATIVA LAVORATORE")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Rossi Mario")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Disponibile il sabato")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Modalità di pagamento:")), qPrintable(text));
    QVERIFY2(text.contains(footer), qPrintable(text));
    // An unsaved card is printed from the screen: the archive is not touched.
    QVERIFY(!QFile::exists(staffFilePath()));
}

void TestStaffSheet::cancelledPrintDialogPrintsNothingAndCloses()
{
    const QString pdf = m_folder->filePath(QStringLiteral("scheda.pdf"));
    printTypedCard(QString()); // the print dialog is cancelled
    // The answer was taken, so the print dialog did come up; the missing file is due to the
    // cancelling and not to a step never reached.
    QVERIFY(m_platform->printAnswers.isEmpty());
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!QFile::exists(pdf));
    // Looks for a file under any name, in case something was printed elsewhere in the folder.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

void TestStaffSheet::annullaClosesWithoutPrinting_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("stampa") << "cmdStampa";
    QTest::newRow("anteprima") << "cmdAnteprima";
}

void TestStaffSheet::annullaClosesWithoutPrinting()
{
    QFETCH(QString, button);
    const QString pdf = m_folder->filePath(QStringLiteral("scheda.pdf"));
    // This answer is bait: it must still be queued at the end. If the program did open a print
    // dialog, the queue would be empty.
    m_platform->printAnswers.enqueue(pdf);
    bool closed = false;
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        // Being hidden is not enough: the window must also report Rejected, so that a close after
        // going ahead is not mistaken for a cancel.
        closed = !screen.isVisible() && screen.result() == QDialog::Rejected;
    });
    click(button);
    QVERIFY(closed);
    QCOMPARE(m_platform->modalScreens.size(), 1); // no preview either
    QCOMPARE(m_platform->printAnswers.size(), 1); // no print dialog
    QVERIFY(!QFile::exists(pdf));
}

void TestStaffSheet::previewShowsTheSheetOfTheCardOnScreen()
{
    typeInto(Cognome, QStringLiteral("Bianchi"));
    typeInto(Nome, QStringLiteral("Anna"));
    // The province is an editable combo box, so its text is set directly rather than through
    // typeInto().
    auto *province = m_card->findChild<QComboBox *>(StaffRecord::controlName(ProvRes));
    typeInto(ComuneRes, QStringLiteral("Torino"));
    province->setEditText(QStringLiteral("TO"));

    bool previewed = false;
    bool closedAfterPreview = false;
    // The handlers are queued in the order the windows open: first the one with the go-ahead
    // button, then the preview itself.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
        // Accepted tells this close from the one by Annulla, which gives Rejected.
        closedAfterPreview = !screen.isVisible() && screen.result() == QDialog::Accepted;
    });
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        auto *preview = qobject_cast<ReportPreview *>(&screen);
        // The cast gives null for any other kind of dialog, and the check stops the handler before
        // the pointer is used.
        QVERIFY(preview);
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        const report::PreparedReport &sheet = preview->prepared();
        QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtIstruttore")).text, QStringLiteral("Bianchi Anna"));
        QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtComuneRes")).text, QStringLiteral("Torino TO"));
        // The footer comes from the platform's fixed clock here, not from a moment handed over by
        // the test.
        QCOMPARE(onlyItemNamed(sheet, QStringLiteral("txtCalce")).text, footer);
        // The preview paints the sheet: one portrait page.
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        QCOMPARE(pages->pageCount(), 1);
        QCOMPARE(pages->orientation(), QPageLayout::Portrait);
        // Set after the checks of the sheet and its pages, so a failure among them leaves the flag
        // false and the test fails outside as well.
        previewed = true;
        // The preview is left by its own close button.
        auto *close = preview->findChild<QToolButton *>(QStringLiteral("btnChiudi"));
        QVERIFY(close);
        QVERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!preview->isVisible());
    });
    click(QStringLiteral("cmdAnteprima"));

    QVERIFY(previewed);
    QVERIFY(closedAfterPreview);
    // The list is in order of opening. The outer parentheses keep the comma between the two names
    // from splitting the macro's arguments.
    QCOMPARE(m_platform->modalScreens,
             (QStringList{QStringLiteral("TfrmAnteprimaIstruttore"), QStringLiteral("ReportPreview")}));
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!QFile::exists(staffFilePath()));
}

// Copies are asked for in two ways, through the answer of the scripted print dialog and through
// the preview's own printer, and both must give the same result.
void TestStaffSheet::everyCopyAskedIsPrinted_data()
{
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<int>("copies");

    QTest::newRow("Stampa, one copy") << false << 1;
    QTest::newRow("Stampa, two copies") << false << 2;
    QTest::newRow("preview's print, three copies") << true << 3;
}

// A PDF file makes no copies of its own: the program puts each copy in it.
void TestStaffSheet::everyCopyAskedIsPrinted()
{
    QFETCH(bool, fromPreview);
    QFETCH(int, copies);
    if (!have("pdftotext"))
        QSKIP("pdftotext is not installed");
    const QString pdf = m_folder->filePath(QStringLiteral("copie.pdf"));
    typeInto(Cognome, QStringLiteral("Rossi"));
    // One handler serves both ways, since the go-ahead button is named btnStampa in both windows.
    m_platform->modalHandlers.enqueue([](QDialog &screen) {
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    });
    if (fromPreview) {
        // What the preview's print button does once its print dialog is
        // confirmed: the preview's printer, set by the dialog, is painted.
        m_platform->modalHandlers.enqueue([&](QDialog &screen) {
            auto *preview = qobject_cast<ReportPreview *>(&screen);
            QVERIFY(preview);
            // Format, file and copy count must all be set before print() below, which paints on
            // this same printer.
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            preview->printer()->setCopyCount(copies);
            preview->findChild<QPrintPreviewWidget *>()->print();
        });
        click(QStringLiteral("cmdAnteprima"));
    } else {
        // This answer carries the number of copies along with the path, as a confirmed dialog
        // would.
        m_platform->printAnswers.enqueue({pdf, copies});
        click(QStringLiteral("cmdStampa"));
    }

    const QString text = pdfText(pdf);
    // The sheet has one page, so the form feeds equal the copies: three copies give three.
    QCOMPARE(text.count(QLatin1Char('\f')), copies);
    QCOMPARE(text.count(QStringLiteral("SCHEDA INFORMATIVA LAVORATORE")), copies);
    // The surname was typed into one field and is printed in one row, so it appears once per copy.
    // A blank extra page would pass this count but not the one of the form feeds.
    QCOMPARE(text.count(QStringLiteral("Rossi")), copies);
}

// These tests show real windows, so they need the main that makes a full QApplication.
QTEST_MAIN(TestStaffSheet)
#include "tst_staffsheet.moc"
