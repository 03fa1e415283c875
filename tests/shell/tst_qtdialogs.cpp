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
#include <QRadioButton>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Asked before every other translator, it asks them in turn and notes each
// text that none of them translates.
class UntranslatedTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (m_asking || !sourceText || !*sourceText)
            return {};
        m_asking = true;
        const QString answer = QCoreApplication::translate(context, sourceText, disambiguation, n);
        m_asking = false;
        // Key names in shortcuts read as the keys are labelled.
        if (answer == QString::fromUtf8(sourceText) && hasWords(answer)
            && qstrcmp(context, "QShortcut") != 0)
            m_found.insert(QString::fromLatin1(context) + QLatin1String(": ") + answer);
        return {};
    }

    QStringList found() const
    {
        QStringList texts(m_found.cbegin(), m_found.cend());
        texts.sort();
        return texts;
    }

private:
    // Names, marks and words that Italian shares ("OK", "PDF", "%1", "No").
    static bool hasWords(const QString &text)
    {
        static const QSet<QString> sameInItalian{QStringLiteral("OK"), QStringLiteral("&OK"),
                                                 QStringLiteral("PDF"), QStringLiteral("A4"),
                                                 QStringLiteral("&No"), QStringLiteral("No"),
                                                 QStringLiteral("Computer")};
        int letters = 0;
        for (const QChar c : text)
            letters += c.isLetter() ? 1 : 0;
        return letters > 1 && !sameInItalian.contains(text);
    }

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
    void thePrintDialogOffersPagine();
    void aBoxTellsItsDefaultButton_data();
    void aBoxTellsItsDefaultButton();

private:
    UntranslatedTexts m_spy;
};

void TestQtDialogs::initTestCase()
{
    prepareApplication();
    QCoreApplication::installTranslator(&m_spy);
}

void TestQtDialogs::aBoxTellsItsDefaultButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << "OK";
    QTest::newRow("typed") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok) << "OK";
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
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tramavia"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        box.show();
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_spy.found(), QStringList());
}

void TestQtDialogs::thePrintDialogOffersPagine()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    auto *pages = dialog.findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    QVERIFY(pages);
    QCOMPARE(pages->text(), QStringLiteral("Pagine"));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
