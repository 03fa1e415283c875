/*
 * Four screens that check a typed number share one set of tests, driven by tables whose first
 * column is the class name of the screen. makeScreen turns that name into a screen with its text
 * put in, and entryNameOf gives the matching entry field, so a row needs no code of its own. The
 * tests press Controlla or type keys, then read the boxes recorded by ScriptedPlatform and whether
 * the screen is still visible. The last test opens one screen modally, the way a caller does.
 */
#include "boxkindtext.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "screendriver.h"
#include "ui/scriptedplatform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ui::BoxKind;


namespace {

// Ends one paragraph of a message and leaves a blank line before the next.
const QString crlf2 = u"\r\n\r\n"_s;

// A fresh check screen of the named class with the caller's text put in, as
// the staff card hands it over.
std::unique_ptr<QDialog> makeScreen(const QString &screenName, const QString &text)
{
    // Each class has its own setter for the text, so every branch keeps the concrete type until
    // the text is in and only then returns it as a QDialog.
    if (screenName == u"TfrmPartitaIva") {
        auto screen = std::make_unique<TfrmPartitaIva>();
        screen->setPartitaIva(text);
        return screen;
    }
    if (screenName == u"TfrmCodFisc") {
        auto screen = std::make_unique<TfrmCodFisc>();
        screen->setCodiceFiscale(text);
        return screen;
    }
    if (screenName == u"TfrmCarta") {
        auto screen = std::make_unique<TfrmCarta>();
        screen->setNumeroCarta(text);
        return screen;
    }
    // This branch takes every name not matched above, not just "TfrmIban". The comparison of class
    // names in screenShowsItsFixedTexts would expose a misspelt one.
    auto screen = std::make_unique<TfrmIban>();
    screen->setIban(text);
    return screen;
}

// Has to stay in step with makeScreen: a new screen needs a branch in both, or its rows look for
// "txtIban".
QString entryNameOf(const QString &screenName)
{
    if (screenName == u"TfrmPartitaIva")
        return u"txtPartitaIva"_s;
    if (screenName == u"TfrmCodFisc")
        return u"txtCodFisc"_s;
    if (screenName == u"TfrmCarta")
        return u"txtNumero"_s;
    return u"txtIban"_s;
}

// Types the text key by key, letters outside ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // keyClick takes a plain char, which holds ASCII only. Other letters are sent with their
        // key code and text apart: for "à" (U+00E0) the key is that of the capital "À" (U+00C0),
        // as Qt numbers its keys, while the text stays "à".
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

} // namespace

class TestCheckScreens : public QObject
{
    Q_OBJECT

private slots:
    void screenShowsItsFixedTexts_data();
    void screenShowsItsFixedTexts();
    void controllaShowsItsMessageThenClosesOrKeepsTheEntry_data();
    void controllaShowsItsMessageThenClosesOrKeepsTheEntry();
    void typedKeysAreFilteredAndShaped_data();
    void typedKeysAreFilteredAndShaped();
    void enterMovesToControllaWithoutChecking_data();
    void enterMovesToControllaWithoutChecking();
    void chiudiClosesWithoutMessage_data();
    void chiudiClosesWithoutMessage();
    void shownModallyByTheCallerWithItsText();

private:
    // Not a slot, so the test runner does not take it for a test; the _data methods call it.
    void addScreenRows();
};

void TestCheckScreens::addScreenRows()
{
    // The row is named after the class, so a failure tells which screen it came from.
    QTest::addColumn<QString>("screenName");
    for (const char *name : {"TfrmPartitaIva", "TfrmCodFisc", "TfrmCarta", "TfrmIban"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCheckScreens::screenShowsItsFixedTexts_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // The longest text the keyboard can enter. It does not bind the caller, whose longer texts
    // appear in the rows of the next test.
    QTest::addColumn<int>("maxLength");

    QTest::newRow("partita IVA") << u"TfrmPartitaIva"_s << u" Controllo partita IVA"_s
                                 << u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s
                                 << 11;
    QTest::newRow("codice fiscale") << u"TfrmCodFisc"_s << u" Controllo codice fiscale"_s
                                    << u"Immettere il codice fiscale e premere il pulsante di controllo."_s
                                    << 16;
    QTest::newRow("carta") << u"TfrmCarta"_s << u" Controllo carta di credito"_s
                           << u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s
                           << 30;
    QTest::newRow("IBAN") << u"TfrmIban"_s << u" Controllo IBAN"_s
                          << u"Immettere l'IBAN e premere il pulsante di controllo."_s << 27;
}

void TestCheckScreens::screenShowsItsFixedTexts()
{
    QFETCH(QString, screenName);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(int, maxLength);

    auto screen = makeScreen(screenName, QString());
    // Proves that makeScreen built the class the row asked for.
    QCOMPARE(screen->metaObject()->className(), screenName.toLatin1());
    QCOMPARE(screen->windowTitle(), caption);
    QCOMPARE(control<QLabel>(*screen, u"lblTitolo"_s)->text(), title);
    QCOMPARE(control<QPushButton>(*screen, u"btnControlla"_s)->text(), u"Controlla"_s);
    QCOMPARE(control<QPushButton>(*screen, u"btnChiudi"_s)->text(), u"Chiudi"_s);
    auto *entry = control<QLineEdit>(*screen, entryNameOf(screenName));
    // At most so many characters are typed (a digit passes every entry).
    screen->show();
    // One key more than fits: for partita IVA twelve ones are typed and eleven must remain.
    QTest::keyClicks(entry, QString(maxLength + 1, u'1'));
    QCOMPARE(entry->text(), QString(maxLength, u'1'));
    QCOMPARE(entry->font().family(), u"Courier New"_s);
    QVERIFY(entry->font().bold());
    QCOMPARE(entry->font().pointSize(), 20);
    QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
}

void TestCheckScreens::controllaShowsItsMessageThenClosesOrKeepsTheEntry_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("message");
    // Tells whether the screen is gone after the box. In these rows a wrong length, or nothing to
    // check, keeps it open for another try, while a verdict, good or bad, closes it.
    QTest::addColumn<bool>("closes");

    const QString ivaValid = u"Il numero di partita IVA digitato risulta VALIDO."_s;
    const QString ivaOffice = u"E' stato rilasciato dall'Ufficio IVA del Comune di "_s;
    const QString ivaWrong = u"Attenzione: il numero di partita IVA digitato risulta ERRATO!"_s + crlf2
                             + u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."_s;
    const QString ivaLength = u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;
    // The last digit checks the others: 1+3+5+7+0 = 16, and the doubled 2, 4, 6, 0, 1 give
    // 4+8+3+0+2 = 17, together 33, so 7 is needed to reach 40. Digits 8 to 10, here 001, select
    // the office.
    QTest::newRow("IVA Torino") << u"TfrmPartitaIva"_s << u"12345670017"_s << BoxKind::Information
                                << ivaValid + crlf2 + ivaOffice + u"Torino."_s << true;
    // Digits 8 to 10 are 120 this time. The sum is 2 for the 9th digit and 2 for the doubled 8th,
    // so 6 completes it to 10.
    QTest::newRow("IVA Bologna 2") << u"TfrmPartitaIva"_s << u"00000001206"_s << BoxKind::Information
                                   << ivaValid + crlf2 + ivaOffice + u"Bologna 2."_s << true;
    // The sum is 0 and the number counts as valid, but 000 has no office, so the second paragraph
    // is left out altogether.
    QTest::newRow("IVA office not in table") << u"TfrmPartitaIva"_s << u"00000000000"_s
                                             << BoxKind::Information << ivaValid << true;
    // Same digits as the Torino row but for the last, 8 where 7 is due.
    QTest::newRow("IVA wrong check digit") << u"TfrmPartitaIva"_s << u"12345670018"_s
                                           << BoxKind::Warning << ivaWrong << true;
    // Eleven characters pass the length test, so the letter is reported as a wrong number and not
    // as a wrong length.
    QTest::newRow("IVA letter among 11") << u"TfrmPartitaIva"_s << u"1234567A017"_s
                                         << BoxKind::Warning << ivaWrong << true;
    QTest::newRow("IVA ten digits") << u"TfrmPartitaIva"_s << u"1234567001"_s << BoxKind::Warning
                                    << ivaLength << false;
    // The blank and ten digits make eleven characters. The text is not trimmed, so this gets the
    // verdict on the number; the IBAN row with a leading blank behaves the other way.
    QTest::newRow("IVA blank counts") << u"TfrmPartitaIva"_s << u" 1234567001"_s << BoxKind::Warning
                                      << ivaWrong << true;
    // The caller's text is checked whole, however long.
    QTest::newRow("IVA 13 digits from the caller") << u"TfrmPartitaIva"_s << u"1234567001799"_s
                                                   << BoxKind::Warning << ivaLength << false;
    QTest::newRow("IVA empty") << u"TfrmPartitaIva"_s << QString() << BoxKind::Warning << ivaLength
                               << false;

    const QString cfLength = u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;
    // Each of the eight odd places, letter A or digit 0, counts 1 and the even ones count 0. The
    // sum 8 modulo 26 gives the ninth letter, I; the row ending in J is one off.
    QTest::newRow("CF valid") << u"TfrmCodFisc"_s << u"AAAAAA00A00A000I"_s << BoxKind::Information
                              << u"Il codice fiscale digitato è VALIDO."_s << true;
    // The caller's text stays in small letters in the entry, so the capitals are made for the
    // check only.
    QTest::newRow("CF small letters tested in capitals")
        << u"TfrmCodFisc"_s << u"rssmra85t10a562s"_s << BoxKind::Information
        << u"Il codice fiscale digitato è VALIDO."_s << true;
    QTest::newRow("CF ending in J") << u"TfrmCodFisc"_s << u"AAAAAA00A00A000J"_s << BoxKind::Warning
                                    << u"Attenzione: il codice fiscale digitato è ERRATO."_s << true;
    QTest::newRow("CF fifteen") << u"TfrmCodFisc"_s << u"AAAAAA00A00A000"_s << BoxKind::Warning
                                << cfLength << false;
    QTest::newRow("CF empty") << u"TfrmCodFisc"_s << QString() << BoxKind::Warning << cfLength << false;

    const QString cardWrong = u"Attenzione: il numero digitato risulta ERRATO!"_s + crlf2
                              + u"Non è quindi possibile fornire informazioni relative al tipo di carta di credito."_s;
    // Builds the two-paragraph message around the number exactly as it was handed over, blanks
    // included, as the row with the number in groups shows.
    const auto cardValid = [](const QString &number, const QString &kind) -> QString {
        return u"Il numero di carta di credito "_s + number + u" risulta valido."_s + crlf2
               + u"La carta di credito è del tipo "_s + kind + u"."_s;
    };
    // The doubled places give 8 and seven times 2, the others eight times 1: 30, a multiple of
    // ten. Changing the last digit to 2, as the wrong-card row does, makes 31.
    QTest::newRow("card Visa") << u"TfrmCarta"_s << u"4111111111111111"_s << BoxKind::Information
                               << cardValid(u"4111111111111111"_s, u"Visa"_s) << true;
    QTest::newRow("card Amex in groups") << u"TfrmCarta"_s << u"3782 822463 10005"_s
                                         << BoxKind::Information
                                         << cardValid(u"3782 822463 10005"_s, u"American Express"_s) << true;
    QTest::newRow("card Diner's") << u"TfrmCarta"_s << u"30569309025904"_s << BoxKind::Information
                                  << cardValid(u"30569309025904"_s, u"Diner's Club / Carte Blanche"_s)
                                  << true;
    QTest::newRow("card JCB") << u"TfrmCarta"_s << u"3530111333300000"_s << BoxKind::Information
                              << cardValid(u"3530111333300000"_s, u"JCB"_s) << true;
    QTest::newRow("card MasterCard") << u"TfrmCarta"_s << u"5555555555554444"_s << BoxKind::Information
                                     << cardValid(u"5555555555554444"_s, u"MasterCard"_s) << true;
    QTest::newRow("card Discover") << u"TfrmCarta"_s << u"6011111111111117"_s << BoxKind::Information
                                   << cardValid(u"6011111111111117"_s, u"Discover"_s) << true;
    // No minimum length applies: the 4 doubled is 8, plus 2 makes 10, and the leading 4 is enough
    // for the kind.
    QTest::newRow("card 42") << u"TfrmCarta"_s << u"42"_s << BoxKind::Information
                             << cardValid(u"42"_s, u"Visa"_s) << true;
    // The sum is 6+2+2 = 10, so the number is valid, but 32 at its start matches no kind. The
    // message then ends after the first sentence.
    QTest::newRow("card 3 of no known kind") << u"TfrmCarta"_s << u"3200000000000002"_s
                                             << BoxKind::Information
                                             << u"Il numero di carta di credito 3200000000000002 risulta valido."_s
                                             << true;
    QTest::newRow("card wrong") << u"TfrmCarta"_s << u"4111111111111112"_s << BoxKind::Warning
                                << cardWrong << true;
    // Longer than the 30 characters typed: read to its 20th, quoted whole.
    const QString longCard = u"41111111111111111115 1234 5678 9012 3456"_s;
    // The first twenty digits alone add up to 40: 8 for the doubled 4, 18 for nine doubled ones, 9
    // for nine plain ones and the final 5. The groups after them are ignored in the check but must
    // appear in the message.
    QTest::newRow("card of 40 characters from the caller") << u"TfrmCarta"_s << longCard
                                                           << BoxKind::Information
                                                           << cardValid(longCard, u"Visa"_s) << true;
    // The digit sum would pass, at 40. It is the leading 2 that makes the screen call the number
    // wrong.
    QTest::newRow("card begins with 2") << u"TfrmCarta"_s << u"2223000048400011"_s << BoxKind::Warning
                                        << cardWrong << true;
    // Letters count as something entered and get the verdict; blanks alone, two rows on, count as
    // nothing and bring the request to enter a number.
    QTest::newRow("card letters only") << u"TfrmCarta"_s << u"ABC"_s << BoxKind::Warning << cardWrong
                                       << true;
    QTest::newRow("card blanks only") << u"TfrmCarta"_s << u"   "_s << BoxKind::Warning
                                      << u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_s
                                      << false;

    const QString ibanLength = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;
    const QString ibanWrong = u"Attenzione: l'IBAN digitato è ERRATO!"_s;
    QTest::newRow("IBAN valid") << u"TfrmIban"_s << u"IT60X0542811101000000123456"_s
                                << BoxKind::Information << u"L'IBAN digitato è VALIDO."_s << true;
    QTest::newRow("IBAN small letters") << u"TfrmIban"_s << u"it60x0542811101000000123456"_s
                                        << BoxKind::Information << u"L'IBAN digitato è VALIDO."_s
                                        << true;
    // A blank and 26 characters make 27, so without trimming the length would look right and the
    // message would be the other one.
    QTest::newRow("IBAN trimmed before the length test") << u"TfrmIban"_s << u" IT60X054281110100000012345"_s
                                                         << BoxKind::Warning << ibanLength << false;
    // Only the check digits differ from the valid row, 61 for 60.
    QTest::newRow("IBAN 61") << u"TfrmIban"_s << u"IT61X0542811101000000123456"_s << BoxKind::Warning
                             << ibanWrong << true;
    // The hyphen stands in for a digit, so the length is still 27 and the text fails as wrong.
    // Unlike blanks, a hyphen is not skipped.
    QTest::newRow("IBAN hyphen") << u"TfrmIban"_s << u"IT60X054281110-000000123456"_s
                                 << BoxKind::Warning << ibanWrong << true;
    // Written as banks print it: the blanks do not count.
    QTest::newRow("IBAN in groups of four") << u"TfrmIban"_s << u"IT60 X054 2811 1010 0000 0123 456"_s
                                            << BoxKind::Information << u"L'IBAN digitato è VALIDO."_s
                                            << true;
    // 32 characters as written, 26 once the six blanks are taken out: the length is measured
    // without them.
    QTest::newRow("IBAN in groups, a digit short") << u"TfrmIban"_s << u"IT60 X054 2811 1010 0000 0123 45"_s
                                                   << BoxKind::Warning << ibanLength << false;
    QTest::newRow("IBAN 26") << u"TfrmIban"_s << u"IT60X054281110100000012345"_s << BoxKind::Warning
                             << ibanLength << false;
}

void TestCheckScreens::controllaShowsItsMessageThenClosesOrKeepsTheEntry()
{
    QFETCH(QString, screenName);
    QFETCH(QString, text);
    QFETCH(BoxKind, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    ui::ScriptedPlatform platform;
    auto screen = makeScreen(screenName, text);
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *entry = control<QLineEdit>(*screen, entryNameOf(screenName));
    auto *btnControlla = control<QPushButton>(*screen, u"btnControlla"_s);
    QCOMPARE(entry->text(), text); // the caller's text is not filtered
    // Moves the focus off the entry, so that finding it there again at the end shows the screen
    // put it back.
    btnControlla->setFocus();

    QTest::mouseClick(btnControlla, Qt::LeftButton);

    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.lastBox().kind, kind);
    QCOMPARE(platform.lastBox().text, message);
    // The platform records these buttons for a box raised through dialog; one raised through
    // message would carry "OK" alone.
    QCOMPARE(platform.lastBox().buttons, u"OK|Cancel"_s);
    // A screen that closes is only hidden here, since the test still owns it, so its state can be
    // read safely after the click.
    QCOMPARE(screen->isVisible(), !closes);
    if (!closes)
        QVERIFY(entry->hasFocus());
}

void TestCheckScreens::typedKeysAreFilteredAndShaped_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Whatever is not a digit is dropped as it is typed, and the digits around it close up.
    QTest::newRow("IVA digits only") << u"TfrmPartitaIva"_s << u"12a3-4 5,6"_s << u"123456"_s;
    QTest::newRow("IVA at most 11") << u"TfrmPartitaIva"_s << u"123456700179"_s << u"12345670017"_s;
    QTest::newRow("IVA small letters swallowed") << u"TfrmPartitaIva"_s << u"abc"_s << QString();
    // At the moment it is typed a blank stands at the end of the text, so trimming removes the one
    // between the words as well.
    QTest::newRow("CF capitals, blanks trimmed") << u"TfrmCodFisc"_s << u" rss mra"_s << u"RSSMRA"_s;
    // Capitals are made of a to z only; the accented letter goes through as typed, which is why
    // typeText has to send such letters.
    QTest::newRow("CF accented letter kept") << u"TfrmCodFisc"_s << u"rssà"_s << u"RSSà"_s;
    QTest::newRow("CF any character") << u"TfrmCodFisc"_s << u"a-1/"_s << u"A-1/"_s;
    // Seventeen keys: the "z" finds the entry full at 16 and is lost.
    QTest::newRow("CF at most 16") << u"TfrmCodFisc"_s << u"aaaaaa00a00a000iz"_s
                                   << u"AAAAAA00A00A000I"_s;
    QTest::newRow("card digits only") << u"TfrmCarta"_s << u"4111-1111 abcd"_s << u"41111111"_s;
    QTest::newRow("card at most 30") << u"TfrmCarta"_s << QString(31, u'4') << QString(30, u'4');
    QTest::newRow("IBAN capitals") << u"TfrmIban"_s << u"it60x"_s << u"IT60X"_s;
    QTest::newRow("IBAN blank typed at end trimmed") << u"TfrmIban"_s << u"it60 "_s << u"IT60"_s;
}

void TestCheckScreens::typedKeysAreFilteredAndShaped()
{
    QFETCH(QString, screenName);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    ui::ScriptedPlatform platform;
    auto screen = makeScreen(screenName, QString());
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *entry = control<QLineEdit>(*screen, entryNameOf(screenName));
    // Checked before typing, because the keys are sent straight to the entry and would not reveal
    // a focus that is elsewhere.
    QVERIFY(entry->hasFocus()); // the focus goes to the entry when shown

    typeText(entry, typed);
    QCOMPARE(entry->text(), shown);
    // Refused keys are dropped silently; no box may tell the user about them.
    QVERIFY(platform.boxes.isEmpty());
}

void TestCheckScreens::enterMovesToControllaWithoutChecking_data()
{
    addScreenRows();
}

void TestCheckScreens::enterMovesToControllaWithoutChecking()
{
    QFETCH(QString, screenName);

    ui::ScriptedPlatform platform;
    // One character is enough for a box on each of the four screens, so an early check could not
    // go unnoticed.
    auto screen = makeScreen(screenName, u"1"_s);
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *entry = control<QLineEdit>(*screen, entryNameOf(screenName));
    auto *btnControlla = control<QPushButton>(*screen, u"btnControlla"_s);

    QTest::keyClick(entry, Qt::Key_Return);
    // The first Enter may only move the focus: a box or a closed screen at this point would mean
    // that the key also reached the button.
    QVERIFY(btnControlla->hasFocus());
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(screen->isVisible());

    // Enter again now presses "Controlla": the one-character text is too short
    // (or, for the card, wrong) and a box shows.
    QTest::keyClick(btnControlla, Qt::Key_Return);
    QCOMPARE(platform.boxes.size(), 1);
}

void TestCheckScreens::chiudiClosesWithoutMessage_data()
{
    addScreenRows();
}

void TestCheckScreens::chiudiClosesWithoutMessage()
{
    QFETCH(QString, screenName);

    ui::ScriptedPlatform platform;
    // The same text goes to all four screens, whether it suits them or not. Controlla would show a
    // box for it in each case, so an empty list proves that Chiudi runs no check.
    auto screen = makeScreen(screenName, u"12345670017"_s);
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    QTest::mouseClick(control<QPushButton>(*screen, u"btnChiudi"_s), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(platform.boxes.isEmpty());
}

void TestCheckScreens::shownModallyByTheCallerWithItsText()
{
    ui::ScriptedPlatform platform;
    QStringList seen;
    // A wrong length keeps the window open for a second try; the right code
    // then closes it.
    platform.modalHandlers.enqueue([&seen](QDialog &screen) {
        // The handler works inside runModal below, so `seen` outlives it. The entry belongs to the
        // screen on the test's stack and can still be used after the first box.
        auto *entry = control<QLineEdit>(screen, u"txtIban"_s);
        seen << entry->text();
        QTest::mouseClick(control<QPushButton>(screen, u"btnControlla"_s), Qt::LeftButton);
        seen << (screen.isVisible() ? u"open"_s : u"closed"_s);
        // The old text has to go first; it has 25 characters and would leave room for only two
        // more.
        entry->clear();
        QTest::keyClicks(entry, u"it60x0542811101000000123456"_s);
        QTest::mouseClick(control<QPushButton>(screen, u"btnControlla"_s), Qt::LeftButton);
        seen << (screen.isVisible() ? u"open"_s : u"closed"_s);
    });

    TfrmIban screen;
    // Two characters short of 27, which brings the length message and keeps the screen open.
    screen.setIban(u"IT60X05428111010000001234"_s);
    // Goes through the installed platform, which records the class name and runs the queued
    // handler before it returns.
    ui::runModal(screen);

    QCOMPARE(platform.modalScreens, QStringList{u"TfrmIban"_s});
    QCOMPARE(seen, (QStringList{u"IT60X05428111010000001234"_s, u"open"_s, u"closed"_s}));
    // The boxes in order: the length message from the first try, then the verdict on the code
    // typed in small letters.
    QCOMPARE(platform.boxTexts(),
             (QStringList{u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s,
                          u"L'IBAN digitato è VALIDO."_s}));
}

QTEST_MAIN(TestCheckScreens)
#include "tst_checkscreens.moc"
