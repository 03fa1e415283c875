// Qt's own dialogs as the program opens them, on an Italian desktop: every
// text they ask a translation for gets an Italian one.
#include "shell/screens/application.h"
#include "ui/qtplatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Asked before every other translator, it asks them in turn and notes each
// text that none of them translates.
class UntranslatedTexts : public QTranslator
{
public:
    // A translator with no catalogue loaded reports itself as empty, which installTranslator
    // treats as a failed install.
    bool isEmpty() const override { return false; }

    // Listens without ever answering: it returns a null string, on which Qt goes on to the next
    // translator, so the dialogs show what they would show without it. To learn that answer it
    // puts the same question to Qt again from inside the call.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // The question asked below comes back here first. Without the flag the two calls would
        // repeat each other until the stack ran out.
        if (m_asking || !sourceText || !*sourceText)
            return {};
        m_asking = true;
        // When no translator knows a text, Qt hands back the source text, so an answer equal to
        // the source is taken as untranslated. A translation that happens to be spelled the same
        // looks no different, which is why hasWords has a list of exceptions.
        const QString answer = QCoreApplication::translate(context, sourceText, disambiguation, n);
        m_asking = false;
        // Key names in shortcuts read as the keys are labelled, paper sizes
        // as they are sold.
        if (answer == QString::fromUtf8(sourceText) && hasWords(answer)
            && qstrcmp(context, "QShortcut") != 0 && qstrcmp(context, "QPageSize") != 0)
            m_found.insert(QString::fromLatin1(context) + QLatin1String(": ") + answer);
        return {};
    }

    QStringList found() const
    {
        // A QSet has no fixed order; sorting makes the list the same from run to run.
        QStringList texts(m_found.cbegin(), m_found.cend());
        texts.sort();
        return texts;
    }

private:
    // Names, marks and words that Italian shares ("OK", "PDF", "%1", "No").
    static bool hasWords(const QString &text)
    {
        // Compared whole, with the ampersand that marks the shortcut letter, so "OK" and "&OK"
        // each need their own entry.
        static const QSet<QString> sameInItalian{QStringLiteral("OK"), QStringLiteral("&OK"),
                                                 QStringLiteral("PDF"), QStringLiteral("A4"),
                                                 QStringLiteral("&No"), QStringLiteral("No"),
                                                 QStringLiteral("Computer"), QStringLiteral("Standard"),
                                                 // units of length
                                                 QStringLiteral("mm"), QStringLiteral("Cicero (CC)"),
                                                 QStringLiteral("Didot (DD)"), QStringLiteral("Pica (P\u0338)")};
        int letters = 0;
        for (const QChar c : text)
            letters += c.isLetter() ? 1 : 0;
        // Texts with fewer than two letters pass without being listed: "%1" has none. "Page" has
        // four and is reported if it comes back unchanged.
        return letters > 1 && !sameInItalian.contains(text);
    }

    // Both members are mutable because QTranslator::translate is const.
    mutable bool m_asking = false;
    mutable QSet<QString> m_found;
};

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theDialogsTheProgramOpensAreAllItalian();
    void thePrintDialogsChoicesReadInItalian_data();
    void thePrintDialogsChoicesReadInItalian();
    void thePrintersPropertiesAreItalianToo();
    void aBoxTellsItsDefaultButton_data();
    void aBoxTellsItsDefaultButton();

private:
    // One spy serves the whole run and is never emptied, so a text noted in one test also fails a
    // later one that compares found(). QTEST_MAIN makes the application before this object, so the
    // spy is destroyed while the application still exists.
    UntranslatedTexts m_spy;
};

void TestQtDialogs::initTestCase()
{
    prepareApplication();
    // Must come after prepareApplication: Qt asks the translator installed last first, and one
    // installed after the spy could answer before the spy is asked.
    QCoreApplication::installTranslator(&m_spy);
}

void TestQtDialogs::aBoxTellsItsDefaultButton_data()
{
    // The button flags travel as plain int, a type test data can hold as it is, and are cast back
    // where the box is made.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << "OK";
    QTest::newRow("typed") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok) << "OK";
    // The caption is compared with its ampersand, since text() returns the shortcut mark too.
    QTest::newRow("question") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes) << "&Sì";
}

// The default button has the focus when the box shows and says to a screen
// reader that it is the one Enter presses.
void TestQtDialogs::aBoxTellsItsDefaultButton()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, caption);
    const auto box = ui::makeMessageBox(nullptr, QMessageBox::Warning, QStringLiteral("Attenzione"),
                                        QStringLiteral("Testo."), QMessageBox::StandardButtons(buttons),
                                        QMessageBox::StandardButton(defaultButton));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->defaultButton()->text(), caption);
    QCOMPARE(QApplication::focusWidget(), box->defaultButton());
    QCOMPARE(box->defaultButton()->accessibleDescription(), QStringLiteral("Pulsante predefinito, premuto con Invio"));
    box->close();
}

void TestQtDialogs::theDialogsTheProgramOpensAreAllItalian()
{
    // Nothing is read from the dialogs themselves. Building and showing each one makes Qt ask for
    // its texts, and the spy notes those left untranslated. They are opened with show() and not
    // exec(), which would wait for a user, and each block destroys its dialog before the next one
    // opens.
    QPrinter printer(QPrinter::HighResolution);
    {
        QPrintDialog dialog(&printer);
        dialog.show();
        QCoreApplication::processEvents();
    }
    {
        QPrintPreviewDialog preview(&printer);
        preview.show();
        QCoreApplication::processEvents();
    }
    {
        const auto files = ui::makeOpenFileDialog(nullptr, QStringLiteral("Apri"),
                                                  QStringLiteral("Tutti i file"));
        files->show();
        QCoreApplication::processEvents();
    }
    {
        const auto input = ui::makeInputDialog(nullptr, QStringLiteral("Numero copie da stampare"),
                                               QStringLiteral("Copie:"), QStringLiteral("1"));
        input->show();
        QCoreApplication::processEvents();
    }
    {
        // The title and the question mark are passed as finished texts; what is tried here is the
        // captions of the four standard buttons.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tramavia"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        box.show();
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_spy.found(), QStringList());
}

void TestQtDialogs::thePrintDialogsChoicesReadInItalian_data()
{
    // The choice is the object name of a radio button inside Qt's own print dialog. If a Qt
    // release renames one, the test fails with that name and not with a wrong caption.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("caption");

    // The texts Qt's own translation leaves in English.
    QTest::newRow("pages") << "pagesRadioButton" << "Pagine";
    QTest::newRow("one-sided") << "noDuplex" << "Disattivata";
    QTest::newRow("two-sided, long side") << "duplexLong" << "Rilegatura sul lato lungo";
    QTest::newRow("two-sided, short side") << "duplexShort" << "Rilegatura sul lato corto";
}

void TestQtDialogs::thePrintDialogsChoicesReadInItalian()
{
    QFETCH(QString, choice);
    QFETCH(QString, caption);
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, in the language of Windows");
#endif

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    // The dialog need not be shown: its buttons exist and have their captions once it is
    // constructed.
    auto *button = dialog.findChild<QRadioButton *>(choice);
    QVERIFY2(button, qPrintable(choice));
    QCOMPARE(button->text(), caption);
}

// Proprietà opens the printer's properties, a modal dialog of Qt's own: it is
// read and closed as soon as it is up.
void TestQtDialogs::thePrintersPropertiesAreItalianToo()
{
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, in the language of Windows");
#endif
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.show();
    auto *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
    QVERIFY(properties);
    QCOMPARE(properties->text(), QStringLiteral("P&roprietà"));
    QString title;
    QStringList tabs;
    // Has to be set before the click, which does not return while the modal dialog is open. The
    // timer fires in that dialog's own event loop and does the reading from there.
    QTimer::singleShot(0, &dialog, [&] {
        QWidget *open = QApplication::activeModalWidget();
        // If no other dialog came up there is nothing to read; the title stays empty and the
        // comparison below fails.
        if (!open || open == &dialog)
            return;
        title = open->windowTitle();
        // findChildren searches at every depth, so the tabs are found however deeply the dialog
        // nests them.
        for (const QTabWidget *pages : open->findChildren<QTabWidget *>()) {
            for (int i = 0; i < pages->count(); ++i)
                tabs << pages->tabText(i);
        }
        // Closing ends the inner event loop, which lets click() return and the test go on.
        open->close();
    });
    // Opens the dialog, and with it runs the timer's lambda; title and tabs are filled only after
    // this line.
    properties->click();
    QCOMPARE(title, QStringLiteral("Proprietà della stampante"));
    QCOMPARE(tabs, (QStringList{QStringLiteral("Pagina"), QStringLiteral("Opzioni del processo"),
                                QStringLiteral("Avanzate")}));
    QCOMPARE(m_spy.found(), QStringList());
}

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
