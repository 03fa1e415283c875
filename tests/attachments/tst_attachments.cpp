/*
 * The tests cover three attachment slots, each a path and a description, from the plain value list
 * through the two record types to the screen that edits them. Most build a ScriptedPlatform, queue
 * the file choices or answers the screen will ask for, press buttons by name and then compare the
 * fields with what the platform recorded. The last ones go through editAttachments, where a queued
 * handler works the screen while it is open modally. The platform is created before the screen or
 * the modal call, since both reach it as the installed one.
 */
#include "attachments/screens/allegacartella.h"
#include "attachments/attachmentset.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ui::FileChoice;

// The data tables carry both enums as column values, and addColumn and QFETCH need them known as
// meta types.
Q_DECLARE_METATYPE(ui::FileChoice)
Q_DECLARE_METATYPE(AttachmentOwner)

namespace {

// Slots count from 1 here, as in the control names: slot 2 gives "txtFile02". In
// AttachmentSet::items the same slot has index 1. The fixed "0" in the name holds for one-digit
// slots.
QLineEdit *txtFile(QWidget &screen, int slot)
{
    return control<QLineEdit>(screen, u"txtFile0%1"_s.arg(slot));
}

QLineEdit *txtDesc(QWidget &screen, int slot)
{
    return control<QLineEdit>(screen, u"txtDesc0%1"_s.arg(slot));
}

QPushButton *btnApri(QWidget &screen, int slot)
{
    return control<QPushButton>(screen, u"btnApri0%1"_s.arg(slot));
}

AttachmentSet sampleSet()
{
    // The three paths come first, then the three descriptions, so slot n takes values n and n + 3.
    // Slot 2 has a description without a path on purpose: the two parts are independent, and a
    // mix-up in the order would show.
    return AttachmentSet::fromValues({u"/home/anna/contratto.pdf"_s, QString(), u"/home/anna/foto.jpg"_s,
                                      u"Contratto"_s, u"Solo descrizione"_s, u"Foto"_s});
}

} // namespace

// Within each test the platform is declared before the screen, so it is destroyed after it and
// stays installed for as long as the screen lives. Methods ending in _data fill the rows for the
// test of the same name, which runs once for each row.
class TestAttachments : public QObject
{
    Q_OBJECT

private slots:
    void valuesFollowRecordOrder();
    void setTravelsThroughBothRecords();

    void emptyCardShowsEmptyEntriesAndDisabledApri();
    void openingPutsTrimmedTextsAndEnablesApriForPaths();
    void pathsAreReadOnly();
    void sfogliaPicksCancelsOrFails_data();
    void sfogliaPicksCancelsOrFails();
    void clearImageEmptiesPathKeepsDescription();
    void apriHandsTheTrimmedPathInQuotes();
    void apriHandsThePathOverExactly_data();
    void apriHandsThePathOverExactly();
    void aFileTheSystemWouldRunIsAskedAboutFirst_data();
    void aFileTheSystemWouldRunIsAskedAboutFirst();

    void applicaAnswersTheSixTrimmedEntries_data();
    void applicaAnswersTheSixTrimmedEntries();
    void annullaAnswersNothingAfterChanges();
    void closedWithoutButtonAnswersNothing();
};

void TestAttachments::valuesFollowRecordOrder()
{
    const AttachmentSet set = sampleSet();
    // Values 1 and 4 of the list meet in the first slot; toValues must then take the slots apart
    // into the same order, which valueNames labels File01 to Desc03.
    QCOMPARE(set.items[0], (AttachmentSlot{u"/home/anna/contratto.pdf"_s, u"Contratto"_s}));
    QCOMPARE(set.items[1], (AttachmentSlot{QString(), u"Solo descrizione"_s}));
    QCOMPARE(set.items[2], (AttachmentSlot{u"/home/anna/foto.jpg"_s, u"Foto"_s}));
    QCOMPARE(set.toValues(),
             (QStringList{u"/home/anna/contratto.pdf"_s, QString(), u"/home/anna/foto.jpg"_s,
                          u"Contratto"_s, u"Solo descrizione"_s, u"Foto"_s}));
    QCOMPARE(AttachmentSet::valueNames(),
             (QStringList{u"File01"_s, u"File02"_s, u"File03"_s, u"Desc01"_s, u"Desc02"_s, u"Desc03"_s}));
    // A list shorter than six is accepted: the one value given becomes the first path and the
    // other five come back empty.
    QCOMPARE(AttachmentSet::fromValues({u"a"_s}).toValues(),
             (QStringList{u"a"_s, QString(), QString(), QString(), QString(), QString()}));
}

void TestAttachments::setTravelsThroughBothRecords()
{
    const AttachmentSet set = sampleSet();

    StaffRecord staff;
    // A field outside the attachments is filled first, to prove that writeTo leaves the rest of
    // the record alone.
    staff.setValue(StaffField::Rata, u"10,00"_s);
    set.writeTo(staff);
    QCOMPARE(staff.value(StaffField::File01), u"/home/anna/contratto.pdf"_s);
    QCOMPARE(staff.value(StaffField::Desc02), u"Solo descrizione"_s);
    QCOMPARE(staff.value(StaffField::Rata), u"10,00"_s);
    // Reading the record back must give an equal set, so no slot is lost or swapped on the way.
    // The project record below goes through the same round trip with its own field names.
    QCOMPARE(AttachmentSet::fromRecord(staff), set);

    ProjectRecord project;
    project.setValue(ProjectField::Annotazioni, u"note"_s);
    set.writeTo(project);
    QCOMPARE(project.value(ProjectField::File03), u"/home/anna/foto.jpg"_s);
    QCOMPARE(project.value(ProjectField::Desc03), u"Foto"_s);
    QCOMPARE(project.value(ProjectField::Annotazioni), u"note"_s);
    QCOMPARE(AttachmentSet::fromRecord(project), set);
}

void TestAttachments::emptyCardShowsEmptyEntriesAndDisabledApri()
{
    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    // The owner decides the text of lblMemory checked at the end: the staff card gives
    // "istruttori".
    screen.setOwner(AttachmentOwner::StaffCard);
    screen.setAttachments(AttachmentSet());
    QCOMPARE(screen.windowTitle(), u" Allega file"_s);
    for (int slot = 1; slot <= 3; ++slot) {
        QVERIFY(txtFile(screen, slot)->text().isEmpty());
        QVERIFY(txtDesc(screen, slot)->text().isEmpty());
        QVERIFY(!btnApri(screen, slot)->isEnabled());
        QCOMPARE(control<QPushButton>(screen, u"btnSfoglia0%1"_s.arg(slot))->text(), u"Sfoglia..."_s);
        QCOMPARE(btnApri(screen, slot)->text(), u"Apri"_s);
    }
    QCOMPARE(control<QPushButton>(screen, u"btnApplica"_s)->text(), u"Applica e chiudi"_s);
    QCOMPARE(control<QPushButton>(screen, u"btnAnnulla"_s)->text(), u"Annulla"_s);
    QLabel *memory = control<QLabel>(screen, u"lblMemory"_s);
    QCOMPARE(memory->text(), u"istruttori"_s);
    // isHidden is true only for a widget hidden explicitly or not yet shown as a window; isVisible
    // would be false here whatever the label's state, because the screen itself is never shown.
    QVERIFY(memory->isHidden());
}

void TestAttachments::openingPutsTrimmedTextsAndEnablesApriForPaths()
{
    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    // Slot 2 holds only blanks as its path and slot 3 has no description. Trimming turns the
    // blanks into an empty text, so the button state has to follow the trimmed path and not the
    // text handed in. The tab before "due" shows that trimming covers more than spaces.
    screen.setAttachments(AttachmentSet::fromValues(
        {u"  /tmp/a b.pdf  "_s, u"   "_s, u"/tmp/c.txt"_s, u" uno "_s, u"\tdue"_s, QString()}));
    QCOMPARE(txtFile(screen, 1)->text(), u"/tmp/a b.pdf"_s);
    QCOMPARE(txtFile(screen, 2)->text(), QString());
    QCOMPARE(txtDesc(screen, 1)->text(), u"uno"_s);
    QCOMPARE(txtDesc(screen, 2)->text(), u"due"_s);
    QVERIFY(btnApri(screen, 1)->isEnabled());
    QVERIFY(!btnApri(screen, 2)->isEnabled()); // blanks only: nothing to open
    QVERIFY(btnApri(screen, 3)->isEnabled());
}

void TestAttachments::pathsAreReadOnly()
{
    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    screen.setAttachments(sampleSet());
    screen.show();
    // Focus, and with it the typing below, needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QLineEdit *path = txtFile(screen, 1);
    path->setFocus();
    // Both inserting and deleting are tried, since a read-only field must refuse either. The
    // description gets the same kind of typing as a counter-check: its text grows, so the keys do
    // arrive on this screen.
    QTest::keyClicks(path, u"xyz"_s);
    QTest::keyClick(path, Qt::Key_Backspace);
    QCOMPARE(path->text(), u"/home/anna/contratto.pdf"_s);
    QLineEdit *description = txtDesc(screen, 1);
    description->setFocus();
    QTest::keyClicks(description, u" bis"_s);
    QCOMPARE(description->text(), u"Contratto bis"_s);
}

void TestAttachments::sfogliaPicksCancelsOrFails_data()
{
    // Every row ends with the path expected in slot 2. Cancelling keeps whatever was there, while
    // a failed choice empties it, so the two outcomes must not be treated alike.
    QTest::addColumn<QString>("pathBefore");
    QTest::addColumn<FileChoice>("choice");
    QTest::addColumn<QString>("pathAfter");

    QTest::newRow("picked into empty slot") << QString() << FileChoice::Picked << u"/dati/nuovo file.odt"_s;
    QTest::newRow("picked replaces path") << u"/dati/vecchio.pdf"_s << FileChoice::Picked
                                          << u"/dati/nuovo file.odt"_s;
    QTest::newRow("cancelled keeps path") << u"/dati/vecchio.pdf"_s << FileChoice::Cancelled
                                          << u"/dati/vecchio.pdf"_s;
    QTest::newRow("cancelled keeps empty") << QString() << FileChoice::Cancelled << QString();
    QTest::newRow("failed empties path") << u"/dati/vecchio.pdf"_s << FileChoice::Failed << QString();
}

void TestAttachments::sfogliaPicksCancelsOrFails()
{
    QFETCH(QString, pathBefore);
    QFETCH(FileChoice, choice);
    QFETCH(QString, pathAfter);

    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    screen.setAttachments(AttachmentSet::fromValues(
        {u"/dati/uno.pdf"_s, pathBefore, u"/dati/tre.pdf"_s, u"d1"_s, u"d2"_s, u"d3"_s}));
    // The file name is queued with every outcome, even Cancelled and Failed. A screen that used
    // the name without looking at the choice would put "nuovo file.odt" into the field and fail
    // those rows.
    platform.fileAnswers.enqueue({choice, u"/dati/nuovo file.odt"_s});

    click(screen, u"btnSfoglia02"_s);

    QVERIFY(platform.fileAnswers.isEmpty()); // the dialog was shown
    // The platform joins title and filter with a bar, so this one string checks both, and the
    // one-element list checks that a single dialog was opened.
    QCOMPARE(platform.fileDialogs,
             QStringList{u"Selezionare il file da allegare:|Tutti i file (*.*)"_s});
    QCOMPARE(txtFile(screen, 2)->text(), pathAfter);
    // The button follows the new path: on after a pick, off after a failure, and unchanged after a
    // cancel.
    QCOMPARE(btnApri(screen, 2)->isEnabled(), !pathAfter.isEmpty());
    // Only the slot being chosen changes.
    QCOMPARE(screen.attachments(),
             AttachmentSet::fromValues({u"/dati/uno.pdf"_s, pathAfter, u"/dati/tre.pdf"_s, u"d1"_s,
                                        u"d2"_s, u"d3"_s}));
    QVERIFY(platform.boxes.isEmpty());
}

void TestAttachments::clearImageEmptiesPathKeepsDescription()
{
    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    screen.setAttachments(sampleSet());
    QVERIFY(btnApri(screen, 3)->isEnabled());

    // The image empties the path alone. The description stays and the button goes off with the
    // path, while slot 1 serves as the untouched neighbour.
    click(screen, u"imgCancella03"_s);

    QVERIFY(txtFile(screen, 3)->text().isEmpty());
    QCOMPARE(txtDesc(screen, 3)->text(), u"Foto"_s);
    QVERIFY(!btnApri(screen, 3)->isEnabled());
    QCOMPARE(txtFile(screen, 1)->text(), u"/home/anna/contratto.pdf"_s);

    // A file picked again enables it once more.
    platform.fileAnswers.enqueue({FileChoice::Picked, u"/home/anna/altra foto.png"_s});
    click(screen, u"btnSfoglia03"_s);
    QVERIFY(btnApri(screen, 3)->isEnabled());
}

void TestAttachments::apriHandsTheTrimmedPathInQuotes()
{
    TestFolder folder;
    folder.write(u"Verbale di riunione.txt"_s, "verbale");
    const QString path = folder.filePath(u"Verbale di riunione.txt"_s);

    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    // Only two values are given, so slot 1 has no path and slot 2 gets the padded one. The blanks
    // around it must be gone from the URL, but those inside the file name have to survive.
    screen.setAttachments(AttachmentSet::fromValues({QString(), u"  "_s + path + u" "_s}));

    click(screen, u"btnApri02"_s);
    QCOMPARE(platform.openedUrls.size(), 1);
    QVERIFY(platform.openedUrls.first().isLocalFile());
    // Compared as a local path, which is what the URL stands for once its encoding is undone.
    QCOMPARE(platform.openedUrls.first().toLocalFile(), path);

    // A file that no longer exists is handed over all the same; nothing is shown.
    platform.fileAnswers.enqueue({FileChoice::Picked, folder.filePath(u"sparito.doc"_s)});
    click(screen, u"btnSfoglia01"_s);
    // "sparito.doc" is never written to the folder. The screen still passes it on without a box of
    // its own, so the count of opened URLs goes from 1 to 2.
    click(screen, u"btnApri01"_s);
    QCOMPARE(platform.openedUrls.size(), 2);
    QCOMPARE(platform.openedUrls.last().toLocalFile(), folder.filePath(u"sparito.doc"_s));
    QVERIFY(platform.boxes.isEmpty());
}

void TestAttachments::apriHandsThePathOverExactly_data()
{
    QTest::addColumn<QString>("name");
    // These names break a path that is wrapped in quotes, passed through a shell or parsed as URL
    // text. In the last one "%20" must stay three characters, and "#" and "?" must not cut the
    // name short.
    QTest::newRow("a quote inside the name") << u"contratto \"firmato\" 2017.pdf"_s;
    QTest::newRow("a quote at the end of the name") << u"verbale\""_s;
    QTest::newRow("a name in quotes") << u"\"preventivo\".odt"_s;
    QTest::newRow("shell characters") << u"a; rm -rf ~ & $(id).txt"_s;
    QTest::newRow("URL characters") << u"rata %20 #1 ?pagata.ods"_s;
}

void TestAttachments::apriHandsThePathOverExactly()
{
    QFETCH(QString, name);
#ifdef Q_OS_WIN
    // Four of the five rows are skipped there, three for the quotes and one for the question mark;
    // the name with shell characters is allowed and still runs.
    if (name.contains(QRegularExpression(u"[\"<>|?*:]"_s)))
        QSKIP("Windows allows none of \" < > | ? * : in a file name");
#endif
    TestFolder folder;
    folder.write(name, "documento");
    const QString path = folder.filePath(name);
    QVERIFY(QFile::exists(path));

    ui::ScriptedPlatform platform;
    TfrmAllegaCartella screen;
    platform.fileAnswers.enqueue({FileChoice::Picked, path});
    click(screen, u"btnSfoglia01"_s);
    click(screen, u"btnApri01"_s);

    // The first comparison fixes the URL and that there is only one; the second shows that it
    // leads back to the same name, character by character.
    QCOMPARE(platform.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(platform.openedUrls.first().toLocalFile(), path);
    QVERIFY(platform.boxes.isEmpty());
}

void TestAttachments::aFileTheSystemWouldRunIsAskedAboutFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("linkTo"); // when set, `name` is a link to this file
    QTest::addColumn<bool>("answer");

    // The rows reach the question in three ways: by the ending, by the execute bit ("programma"
    // has no ending at all) and through a link whose own name looks like a document. "Macro.PY"
    // counts because the ending is compared in lower case. The two Yes rows repeat earlier files
    // to show that only the answer changes the outcome.
    QTest::newRow("desktop entry, No") << u"avvia.desktop"_s << false << QString() << false;
    QTest::newRow("shell script, No") << u"installa.sh"_s << false << QString() << false;
    QTest::newRow("program with the execute bit, No") << u"programma"_s << true << QString() << false;
    QTest::newRow("Windows program, No") << u"setup.exe"_s << false << QString() << false;
    QTest::newRow("batch file, No") << u"pulizia.bat"_s << false << QString() << false;
    QTest::newRow("Python script in capitals, No") << u"Macro.PY"_s << false << QString() << false;
    QTest::newRow("Java archive, No") << u"strumento.jar"_s << false << QString() << false;
    QTest::newRow("document named link to a script, No") << u"relazione.pdf"_s << false << u"fa.sh"_s << false;
    QTest::newRow("shell script, Yes") << u"installa.sh"_s << false << QString() << true;
    QTest::newRow("program with the execute bit, Yes") << u"programma"_s << true << QString() << true;
}

void TestAttachments::aFileTheSystemWouldRunIsAskedAboutFirst()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(QString, linkTo);
#ifdef Q_OS_WIN
    if (executable)
        QSKIP("Windows files have no execute bit");
    if (!linkTo.isEmpty())
        QSKIP("an ordinary Windows account makes no symbolic link (QFile::link makes a shortcut)");
#endif
    QFETCH(bool, answer);
    TestFolder folder;
    // For a link row the real file is the script "fa.sh", and "relazione.pdf" is made below as a
    // link to it. In the other rows the file carries the name itself, so `file` and `path` are
    // then the same.
    const QString file = folder.filePath(linkTo.isEmpty() ? name : linkTo);
    folder.write(linkTo.isEmpty() ? name : linkTo, "#!/bin/sh\necho fatto\n");
    // Added to the permissions the file has, so it stays readable; the owner's bit alone is enough
    // for the check.
    if (executable)
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner));
    const QString path = folder.filePath(name);
    if (!linkTo.isEmpty())
        QVERIFY(QFile::link(file, path));

    ui::ScriptedPlatform platform;
    // Queued before the button is pressed, because the screen asks and gets its answer within the
    // click.
    platform.questionAnswers.enqueue(answer);
    TfrmAllegaCartella screen;
    platform.fileAnswers.enqueue({FileChoice::Picked, path});
    click(screen, u"btnSfoglia02"_s);
    click(screen, u"btnApri02"_s);

    // One box exactly: picking the file raises no question, only opening it does.
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.lastBox().text,
             u"Attenzione: il file \""_s + QDir::toNativeSeparators(path)
                 + u"\" è un programma o uno script: il sistema lo eseguirebbe invece di aprirlo."
                   "\r\n\r\nSi vuole eseguirlo comunque?"_s);
    QCOMPARE(platform.lastBox().buttons, u"Yes|No"_s);
    QCOMPARE(platform.lastBox().defaultButton, u"No"_s);
    // No must leave the list empty. Yes hands over the path that was picked, so for a link it
    // would be the link and not its target.
    QCOMPARE(platform.openedUrls, answer ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
}

void TestAttachments::applicaAnswersTheSixTrimmedEntries_data()
{
    QTest::addColumn<AttachmentOwner>("owner");
    QTest::addColumn<QString>("memory");
    // The same edit is run for both owners; only the hidden label differs.
    QTest::newRow("staff card") << AttachmentOwner::StaffCard << u"istruttori"_s;
    QTest::newRow("project card") << AttachmentOwner::ProjectCard << u"referti"_s;
}

void TestAttachments::applicaAnswersTheSixTrimmedEntries()
{
    QFETCH(AttachmentOwner, owner);
    QFETCH(QString, memory);

    ui::ScriptedPlatform platform;
    platform.fileAnswers.enqueue({FileChoice::Picked, u"/dati/preventivo finale.xls"_s});
    QString memorySeen;
    // The handler runs inside editAttachments, while the screen is open, so the reference to
    // memorySeen stays valid. A failing QVERIFY in it leaves only the handler; the test goes on,
    // though it is marked as failed.
    platform.modalHandlers.enqueue([&memorySeen](QDialog &screen) {
        memorySeen = control<QLabel>(screen, u"lblMemory"_s)->text();
        click(screen, u"btnSfoglia02"_s);
        click(screen, u"imgCancella01"_s);
        QLineEdit *description = txtDesc(screen, 2);
        // Slot 2 starts with "Solo descrizione", which has to go before the new text is typed. The
        // blanks around "Preventivo" are there to be trimmed in the answer.
        description->clear();
        QTest::keyClicks(description, u"  Preventivo  "_s);
        click(screen, u"btnApplica"_s);
        QVERIFY(!screen.isVisible());
    });

    const std::optional<AttachmentSet> result = editAttachments(sampleSet(), owner);

    QCOMPARE(platform.modalScreens, QStringList{u"TfrmAllegaCartella"_s});
    QCOMPARE(memorySeen, memory);
    QVERIFY(result);
    // Slot 1 lost its path but kept "Contratto", slot 2 got the picked file and the trimmed text,
    // and slot 3 went through unchanged.
    QCOMPARE(result->toValues(),
             (QStringList{QString(), u"/dati/preventivo finale.xls"_s, u"/home/anna/foto.jpg"_s,
                          u"Contratto"_s, u"Preventivo"_s, u"Foto"_s}));
}

void TestAttachments::annullaAnswersNothingAfterChanges()
{
    ui::ScriptedPlatform platform;
    // Two real changes are made first, so that an empty answer proves they were dropped and not
    // that there was nothing to return.
    platform.modalHandlers.enqueue([](QDialog &screen) {
        click(screen, u"imgCancella01"_s);
        QTest::keyClicks(txtDesc(screen, 3), u" modificata"_s);
        click(screen, u"btnAnnulla"_s);
        QVERIFY(!screen.isVisible());
    });

    QVERIFY(!editAttachments(sampleSet(), AttachmentOwner::ProjectCard));
    // Without this an editAttachments that never opened the screen would pass as well.
    QCOMPARE(platform.modalScreens.size(), 1);
}

void TestAttachments::closedWithoutButtonAnswersNothing()
{
    ui::ScriptedPlatform platform; // no handler: the screen simply closes
    // With no handler queued, runModal reports Rejected, which has to count like pressing Annulla.
    QVERIFY(!editAttachments(sampleSet(), AttachmentOwner::StaffCard));
    QCOMPARE(platform.modalScreens, QStringList{u"TfrmAllegaCartella"_s});
}

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
