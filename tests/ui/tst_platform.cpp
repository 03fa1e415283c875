/*
 * Checks the layer between the program and the desktop: handing addresses to the system, message
 * boxes, modal screens and the standard dialogs. Tests that would open something or wait for a
 * user first create a local ui::ScriptedPlatform; from then on TMisc::Open and the ui:: functions
 * reach that object, which records the calls and plays back answers and handlers queued
 * beforehand. The file, question and input dialog tests instead build real Qt dialogs through the
 * ui::make functions, show them without blocking and inspect their widgets.
 */
#include "boxkindtext.h"
#include "ui/platform.h"
#include "ui/qtplatform.h"
#include "ui/scriptedplatform.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data twin by name and runs it once for every row, so the two
    // must be renamed together.
    void openHandsOverWithoutQuotesOrShell_data();
    void openHandsOverWithoutQuotesOrShell();
    void emptyCommandOpensNothing();
    void scriptedBoxesAreRecordedWithTheirButtons();
    void modalScreenRunsItsHandlerThenCloses();
    void fileDialogListsFilesWithoutAnExtension();
    void inputBoxShowsItsWholeCaption();
    void aQuestionAboutHarmAnswersNoToEnterAndEsc_data();
    void aQuestionAboutHarmAnswersNoToEnterAndEsc();
};

void TestPlatform::openHandsOverWithoutQuotesOrShell_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("quoted path with blanks")
        << "\"/home/anna/Documenti/Contratto firmato.pdf\""
        << QUrl::fromLocalFile(QStringLiteral("/home/anna/Documenti/Contratto firmato.pdf"));
    // Just the outer pair of quotes is removed: the ones around Ponte belong to the file name and
    // must survive.
    QTest::newRow("a quote inside a quoted path stays")
        << "\"/home/anna/Il \"Ponte\" d'oro.pdf\""
        << QUrl::fromLocalFile(QStringLiteral("/home/anna/Il \"Ponte\" d'oro.pdf"));
    QTest::newRow("shell characters stay part of the file name")
        << "\"/tmp/a; rm -rf ~ &.txt\"" << QUrl::fromLocalFile(QStringLiteral("/tmp/a; rm -rf ~ &.txt"));
    // The blanks are not valid in a URL as written; TolerantMode lets QUrl encode them rather than
    // reject the text.
    QTest::newRow("mail with subject and blanks")
        << "\"mailto:info@tramavia.it?subject=Software Tramavia&body=Salve, grazie\""
        << QUrl(QStringLiteral("mailto:info@tramavia.it?subject=Software Tramavia&body=Salve, grazie"),
                QUrl::TolerantMode);
    QTest::newRow("empty mail address") << "\"mailto:\"" << QUrl(QStringLiteral("mailto:"));
    QTest::newRow("web address") << "https://www.tramavia.it" << QUrl(QStringLiteral("https://www.tramavia.it"));
    QTest::newRow("web address without scheme") << "www.tramavia.it" << QUrl(QStringLiteral("https://www.tramavia.it"));
}

void TestPlatform::openHandsOverWithoutQuotesOrShell()
{
    QFETCH(QString, command);
    QFETCH(QUrl, url);
    ui::ScriptedPlatform platform;
    TMisc::Open(command);
    // Comparing the whole list also proves that the command opened exactly one URL. A mismatch
    // leaves the function here, so first() below has an element to return.
    QCOMPARE(platform.openedUrls, QList<QUrl>{url});
    QCOMPARE(platform.openedUrls.first().scheme(), url.scheme());
}

void TestPlatform::emptyCommandOpensNothing()
{
    ui::ScriptedPlatform platform;
    // Two kinds of empty: a pair of quotes with nothing between them, and a null string.
    TMisc::Open(QStringLiteral("\"\""));
    TMisc::Open(QString());
    QVERIFY(platform.openedUrls.isEmpty());
}

void TestPlatform::scriptedBoxesAreRecordedWithTheirButtons()
{
    ui::ScriptedPlatform platform;
    // Compares addresses: the local object itself must be the platform in use, not a copy.
    QCOMPARE(&ui::platform(), &platform);
    ui::message(QStringLiteral("a"));
    ui::warning(QStringLiteral("b"));
    // One answer for two questions: "c" takes the true, "d" finds the queue empty.
    platform.questionAnswers.enqueue(true);
    QVERIFY(ui::question(QStringLiteral("c")));
    QVERIFY(!ui::question(QStringLiteral("d"))); // an empty queue answers No
    QCOMPARE(platform.boxTexts(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    QCOMPARE(platform.boxes[0].buttons, QStringLiteral("OK"));
    QCOMPARE(platform.boxes[1].buttons, QStringLiteral("OK|Cancel"));
    QCOMPARE(platform.boxes[1].kind, ui::BoxKind::Warning);
    QCOMPARE(platform.boxes[2].buttons, QStringLiteral("Yes|No"));
    // The scripted platform also fixes the current day, so the result doesn't depend on the clock.
    QCOMPARE(ui::today(), QDate(2026, 12, 14));
}

void TestPlatform::modalScreenRunsItsHandlerThenCloses()
{
    ui::ScriptedPlatform platform;
    QDialog screen;
    auto *ok = new QPushButton(QStringLiteral("OK"), &screen);
    // The handler below finds the button by this name.
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(ok, &QPushButton::clicked, &screen, &QDialog::accept);
    bool wasVisible = false;
    // Must be queued before runModal, which doesn't return until the screen closes. The click
    // emits clicked, which calls accept and so gives the Accepted result.
    platform.modalHandlers.enqueue([&wasVisible](QDialog &dialog) {
        wasVisible = dialog.isVisible();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QCOMPARE(ui::runModal(screen), int(QDialog::Accepted));
    QVERIFY(wasVisible);
    QVERIFY(!screen.isVisible());
    // Without a handler the screen just closes, as if cancelled.
    QCOMPARE(ui::runModal(screen), int(QDialog::Rejected));
    // Both runs are recorded by class name, including the one without a handler.
    QCOMPARE(platform.modalScreens, QStringList({QStringLiteral("QDialog"), QStringLiteral("QDialog")}));
}

void TestPlatform::fileDialogListsFilesWithoutAnExtension()
{
    QTemporaryDir folder;
    // LEGGIMI has no dot, so a filter taking *.* literally would hide it.
    for (const char *name : {"LEGGIMI", "contratto firmato.pdf"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto dialog = ui::makeOpenFileDialog(nullptr, QStringLiteral("Selezionare il file da allegare:"),
                                               QStringLiteral("Tutti i file (*.*)"));
    // A native dialog would have no Qt child widgets for the findChild calls below.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(folder.path());
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Selezionare il file da allegare:"));
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->count(), 1);
    QCOMPARE(types->currentText(), QStringLiteral("Tutti i file (*.*)"));

    auto *files = dialog->findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(files);
    const auto shownNames = [files] {
        QStringList names;
        const QAbstractItemModel *model = files->model();
        // Rows are counted under rootIndex, the folder on display, not from the top of the file
        // system model.
        for (int row = 0; row < model->rowCount(files->rootIndex()); ++row)
            names << model->index(row, 0, files->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    QStringList everyFile{QStringLiteral("LEGGIMI"), QStringLiteral("contratto firmato.pdf")};
    everyFile.sort();
    // The file system model fills in the background, so the names are polled until they match or
    // the time runs out. Both lists are sorted, which keeps the view's own order out of the
    // comparison.
    QTRY_COMPARE(shownNames(), everyFile);
}

void TestPlatform::aQuestionAboutHarmAnswersNoToEnterAndEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestPlatform::aQuestionAboutHarmAnswersNoToEnterAndEsc()
{
    QFETCH(int, key);
    const auto box = ui::makeQuestionDefaultNo(nullptr, QStringLiteral("Si vuole eseguirlo comunque?"));
    QCOMPARE(box->text(), QStringLiteral("Si vuole eseguirlo comunque?"));
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    box->show();
    // The key is sent once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key(key));
    // Enter presses the default button and Esc the escape button; both must be No, so neither key
    // can agree by accident.
    QCOMPARE(box->standardButton(box->clickedButton()), QMessageBox::No);
    QVERIFY(!box->isVisible());
}

void TestPlatform::inputBoxShowsItsWholeCaption()
{
    const auto box = ui::makeInputDialog(nullptr, QStringLiteral("Numero copie da stampare"),
                                         QStringLiteral("Copie:"), QStringLiteral("1"));
    box->show();
    QCOMPARE(box->windowTitle(), QStringLiteral("Numero copie da stampare"));
    QCOMPARE(box->labelText(), QStringLiteral("Copie:"));
    QCOMPARE(box->textValue(), QStringLiteral("1"));
    // The caption beside the frame's icon and up to three buttons.
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // One icon and three buttons at 32 pixels each make 128: a caption 200 pixels wide needs a box
    // of at least 328.
    QVERIFY(box->width() >= titleFont.horizontalAdvance(box->windowTitle()) + 4 * 32);
}

// Supplies main() with the application object the widgets need. The .moc include follows because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
