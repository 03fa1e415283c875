/*
 * Checks the typing, pasting, focus and hint rules that ui::FieldEditing puts on the fields of a
 * card, by sending keys, mouse moves, clipboard text and drops to a small screen and reading back
 * what the fields show. The screen registers each rule once in its constructor; the tests then
 * only act on the fields. A new screen is shown and made active before each test and each data
 * row, so text or focus left by one never reaches the next. Expected texts use the Italian form of
 * amounts, a decimal comma with no thousands points.
 */
#include "ui/fieldediting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A small card screen with one field of each convention.
class CardFixture : public QWidget
{
public:
    // Registers each convention on at least one field, so a rule can be tested without a real card
    // screen. The widgets are children of the card and are deleted with it.
    CardFixture()
    {
        // Made before the FieldEditing object, which takes the bar in its constructor.
        hintBar = new ui::HintBar(QStringLiteral("Pronto per salvare una nuova scheda..."), this);
        hintBar->setGeometry(0, 370, 600, 30);
        editing = new ui::FieldEditing(this, hintBar);
        cognome = field("txtCognome", 68, 30);
        iva = field("txtIva", 68, 70);
        totale = field("txtTotale", 68, 110);
        codFisc = field("txtCodFisc", 68, 150);
        email = field("txtEmail", 68, 190);
        preavviso = field("txtPreavviso", 68, 230);
        provincia = new QComboBox(this);
        provincia->setObjectName(QStringLiteral("txtProvRes"));
        provincia->setGeometry(68, 270, 80, 22);
        ui::setUpProvinceField(provincia);
        save = new QPushButton(QStringLiteral("Salva"), this);
        save->setObjectName(QStringLiteral("cmdSalva"));
        save->setGeometry(400, 30, 80, 30);
        // Without this a click on the button would take the focus from the field being edited and
        // set off the rules for leaving it; amountIsNormalisedOnlyWhenLeft relies on it.
        save->setFocusPolicy(Qt::NoFocus);

        // The element type is spelled out because the list mixes QLineEdit and QComboBox pointers,
        // from which the compiler could not deduce one type.
        for (QWidget *w : std::initializer_list<QWidget *>{cognome, iva, totale, codFisc, email, preavviso, provincia})
            editing->highlight(w);
        // The same order is written out in enterWalksTheChainAndWrapsAround; a change here needs
        // one there.
        editing->enterChain({cognome, iva, totale, codFisc, email, preavviso, provincia});
        editing->digitsOnly(iva);
        editing->digitsOnly(preavviso);
        editing->amountKeys(totale);
        // The rows of aPastedAmountStopsAtTheTypingLimit are counted out for exactly 15
        // characters.
        editing->typingLimit(totale, 15);
        editing->normalizeAmountOnExit(totale);
        editing->upperTrimOnRelease(codFisc);
        editing->upperTrimOnRelease(provincia);
        editing->trimOnRelease(email);
        editing->zeroWhenEmpty(preavviso);
        editing->hint(save, QStringLiteral("Salva la scheda corrente in archivio."));
        // The card itself has no hint: moving the mouse over its bare background empties the bar.
        editing->clearsHint(this);
        resize(600, 400);
    }

    // The name and the fixed size both matter to the highlight test: it looks for "effCognome"
    // beside "txtCognome" and computes the rectangle from 184 by 22.
    QLineEdit *field(const char *name, int x, int y)
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(x, y, 184, 22);
        return edit;
    }

    ui::HintBar *hintBar;
    ui::FieldEditing *editing;
    QLineEdit *cognome, *iva, *totale, *codFisc, *email, *preavviso;
    QComboBox *provincia;
    QPushButton *save;
};

// Types one character that has no key of its own on the test keyboard.
void typeCharacter(QWidget *field, const QString &character)
{
    // A click is a press and a release, so the rules that act on release run too. The text travels
    // in the event and the key code says nothing, which leaves a filter only the character to go
    // by.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
}

} // namespace

// The slots are found by name through the meta-object: one ending in _data is not a test but fills
// the table of rows for the slot of the same name without the ending.
class TestFieldEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void highlightSurroundsTheFieldWhileItHasTheFocus();
    void enterWalksTheChainAndWrapsAround();
    void digitFieldsDropEveryOtherKey();
    void amountFieldsAlsoTakeTheComma();
    void pastedTextIsNotFiltered();
    void theKeypadDecimalKeyTypesTheComma_data();
    void theKeypadDecimalKeyTypesTheComma();
    void everyWayOfPastingReadsTheAmountAsWritten_data();
    void everyWayOfPastingReadsTheAmountAsWritten();
    void aPastedAmountStopsAtTheTypingLimit_data();
    void aPastedAmountStopsAtTheTypingLimit();
    void textIsShapedOnKeyRelease();
    void emptyNoticeBecomesZeroOnLeaving();
    void amountIsNormalisedOnlyWhenLeft_data();
    void amountIsNormalisedOnlyWhenLeft();
    void hintsFollowTheMouse();
    void provinceFieldOffersTheCodes();

private:
    // Needs the card's window to be active, or hasFocus() stays false. QVERIFY returns from this
    // helper only: a failure is recorded, but the calling test goes on.
    void focus(QWidget *field)
    {
        field->setFocus(Qt::OtherFocusReason);
        QVERIFY(field->hasFocus());
    }
    std::unique_ptr<CardFixture> m_card;
};

void TestFieldEditing::init()
{
    m_card = std::make_unique<CardFixture>();
    m_card->show();
    // Focus is only given in an active window, so the test must not start before this. When the
    // check fails here, QtTest does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
}

void TestFieldEditing::cleanup()
{
    m_card.reset();
}

void TestFieldEditing::highlightSurroundsTheFieldWhileItHasTheFocus()
{
    auto *rect = m_card->findChild<QWidget *>(QStringLiteral("effCognome"));
    QVERIFY(rect);
    // Four pixels wider than the field on each side: the field at (68, 30) sized 184 by 22 gives
    // (64, 26) and 192 by 30.
    QCOMPARE(rect->geometry(), QRect(64, 26, 192, 30));
    // The focus is first sent elsewhere, so the hidden state is checked whichever field had the
    // focus when the window opened.
    focus(m_card->iva);
    QVERIFY(!rect->isVisible());
    focus(m_card->cognome);
    QVERIFY(rect->isVisible());
    focus(m_card->iva);
    QVERIFY(!rect->isVisible());
    QVERIFY(m_card->findChild<QWidget *>(QStringLiteral("effIva"))->isVisible());
    // The combo box gets a rectangle named by the same rule as the line edits.
    QVERIFY(m_card->findChild<QWidget *>(QStringLiteral("effProvRes")));
}

void TestFieldEditing::enterWalksTheChainAndWrapsAround()
{
    focus(m_card->cognome);
    // Starts after cognome, which has the focus, and ends with it: the seventh Enter, pressed in
    // the province field, must wrap round to the first.
    const QList<QWidget *> order = {m_card->iva, m_card->totale, m_card->codFisc, m_card->email,
                                    m_card->preavviso, m_card->provincia, m_card->cognome};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A field that passes its focus on to a proxy never is the focus widget itself, so the
        // proxy is compared instead.
        QCOMPARE(QApplication::focusWidget(), next->focusProxy() ? next->focusProxy() : next);
    }
    // Enter is tested before the digit filter.
    focus(m_card->iva);
    // Key_Enter is the key of the keypad, Key_Return in the loop above the main one; both must
    // move on.
    QTest::keyClick(m_card->iva, Qt::Key_Enter);
    QVERIFY(m_card->totale->hasFocus());
}

void TestFieldEditing::digitFieldsDropEveryOtherKey()
{
    focus(m_card->iva);
    QTest::keyClicks(m_card->iva, QStringLiteral("1a2.b 3-"));
    typeCharacter(m_card->iva, QStringLiteral("é"));
    QCOMPARE(m_card->iva->text(), QStringLiteral("123"));
    // The filter must let the editing keys through. From "123" with the cursor at the end, Left
    // and Backspace remove the 2, then Left and Delete remove the 1, leaving "3".
    QTest::keyClick(m_card->iva, Qt::Key_Left);
    QTest::keyClick(m_card->iva, Qt::Key_Backspace);
    QCOMPARE(m_card->iva->text(), QStringLiteral("13"));
    QTest::keyClick(m_card->iva, Qt::Key_Left);
    QTest::keyClick(m_card->iva, Qt::Key_Delete);
    QCOMPARE(m_card->iva->text(), QStringLiteral("3"));
    QTest::keyClick(m_card->iva, Qt::Key_Right);
    // The comma is refused in a digit field, and the 4 lands after the 3 because Right moved the
    // cursor there.
    QTest::keyClicks(m_card->iva, QStringLiteral(",4"));
    QCOMPARE(m_card->iva->text(), QStringLiteral("34"));
}

void TestFieldEditing::amountFieldsAlsoTakeTheComma()
{
    focus(m_card->totale);
    m_card->totale->clear();
    QTest::keyClicks(m_card->totale, QStringLiteral("12x,5"));
    typeCharacter(m_card->totale, QStringLiteral("€"));
    QTest::keyClicks(m_card->totale, QStringLiteral("0"));
    // The x and the euro sign are dropped while the comma is kept: "12,5", then "0".
    QCOMPARE(m_card->totale->text(), QStringLiteral("12,50"));
}

void TestFieldEditing::pastedTextIsNotFiltered()
{
    focus(m_card->iva);
    QApplication::clipboard()->setText(QStringLiteral("12AB"));
    // Two things at once: the digit filter must not swallow the shortcut, and what it pastes
    // arrives whole, letters included. An amount field differs, as it reads the pasted text as an
    // amount.
    QTest::keyClick(m_card->iva, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_card->iva->text(), QStringLiteral("12AB"));
}

void TestFieldEditing::theKeypadDecimalKeyTypesTheComma_data()
{
    // Qt reports the keypad's decimal key as a point or a comma depending on the layout; only the
    // keypad modifier tells it from the main keyboard's key.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sent"); // the character the layout gives the key

    QTest::newRow("a layout whose keypad sends a point") << int(Qt::Key_Period) << ".";
    QTest::newRow("a layout whose keypad sends a comma") << int(Qt::Key_Comma) << ",";
}

void TestFieldEditing::theKeypadDecimalKeyTypesTheComma()
{
    QFETCH(int, key);
    QFETCH(QString, sent);
    focus(m_card->totale);
    m_card->totale->clear();
    QTest::keyClicks(m_card->totale, QStringLiteral("1250"), Qt::KeypadModifier);
    // Sent by hand so that key code, character and modifier can each be set as the layout would
    // give them.
    QTest::sendKeyEvent(QTest::Click, m_card->totale, Qt::Key(key), sent, Qt::KeypadModifier);
    QTest::keyClicks(m_card->totale, QStringLiteral("50"), Qt::KeypadModifier);
    QCOMPARE(m_card->totale->text(), QStringLiteral("1250,50"));
    // The point of the main keyboard stays refused, and with Num Lock off
    // the same keypad key is Delete.
    QTest::keyClick(m_card->totale, Qt::Key_Period);
    // The refused point left "1250,50". With the cursor at the start, Delete takes the 1 away,
    // which shows the keypad modifier alone does not make a key a comma.
    m_card->totale->setCursorPosition(0);
    QTest::keyClick(m_card->totale, Qt::Key_Delete, Qt::KeypadModifier);
    QCOMPARE(m_card->totale->text(), QStringLiteral("250,50"));
}

void TestFieldEditing::everyWayOfPastingReadsTheAmountAsWritten_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"Ctrl+V", "Shift+Insert", "context menu", "drop", "middle button"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestFieldEditing::everyWayOfPastingReadsTheAmountAsWritten()
{
    QFETCH(QString, way);
    QLineEdit *totale = m_card->totale;
    // The euro sign, the space and the thousands point must go and the decimal comma stay: "€
    // 1.250,50" becomes "1250,50".
    const QString pasted = QStringLiteral("€ 1.250,50");
    QClipboard *clipboard = QApplication::clipboard();
    if (way == QLatin1String("middle button") && !clipboard->supportsSelection())
        QSKIP("this system keeps no selection to paste");
    clipboard->setText(pasted);
    // The middle button pastes the selection, which is kept apart from the clipboard, so both get
    // the text.
    if (clipboard->supportsSelection())
        clipboard->setText(pasted, QClipboard::Selection);
    focus(totale);
    totale->setText(QStringLiteral("0,00"));
    // With the old amount selected, the keyboard and menu pastes must replace "0,00" rather than
    // add to it.
    totale->selectAll();

    const QPoint inside = totale->rect().center();
    if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(totale, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(totale, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("context menu")) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, inside, totale->mapToGlobal(inside));
        QApplication::sendEvent(totale, &request);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Found by object name, which does not change with the language of the menu's labels.
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        // Triggering the action directly does not close the menu; left open, the popup would stay
        // in the way of the steps that follow.
        menu->close();
    } else if (way == QLatin1String("drop")) {
        // A drop goes in at the mouse position and is not bound to replace the selection, so the
        // field is emptied first.
        totale->clear();
        QMimeData data;
        data.setText(pasted);
        // A drag comes before its drop: the field has to accept the text on entry before a real
        // drop could reach it.
        QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(totale, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(totale, &drop);
        QVERIFY(drop.isAccepted());
    } else {
        totale->clear();
        QTest::mouseClick(totale, Qt::MiddleButton, Qt::NoModifier, inside);
    }
    QCOMPARE(totale->text(), QStringLiteral("1250,50"));
    // Leaving the field runs the normalisation, which must find the pasted amount already in its
    // final form.
    focus(m_card->cognome);
    QCOMPARE(totale->text(), QStringLiteral("1250,50"));
}

void TestFieldEditing::aPastedAmountStopsAtTheTypingLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart"); // -1: no selection, the cursor at the end
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");

    // As typing would: what the field's 15 characters cannot take is left
    // out, and a paste that leaves nothing keeps the selection.
    QTest::newRow("after the text, cut at the limit")
        << "1234567890" << -1 << 0 << "1.234.567" << "123456789012345" << "";
    // The limit counts what remains once the selection is gone: "123456" leaves room for nine
    // characters, so of the ten digits pasted the last is cut.
    QTest::newRow("over a selection, whose room it takes")
        << "1234567890" << 6 << 4 << "1.234.567.890" << "123456123456789" << "";
    QTest::newRow("over a full field wholly selected")
        << "999999999999999" << 0 << 15 << "1.250,50" << "1250,50" << "";
    // No character of "abc" belongs in an amount, so the field must act as if nothing was pasted,
    // neither deleting nor deselecting "12,50".
    QTest::newRow("nothing left to paste keeps the selection")
        << "12,50" << 0 << 5 << "abc" << "12,50" << "12,50";
}

void TestFieldEditing::aPastedAmountStopsAtTheTypingLimit()
{
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);

    QLineEdit *totale = m_card->totale;
    focus(totale);
    // setText leaves the cursor at the end, which is where the rows without a selection paste.
    totale->setText(before);
    if (selectionStart >= 0)
        totale->setSelection(selectionStart, selectionLength);
    QApplication::clipboard()->setText(pasted);

    QTest::keyClick(totale, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(totale->text(), after);
    QCOMPARE(totale->selectedText(), selectedAfter);
}

void TestFieldEditing::textIsShapedOnKeyRelease()
{
    focus(m_card->codFisc);
    // The key sends a small r; the capital appears once the key is released.
    QTest::keyClick(m_card->codFisc, Qt::Key_R);
    QCOMPARE(m_card->codFisc->text(), QStringLiteral("R"));
    QTest::keyClicks(m_card->codFisc, QStringLiteral("ss"));
    QCOMPARE(m_card->codFisc->text(), QStringLiteral("RSS"));
    typeCharacter(m_card->codFisc, QStringLiteral("à"));
    // The accented letter stays small, so the shaping is not a full Unicode upper-casing.
    QCOMPARE(m_card->codFisc->text(), QStringLiteral("RSSà"));

    focus(m_card->email);
    // Only the space at the end goes; unlike the tax code, the address keeps its small letters.
    QTest::keyClicks(m_card->email, QStringLiteral("Anna@x.it "));
    QCOMPARE(m_card->email->text(), QStringLiteral("Anna@x.it"));

    focus(m_card->provincia);
    QTest::keyClicks(m_card->provincia, QStringLiteral("mi"));
    QCOMPARE(m_card->provincia->currentText(), QStringLiteral("MI"));
}

void TestFieldEditing::emptyNoticeBecomesZeroOnLeaving()
{
    focus(m_card->preavviso);
    QTest::keyClick(m_card->preavviso, Qt::Key_Space);
    // Set from code because the digit filter stands in the way of typed spaces. A field of spaces
    // alone counts as empty.
    m_card->preavviso->setText(QStringLiteral("  "));
    focus(m_card->cognome);
    QCOMPARE(m_card->preavviso->text(), QStringLiteral("0"));
    // A value is kept.
    m_card->preavviso->setText(QStringLiteral("30"));
    focus(m_card->preavviso);
    focus(m_card->cognome);
    QCOMPARE(m_card->preavviso->text(), QStringLiteral("30"));
}

void TestFieldEditing::amountIsNormalisedOnlyWhenLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("thousands, one decimal") << "1250,5" << "1250,50";
    QTest::newRow("comma first") << ",5" << "0,50";
    // Decimals beyond the fourth are rounded, not cut: 12,34567 gives 12,3457.
    QTest::newRow("four decimals") << "12,34567" << "12,3457";
    // Not turned into another number: kept for the user to put right.
    QTest::newRow("pasted 1,2,3, kept") << "1,2,3" << "1,2,3";
    QTest::newRow("empty") << "" << "0,00";
    // The result has 18 characters, more than the 15 that can be typed: the limit must not cut the
    // text the normalisation writes.
    QTest::newRow("fifteen nines, shown whole") << "999999999999999" << "999999999999999,00";
    QTest::newRow("pasted negative") << "-5" << "-5,00";
    QTest::newRow("ten to the 15th, left again") << "1E15,00" << "1E15,00";
}

void TestFieldEditing::amountIsNormalisedOnlyWhenLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    focus(m_card->totale);
    m_card->totale->setText(typed);
    // A click on a button that takes no focus does not leave the field.
    QTest::mouseClick(m_card->save, Qt::LeftButton);
    QCOMPARE(m_card->totale->text(), typed);
    focus(m_card->cognome);
    QCOMPARE(m_card->totale->text(), normalised);
}

void TestFieldEditing::hintsFollowTheMouse()
{
    // The ready message stays until the mouse moves.
    QCOMPARE(m_card->hintBar->objectName(), QStringLiteral("shpInfo"));
    // The bar's text is also read from its inner label, so the test covers what is on view and not
    // only what text() answers.
    QCOMPARE(m_card->hintBar->findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Pronto per salvare una nuova scheda..."));
    QTest::mouseMove(m_card->save, QPoint(10, 10));
    QCOMPARE(m_card->hintBar->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // A point of bare card: the fields end at x 252, the button at y 60, and the bar begins at y
    // 370.
    QTest::mouseMove(m_card.get(), QPoint(350, 300));
    QCOMPARE(m_card->hintBar->text(), QString());
    // Moving over a field with no hint leaves the bar as it is.
    QTest::mouseMove(m_card->save, QPoint(5, 5));
    // The button's hint was put back just before; with the bar still empty, leaving it alone could
    // not be told from clearing it.
    QTest::mouseMove(m_card->cognome, QPoint(5, 5));
    QCOMPARE(m_card->hintBar->text(), QStringLiteral("Salva la scheda corrente in archivio."));
}

void TestFieldEditing::provinceFieldOffersTheCodes()
{
    QCOMPARE(ui::provinceCodes().size(), 112);
    QCOMPARE(ui::provinceCodes().first(), QStringLiteral("AG"));
    QCOMPARE(ui::provinceCodes().last(), QStringLiteral("VV"));
    // As many entries as codes, so the list holds no blank line; the empty state is index -1
    // instead, with nothing chosen beforehand.
    QCOMPARE(m_card->provincia->count(), 112);
    QCOMPARE(m_card->provincia->currentIndex(), -1);
    QCOMPARE(m_card->provincia->currentText(), QString());
    QCOMPARE(m_card->provincia->lineEdit()->maxLength(), 2);
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(TestFieldEditing)
#include "tst_fieldediting.moc"
