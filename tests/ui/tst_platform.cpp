#include "ui/platform.h"
#include "ui/scriptedplatform.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void openHandsOverWithoutQuotesOrShell_data();
    void openHandsOverWithoutQuotesOrShell();
    void emptyCommandOpensNothing();
    void scriptedBoxesAreRecordedWithTheirButtons();
    void modalScreenRunsItsHandlerThenCloses();
};

void TestPlatform::openHandsOverWithoutQuotesOrShell_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("quoted path with blanks")
        << "\"/home/anna/Documenti/Contratto firmato.pdf\""
        << QUrl::fromLocalFile(QStringLiteral("/home/anna/Documenti/Contratto firmato.pdf"));
    QTest::newRow("shell characters stay part of the file name")
        << "\"/tmp/a; rm -rf ~ &.txt\"" << QUrl::fromLocalFile(QStringLiteral("/tmp/a; rm -rf ~ &.txt"));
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
    QCOMPARE(platform.openedUrls, QList<QUrl>{url});
    QCOMPARE(platform.openedUrls.first().scheme(), url.scheme());
}

void TestPlatform::emptyCommandOpensNothing()
{
    ui::ScriptedPlatform platform;
    TMisc::Open(QStringLiteral("\"\""));
    TMisc::Open(QString());
    QVERIFY(platform.openedUrls.isEmpty());
}

void TestPlatform::scriptedBoxesAreRecordedWithTheirButtons()
{
    ui::ScriptedPlatform platform;
    QCOMPARE(&ui::platform(), &platform);
    ui::message(QStringLiteral("a"));
    ui::warning(QStringLiteral("b"));
    platform.questionAnswers.enqueue(true);
    QVERIFY(ui::question(QStringLiteral("c")));
    QVERIFY(!ui::question(QStringLiteral("d"))); // an empty queue answers No
    QCOMPARE(platform.boxTexts(), QStringList({"a", "b", "c", "d"}));
    QCOMPARE(platform.boxes[0].buttons, QStringLiteral("OK"));
    QCOMPARE(platform.boxes[1].buttons, QStringLiteral("OK|Cancel"));
    QCOMPARE(platform.boxes[1].kind, ui::BoxKind::Warning);
    QCOMPARE(platform.boxes[2].buttons, QStringLiteral("Yes|No"));
    QCOMPARE(ui::today(), QDate(2026, 12, 14));
}

void TestPlatform::modalScreenRunsItsHandlerThenCloses()
{
    ui::ScriptedPlatform platform;
    QDialog screen;
    auto *ok = new QPushButton(QStringLiteral("OK"), &screen);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(ok, &QPushButton::clicked, &screen, &QDialog::accept);
    bool wasVisible = false;
    platform.modalHandlers.enqueue([&wasVisible](QDialog &dialog) {
        wasVisible = dialog.isVisible();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QCOMPARE(ui::runModal(screen), int(QDialog::Accepted));
    QVERIFY(wasVisible);
    QVERIFY(!screen.isVisible());
    // Without a handler the screen just closes, as if cancelled.
    QCOMPARE(ui::runModal(screen), int(QDialog::Rejected));
    QCOMPARE(platform.modalScreens, QStringList({"QDialog", "QDialog"}));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
