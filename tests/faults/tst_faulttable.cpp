// What the user meets when the program folder fails under an action: a
// folder that may not be written, a file that may not be read, a folder in
// place of a file, a full disk, a write cut inside a card, an instance killed
// in the middle of a save, a file of random bytes, another instance holding
// a file. Each row goes through the real screens and checks the message shown
// and every byte of the folder afterwards.
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "records/filelock.h"
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "fulldisk.h"
#include "lists/resultlist.h"
#include "ordinaryrights.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "shell/screens/cambiapassword.h"
#include "shell/screens/password.h"
#include "shell/passwordstore.h"
#include "staff/screens/istruttori.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"
#include "workerprocess.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

enum class Fault {
    ReadOnlyFolder,          // the folder may not be written; its files may
    ReadOnlyFolderAndFiles,  // neither the folder nor its files may be written
    UnreadableFile,          // the archive's file has no rights at all
    DirectoryInPlace,        // a folder stands where the file should be
    FullDisk,                // no file may grow
    WriteCutInsideRecord,    // writing stops in the middle of the saved card
    LockedByAnotherInstance, // another instance is writing the file
    ReadByAnotherInstance,   // another instance is reading the file
};

enum class Action {
    SaveNewCard,  // cmdSalva on a new card
    SaveShownCard, // cmdSalva on the second card, edited
    Browse,       // cmdUltimo
    DueList,      // cmdScaduti: the contracts due or the expired projects
    Export,       // cmdEsporta, then cmdEsporta on the export screen
    Search,       // cmdTrova, then btnCerca on the search screen
};

enum class Archive { Staff, Project };

using Box = std::pair<ui::BoxKind, QString>;

const QString accessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString earlierExport = QStringLiteral("the earlier export");
const QString yearText = QStringLiteral("2017");

QString archiveName(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("Dipendenti.pro") : yearText + QStringLiteral(".prg");
}

QString exportName(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("Personale_Interno.xls")
                                     : QStringLiteral("Progetti.xls");
}

qint64 recordSize(Archive archive)
{
    return archive == Archive::Staff ? StaffRecord::Size : ProjectRecord::Size;
}

// A staff card whose contract is due on the tests' today, 14/12/2026.
StaffRecord staffCardNumber(int number)
{
    return staffCard({{StaffField::Cognome, QStringLiteral("Cognome%1").arg(number)},
                      {StaffField::Nome, QStringLiteral("Nome%1").arg(number)},
                      {StaffField::Decorrenza, QStringLiteral("01/01/2026")},
                      {StaffField::Scadenza, QStringLiteral("31/12/2026")},
                      {StaffField::Preavviso, QStringLiteral("30")},
                      {StaffField::Recapito, QStringLiteral("333 00%1").arg(number)}});
}

// An unfinished project card of 2017, long expired.
ProjectRecord projectCardNumber(int number)
{
    ProjectRecord card = newCardRecord();
    card.setValue(ProjectField::Nome, QStringLiteral("Progetto%1").arg(number));
    card.setValue(ProjectField::Codice, QStringLiteral("P-%1").arg(number));
    card.setValue(ProjectField::Ambito, QStringLiteral("Ricerca"));
    card.setValue(ProjectField::DataInizio, QStringLiteral("01/02/2017"));
    card.setValue(ProjectField::DataScade, QStringLiteral("30/11/2017"));
    card.setValue(ProjectField::CostoPrev, QStringLiteral("1500,00"));
    card.setValue(ProjectField::TotCosti, QStringLiteral("250,50"));
    return card;
}

void storeCards(Archive archive, int count)
{
    if (archive == Archive::Staff) {
        QList<StaffRecord> cards;
        for (int number = 1; number <= count; ++number)
            cards << staffCardNumber(number);
        writeStaffCards(cards);
    } else {
        QList<ProjectRecord> cards;
        for (int number = 1; number <= count; ++number)
            cards << projectCardNumber(number);
        writeProjectCards(ProjectFilePath(yearText), cards);
    }
}

// Every file of the folder and its bytes: what a failed action leaves as it
// found.
QMap<QString, QByteArray> folderContents(const TestFolder &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        contents.insert(name, folder.read(name));
    return contents;
}

QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// A fault put in place for one action and lifted afterwards.
class FaultInPlace
{
public:
    FaultInPlace(Fault fault, const TestFolder &folder, const QString &fileName, qint64 limit)
    {
        const QString path = folder.filePath(fileName);
        switch (fault) {
        case Fault::ReadOnlyFolder:
            m_rights.emplace();
            restrict(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        case Fault::ReadOnlyFolderAndFiles:
            m_rights.emplace();
            for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
                restrict(folder.filePath(name), QFile::ReadOwner);
            restrict(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        case Fault::UnreadableFile:
            m_rights.emplace();
            restrict(path, {});
            break;
        case Fault::DirectoryInPlace:
            QFile::remove(path);
            QDir(folder.path()).mkdir(fileName);
            break;
        case Fault::FullDisk:
        case Fault::WriteCutInsideRecord:
            m_disk.emplace(rlim_t(limit));
            break;
        case Fault::LockedByAnotherInstance:
        case Fault::ReadByAnotherInstance:
            FileLock::setPatience(300ms);
            m_holder = std::make_unique<WorkerProcess>(QStringList{
                QStringLiteral("hold"), path,
                fault == Fault::LockedByAnotherInstance ? QStringLiteral("exclusive")
                                                        : QStringLiteral("shared")});
            m_held = m_holder->waitFor(QStringLiteral("held"));
            break;
        }
    }
    ~FaultInPlace()
    {
        for (auto it = m_restore.crbegin(); it != m_restore.crend(); ++it)
            QFile::setPermissions(it->first, it->second);
        if (m_holder) {
            m_holder->closeInput();
            m_holder->finish();
            FileLock::setPatience(0ms);
        }
    }
    FaultInPlace(const FaultInPlace &) = delete;
    FaultInPlace &operator=(const FaultInPlace &) = delete;

    // False when the fault could not be made on this system.
    bool inPlace() const
    {
        return (!m_rights || m_rights->apply()) && (!m_holder || m_held)
            && (!m_disk || FullDisk::Possible);
    }

private:
    void restrict(const QString &path, QFile::Permissions permissions)
    {
        m_restore.append({path, QFile::permissions(path)});
        QFile::setPermissions(path, permissions);
    }

    std::optional<OrdinaryRights> m_rights;
    std::optional<FullDisk> m_disk;
    std::unique_ptr<WorkerProcess> m_holder;
    bool m_held = false;
    QList<std::pair<QString, QFile::Permissions>> m_restore;
};

// The boxes the screens showed, as (kind, text).
QList<Box> boxesOf(const ui::ScriptedPlatform &platform)
{
    QList<Box> boxes;
    for (const auto &box : platform.boxes)
        boxes.append({box.kind, box.text});
    return boxes;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Archive)
Q_DECLARE_METATYPE(ui::BoxKind)

class TestFaultTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anActionThatCannotReachTheArchiveChangesNothing_data();
    void anActionThatCannotReachTheArchiveChangesNothing();
    void aSaveKilledHalfWayIsUndoneBeforeTheCardIsShown_data();
    void aSaveKilledHalfWayIsUndoneBeforeTheCardIsShown();
    void randomBytesAreShownAsCardsAndOnlyTheSavedCardChanges_data();
    void randomBytesAreShownAsCardsAndOnlyTheSavedCardChanges();
    void aPasswordStoreFaultLeavesTheStoreAsItWas_data();
    void aPasswordStoreFaultLeavesTheStoreAsItWas();
    void aPickOfACardChangedByAnotherInstanceCopiesNothing_data();
    void aPickOfACardChangedByAnotherInstanceCopiesNothing();

private:
    void showStaffCard();
    void showProjectCard();
    void showCardScreen(Archive archive);
    QWidget &card() const;
    // What the card screen shows: its position and its first field.
    QStringList shownCard() const;
    void act(Action action);
    void setField(const QString &name, const QString &text);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmIstruttori> m_staffCard;
    std::unique_ptr<TfrmReferti> m_projectCard;
};

void TestFaultTable::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    m_platform->fixedToday = QDate(2026, 12, 14);
}

void TestFaultTable::cleanup()
{
    m_staffCard.reset();
    m_projectCard.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestFaultTable::showStaffCard()
{
    m_staffCard = std::make_unique<TfrmIstruttori>();
    m_staffCard->setWindowState(Qt::WindowNoState);
    m_staffCard->setGeometry(0, 0, 1016, 713);
    m_staffCard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_staffCard.get()));
}

void TestFaultTable::showProjectCard()
{
    m_projectCard = std::make_unique<TfrmReferti>();
    m_projectCard->setArchive(ProjectFilePath(yearText), archiveTitle(yearText));
    m_projectCard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_projectCard.get()));
}

void TestFaultTable::showCardScreen(Archive archive)
{
    if (archive == Archive::Staff)
        showStaffCard();
    else
        showProjectCard();
}

QWidget &TestFaultTable::card() const
{
    if (m_staffCard)
        return *m_staffCard;
    return *m_projectCard;
}

QStringList TestFaultTable::shownCard() const
{
    const QString first = m_staffCard ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    return {control<QLabel>(card(), QStringLiteral("lblPosizione"))->text(),
            control<QLineEdit>(card(), first)->text()};
}

void TestFaultTable::setField(const QString &name, const QString &text)
{
    control<QLineEdit>(card(), name)->setText(text);
}

void TestFaultTable::act(Action action)
{
    switch (action) {
    case Action::SaveNewCard:
    case Action::SaveShownCard:
        click(card(), QStringLiteral("cmdSalva"));
        break;
    case Action::Browse:
        click(card(), QStringLiteral("cmdUltimo"));
        break;
    case Action::DueList:
        m_platform->modalHandlers.enqueue([](QDialog &) {});
        click(card(), QStringLiteral("cmdScaduti"));
        break;
    case Action::Export:
        // Were the refused export to ask, it would be told to go on.
        m_platform->questionAnswers.enqueue(true);
        m_platform->modalHandlers.enqueue(
            [](QDialog &screen) { click(screen, QStringLiteral("cmdEsporta")); });
        click(card(), QStringLiteral("cmdEsporta"));
        break;
    case Action::Search:
        m_platform->modalHandlers.enqueue(
            [](QDialog &screen) { click(screen, QStringLiteral("btnCerca")); });
        click(card(), QStringLiteral("cmdTrova"));
        break;
    }
}

// Three stored cards and an earlier export; the card screen on a new card or
// on the second card edited; the fault; the action; then the boxes, the card
// on screen and every file of the folder.
void TestFaultTable::anActionThatCannotReachTheArchiveChangesNothing()
{
    QFETCH(Archive, archive);
    QFETCH(Fault, fault);
    QFETCH(Action, action);
    QFETCH(QList<ui::BoxKind>, kinds);
    QFETCH(QString, message);

    storeCards(archive, 3);
    m_folder->write(exportName(archive), earlierExport.toUtf8());
    const QString firstField =
        archive == Archive::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    if (archive == Archive::Staff) {
        showStaffCard();
        if (action == Action::SaveShownCard)
            m_staffCard->loadStaffCard(staffCardNumber(2), 2);
    } else {
        showProjectCard();
        if (action == Action::SaveShownCard) {
            ProjectFile file(ProjectFilePath(yearText));
            file.Open();
            m_projectCard->showCard(file, 1);
        }
    }
    if (action == Action::SaveNewCard) {
        // The required fields of either card.
        setField(firstField, QStringLiteral("Nuovo"));
        setField(archive == Archive::Staff ? QStringLiteral("txtNome") : QStringLiteral("txtCodice"),
                 QStringLiteral("N-1"));
        if (archive == Archive::Project) {
            setField(QStringLiteral("txtAmbito"), QStringLiteral("Opere"));
            setField(QStringLiteral("txtDataInizio"), QStringLiteral("05/03/2017"));
            setField(QStringLiteral("txtDataScade"), QStringLiteral("01/12/2017"));
        }
    } else if (action == Action::SaveShownCard) {
        setField(firstField, QStringLiteral("Modificato"));
    }
    const QStringList shownBefore = shownCard();
    QMap<QString, QByteArray> before = folderContents(*m_folder);

    // Full disk: no file may grow past its size; a cut write stops in the
    // middle of the second card.
    const qint64 size = recordSize(archive);
    const qint64 limit = fault == Fault::FullDisk ? 3 * size : size + size / 2;
    {
        FaultInPlace inPlace(fault, *m_folder, archiveName(archive), limit);
        if (!inPlace.inPlace())
            QSKIP("this fault cannot be made on this system");
        act(action);
    }

    QList<Box> expected;
    for (ui::BoxKind kind : kinds)
        expected.append({kind, message});
    QCOMPARE(boxesOf(*m_platform), expected);
    QCOMPARE(shownCard(), shownBefore);
    if (fault == Fault::DirectoryInPlace) {
        QVERIFY(QFileInfo(m_folder->filePath(archiveName(archive))).isDir());
        before.remove(archiveName(archive));
    }
    QCOMPARE(folderContents(*m_folder), before);
}

void TestFaultTable::anActionThatCannotReachTheArchiveChangesNothing_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<ui::BoxKind>>("kinds");
    QTest::addColumn<QString>("message"); // what each box shows

    using K = ui::BoxKind;
    const QList<K> error{K::Error};
    const QList<K> twoErrors{K::Error, K::Error};
    // The project card's save and both searches show a plain box.
    const QList<K> plain{K::Plain};
    // A card screen tells a user whose archive another person keeps busy to
    // try again, rather than to check the folder's rights.
    const QList<K> inUse{K::Warning};
    const auto row = [](const char *name, Archive archive, Fault fault, Action action,
                        const QList<K> &kinds) {
        QTest::newRow(name) << archive << fault << action << kinds
                            << (kinds == QList<K>{K::Warning} ? archiveInUseMessage() : accessMessage);
    };
    const Archive staff = Archive::Staff;
    row("staff: read-only folder: save a card", staff, Fault::ReadOnlyFolder, Action::SaveShownCard, error);
    row("staff: read-only folder: save a new card", staff, Fault::ReadOnlyFolder, Action::SaveNewCard, error);
    row("staff: read-only folder and files: browse", staff, Fault::ReadOnlyFolderAndFiles, Action::Browse, error);
    row("staff: unreadable file: browse", staff, Fault::UnreadableFile, Action::Browse, error);
    row("staff: unreadable file: contracts due", staff, Fault::UnreadableFile, Action::DueList, error);
    row("staff: unreadable file: export", staff, Fault::UnreadableFile, Action::Export, twoErrors);
    row("staff: unreadable file: search", staff, Fault::UnreadableFile, Action::Search, plain);
    row("staff: directory in place: save a card", staff, Fault::DirectoryInPlace, Action::SaveShownCard, error);
    row("staff: directory in place: contracts due", staff, Fault::DirectoryInPlace, Action::DueList, error);
    row("staff: directory in place: export", staff, Fault::DirectoryInPlace, Action::Export, twoErrors);
    row("staff: full disk: save a new card", staff, Fault::FullDisk, Action::SaveNewCard, error);
    row("staff: write cut inside the card: save", staff, Fault::WriteCutInsideRecord, Action::SaveShownCard, error);
    row("staff: another instance writing: save", staff, Fault::LockedByAnotherInstance, Action::SaveShownCard, inUse);
    row("staff: another instance writing: browse", staff, Fault::LockedByAnotherInstance, Action::Browse, inUse);
    row("staff: another instance writing: contracts due", staff, Fault::LockedByAnotherInstance, Action::DueList, error);
    row("staff: another instance reading: save", staff, Fault::ReadByAnotherInstance, Action::SaveShownCard, inUse);

    const Archive project = Archive::Project;
    row("project: read-only folder: save a card", project, Fault::ReadOnlyFolder, Action::SaveShownCard, plain);
    row("project: read-only folder and files: browse", project, Fault::ReadOnlyFolderAndFiles, Action::Browse, error);
    row("project: unreadable file: browse", project, Fault::UnreadableFile, Action::Browse, error);
    row("project: unreadable file: expired projects", project, Fault::UnreadableFile, Action::DueList, error);
    row("project: unreadable file: export", project, Fault::UnreadableFile, Action::Export, twoErrors);
    row("project: directory in place: save a new card", project, Fault::DirectoryInPlace, Action::SaveNewCard, plain);
    row("project: directory in place: expired projects", project, Fault::DirectoryInPlace, Action::DueList, error);
    row("project: full disk: save a new card", project, Fault::FullDisk, Action::SaveNewCard, plain);
    row("project: write cut inside the card: save", project, Fault::WriteCutInsideRecord, Action::SaveShownCard, plain);
    row("project: another instance writing: save", project, Fault::LockedByAnotherInstance, Action::SaveShownCard, inUse);
    row("project: another instance writing: browse", project, Fault::LockedByAnotherInstance, Action::Browse, inUse);
    row("project: another instance reading: save a new card", project, Fault::ReadByAnotherInstance, Action::SaveNewCard, inUse);
    row("project: another instance writing: search", project, Fault::LockedByAnotherInstance, Action::Search, plain);
    row("project: another instance writing: expired projects", project, Fault::LockedByAnotherInstance, Action::DueList, error);
}

void TestFaultTable::aSaveKilledHalfWayIsUndoneBeforeTheCardIsShown_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<qint64>("cut"); // the byte at which the saving instance is killed

    // The third card is saved; its journal is written first, from byte 0.
    for (Archive archive : {Archive::Staff, Archive::Project}) {
        const qint64 size = recordSize(archive);
        const QByteArray name = archive == Archive::Staff ? "staff" : "project";
        QTest::newRow((name + ": killed between the journal and the card").constData()) << archive << 2 * size;
        QTest::newRow((name + ": killed inside the card").constData()) << archive << 2 * size + size / 3;
    }
}

void TestFaultTable::aSaveKilledHalfWayIsUndoneBeforeTheCardIsShown()
{
    QFETCH(Archive, archive);
    QFETCH(qint64, cut);
    if (!FullDisk::Possible)
        QSKIP("This system cannot kill a writer at a given byte");

    storeCards(archive, 3);
    const QMap<QString, QByteArray> before = folderContents(*m_folder);
    WorkerProcess saver({QStringLiteral("killed-save"),
                         archive == Archive::Staff ? QStringLiteral("staff") : QStringLiteral("project"),
                         m_folder->filePath(archiveName(archive)), QStringLiteral("2"),
                         QString::number(cut), QStringLiteral("K")});
    QVERIFY(!saver.finish());
    QVERIFY(saver.wasKilled());
    QVERIFY(QFile::exists(m_folder->filePath(archiveName(archive) + QStringLiteral("-journal"))));

    showCardScreen(archive);
    click(card(), QStringLiteral("cmdUltimo"));

    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(shownCard(), (QStringList{QStringLiteral("3"),
                                       archive == Archive::Staff ? QStringLiteral("Cognome3")
                                                                 : QStringLiteral("Progetto3")}));
    QCOMPARE(folderContents(*m_folder), before);
}

void TestFaultTable::randomBytesAreShownAsCardsAndOnlyTheSavedCardChanges_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<bool>("inJournal"); // else in the archive itself

    QTest::newRow("staff file of random bytes") << Archive::Staff << false;
    QTest::newRow("random bytes as the staff file's journal") << Archive::Staff << true;
    QTest::newRow("project file of random bytes") << Archive::Project << false;
    QTest::newRow("random bytes as the project file's journal") << Archive::Project << true;
}

void TestFaultTable::randomBytesAreShownAsCardsAndOnlyTheSavedCardChanges()
{
    QFETCH(Archive, archive);
    QFETCH(bool, inJournal);

    const qint64 size = recordSize(archive);
    const QString name = archiveName(archive);
    if (inJournal) {
        storeCards(archive, 3);
        m_folder->write(name + QStringLiteral("-journal"), randomBytes(size + 70, 5));
    } else {
        // Three cards' worth and a partial one.
        m_folder->write(name, randomBytes(3 * size + 100, 7));
    }
    const QByteArray before = m_folder->read(name);

    showCardScreen(archive);
    click(card(), QStringLiteral("cmdUltimo"));
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(shownCard().first(), QStringLiteral("3"));
    QVERIFY(!QFile::exists(m_folder->filePath(name + QStringLiteral("-journal"))));
    QCOMPARE(m_folder->read(name), before);

    // Saving the third card rewrites its bytes and nothing else. A project
    // card made of random bytes needs its required fields to be saved.
    const QString firstField =
        archive == Archive::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    setField(firstField, QStringLiteral("Salvata"));
    if (archive == Archive::Project) {
        for (const char *field : {"txtCodice", "txtAmbito", "txtCostoPrev", "txtTotCosti"})
            setField(QString::fromLatin1(field), QStringLiteral("1"));
        setField(QStringLiteral("txtDataInizio"), QStringLiteral("05/03/2017"));
        setField(QStringLiteral("txtDataScade"), QStringLiteral("01/12/2017"));
    } else {
        setField(QStringLiteral("txtNome"), QStringLiteral("Nome"));
        setField(QStringLiteral("txtDecorrenza"), QStringLiteral("01/01/2026"));
        setField(QStringLiteral("txtScadenza"), QStringLiteral("31/12/2026"));
        setField(QStringLiteral("txtPreavviso"), QStringLiteral("0"));
    }
    click(card(), QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
    const QByteArray after = m_folder->read(name);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(2 * size), before.left(2 * size));
    QCOMPARE(after.mid(3 * size), before.mid(3 * size));
    if (archive == Archive::Staff)
        QCOMPARE(StaffRecord::decode(after.mid(2 * size, size)).value(StaffField::Cognome),
                 QStringLiteral("Salvata"));
    else
        QCOMPARE(ProjectRecord::decode(after.mid(2 * size, size)).value(ProjectField::Nome),
                 QStringLiteral("Salvata"));
}

void TestFaultTable::aPasswordStoreFaultLeavesTheStoreAsItWas_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("change"); // else a login
    QTest::addColumn<QString>("message");

    const QString reading = QStringLiteral(
        "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. "
        "Si consiglia di reinstallare il software.");
    const QString changing = QStringLiteral(
        "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. "
        "Si consiglia di reinstallare il software.");
    QTest::newRow("read-only folder: change") << Fault::ReadOnlyFolder << true << changing;
    QTest::newRow("unreadable store: login") << Fault::UnreadableFile << false << reading;
    QTest::newRow("unreadable store: change") << Fault::UnreadableFile << true << changing;
    QTest::newRow("directory in place: login") << Fault::DirectoryInPlace << false << reading;
    QTest::newRow("full disk: change") << Fault::FullDisk << true << changing;
    QTest::newRow("another instance changing: login") << Fault::LockedByAnotherInstance << false << reading;
    QTest::newRow("another instance changing: change") << Fault::LockedByAnotherInstance << true << changing;
    QTest::newRow("another instance logging in: change") << Fault::ReadByAnotherInstance << true << changing;
}

void TestFaultTable::aPasswordStoreFaultLeavesTheStoreAsItWas()
{
    QFETCH(Fault, fault);
    QFETCH(bool, change);
    QFETCH(QString, message);

    const QString storeName = QStringLiteral("unins000.dll");
    QVERIFY(writeFirstPasswordStore(passwordStorePath(), QStringLiteral("vecchia")));
    TfrmPassword login;
    TfrmCambiaPassword changeScreen;
    QWidget start;
    login.setStartScreen(&start);
    login.setChangeScreen(&changeScreen);
    QWidget &screen = change ? static_cast<QWidget &>(changeScreen) : login;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const auto type = [&](const char *entry, const QString &text) {
        auto *field = control<QLineEdit>(screen, QString::fromLatin1(entry));
        field->setFocus();
        QTest::keyClicks(field, text);
    };
    if (change) {
        type("txtPasswordOld", QStringLiteral("vecchia"));
        type("txtPasswordNew", QStringLiteral("nuova"));
        type("txtConferma", QStringLiteral("nuova"));
    } else {
        type("txtPassword", QStringLiteral("vecchia"));
    }
    QMap<QString, QByteArray> before = folderContents(*m_folder);
    {
        FaultInPlace inPlace(fault, *m_folder, storeName, 16);
        if (!inPlace.inPlace())
            QSKIP("this fault cannot be made on this system");
        click(screen, QStringLiteral("cmdOK"));
    }

    QCOMPARE(boxesOf(*m_platform), (QList<Box>{{ui::BoxKind::Plain, message}}));
    QVERIFY(!start.isVisible());
    QVERIFY(screen.isVisible());
    if (fault == Fault::DirectoryInPlace)
        before.remove(storeName);
    QCOMPARE(folderContents(*m_folder), before);
}

void TestFaultTable::aPickOfACardChangedByAnotherInstanceCopiesNothing_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<QString>("button"); // on the card screen
    QTest::addColumn<bool>("changed");   // another instance saved the card meanwhile

    for (bool changed : {true, false}) {
        const QByteArray how = changed ? ", card changed meanwhile" : ", card unchanged";
        QTest::newRow(("staff search" + how).constData()) << Archive::Staff << "cmdTrova" << changed;
        QTest::newRow(("contracts due" + how).constData()) << Archive::Staff << "cmdScaduti" << changed;
        QTest::newRow(("project search" + how).constData()) << Archive::Project << "cmdTrova" << changed;
        QTest::newRow(("expired projects" + how).constData()) << Archive::Project << "cmdScaduti" << changed;
        QTest::newRow(("responsible person" + how).constData()) << Archive::Project << "impResponsabile" << changed;
    }
}

void TestFaultTable::aPickOfACardChangedByAnotherInstanceCopiesNothing()
{
    QFETCH(Archive, archive);
    QFETCH(QString, button);
    QFETCH(bool, changed);

    // The list is made of the staff file when the responsible person is
    // imported, else of the card screen's own file.
    const bool staffList = archive == Archive::Staff || button == QLatin1String("impResponsabile");
    storeCards(Archive::Staff, 3);
    storeCards(Archive::Project, 3);
    showCardScreen(archive);
    const QStringList shownBefore = shownCard();
    const QString responsibleBefore =
        archive == Archive::Project ? control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text()
                                    : QString();
    const QString picked = staffList ? QStringLiteral("Cognome2") : QStringLiteral("Progetto2");

    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        if (auto *search = screen.findChild<QPushButton *>(QStringLiteral("btnCerca")))
            QTest::mouseClick(search, Qt::LeftButton);
        const QStringList lines = resultLines(screen);
        const int row = int(std::find_if(lines.cbegin(), lines.cend(),
                                         [&](const QString &line) { return line.startsWith(picked); })
                            - lines.cbegin());
        QVERIFY(row < lines.size());
        if (changed) {
            WorkerProcess other({QStringLiteral("save"),
                                 staffList ? QStringLiteral("staff") : QStringLiteral("project"),
                                 staffList ? staffFilePath() : ProjectFilePath(yearText),
                                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Z")});
            QVERIFY(other.finish());
        }
        doubleClickResult(screen, row);
    });
    click(card(), button);

    if (changed) {
        QCOMPARE(boxesOf(*m_platform), (QList<Box>{{ui::BoxKind::Warning, ArchiveChangedMessage}}));
        QCOMPARE(shownCard(), shownBefore);
        if (archive == Archive::Project)
            QCOMPARE(control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text(),
                     responsibleBefore);
        QVERIFY(ArchiveChangedMessage.startsWith(QStringLiteral("Attenzione:")));
    } else {
        QVERIFY(m_platform->boxes.isEmpty());
        if (button == QLatin1String("impResponsabile"))
            QCOMPARE(control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text(),
                     QStringLiteral("Cognome2 Nome2"));
        else
            QCOMPARE(shownCard(), (QStringList{QStringLiteral("2"), picked}));
    }
}

QTEST_MAIN(TestFaultTable)
#include "tst_faulttable.moc"
