// What the user meets when the program folder fails under an action: a
// folder that may not be written, a file that may not be read, a folder in
// place of a file, a full disk, a write cut inside a card, an instance killed
// in the middle of a save, a file of random bytes, another instance holding
// a file. Each row goes through the real screens and checks the message shown
// and every byte of the folder afterwards.
#include "anothermember.h"
#include "archivetexts.h"
#include "boxkindtext.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "records/filelock.h"
#include "records/programfolder.h"
#include "records/recordjournal.h"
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
#include <QCryptographicHash>
#include <QTableView>
#include <QTemporaryDir>
#include <QtEndian>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <memory>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>

using namespace std::chrono_literals;

namespace {

// A share mounted without its lock service: while set, every lock the
// program asks for is answered ENOLCK, as such a file system does.
std::atomic<bool> noLockService{false};

// Both the classic record locks and the open file description locks count here. Releasing a lock
// uses the same commands, so while the flag is set a release is refused too. Queries such as
// F_GETLK and the other commands are not in the list and reach the system.
bool isLockCommand(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK
        || command == F_OFD_SETLKW;
}

// RTLD_NEXT asks for the next definition after this program in the search order, which is the C
// library's own. Calling the function by its name instead would come back to the definition in
// this file and recurse without end. The result is null where the library has no such symbol.
template <class Function>
Function nextDefinition(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Common body of the two replacements below. The name tells which of them was called, so that the
// call goes on to its namesake.
int passOn(const char *name, int fd, int command, void *argument)
{
    using Fcntl = int (*)(int, int, ...);
    // The refusal comes before the descriptor is looked at, so it holds for locks on whatever
    // file, not just the archive's. errno has to be set with the -1, since that is where a caller
    // finds the reason.
    if (noLockService.load() && isLockCommand(command)) {
        errno = ENOLCK;
        return -1;
    }
    // Local statics are looked up at the first call that gets this far and kept, and C++ makes
    // that first initialization thread-safe.
    static const Fcntl fcntl64Next = nextDefinition<Fcntl>("fcntl64");
    static const Fcntl fcntlNext = nextDefinition<Fcntl>("fcntl");
    // A C library without fcntl64 gives a null pointer there, and the call then goes to plain
    // fcntl.
    const Fcntl next = qstrcmp(name, "fcntl64") == 0 && fcntl64Next ? fcntl64Next : fcntlNext;
    return next(fd, command, argument);
}

} // namespace

// The system's lock call, seen on its way; the program's code calls these.
extern "C" {

// A definition in the test program takes precedence over the one in the shared C library, so code
// that calls fcntl by name arrives here. That needs the unmangled name, hence the extern "C"
// block.
int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    return passOn("fcntl", fd, command, argument);
}

// Code built with 64-bit file offsets can be bound to fcntl64 rather than fcntl. Without this
// second definition its locks would bypass noLockService, and the rows about the missing lock
// service would test nothing.
int fcntl64(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    return passOn("fcntl64", fd, command, argument);
}

} // extern "C"

namespace {

// Each value is turned into a state of the folder by the constructor of FaultInPlace, so a new
// value needs a case there, and a step in the destructor if it leaves something behind. The "file"
// is the one named to that constructor: an archive, an export or the password store.
enum class Fault {
    ReadOnlyFolder,          // the folder may not be written; its files may
    ReadOnlyFolderAndFiles,  // neither the folder nor its files may be written
    UnreadableFile,          // the archive's file has no rights at all
    DirectoryInPlace,        // a folder stands where the file should be
    FullDisk,                // no file may grow
    WriteCutInsideRecord,    // writing stops in the middle of the saved card
    LockedByAnotherInstance, // another instance is writing the file
    ReadByAnotherInstance,   // another instance is reading the file
    LinkInPlace,             // another member put a link to a file of the user at the name
    FifoInPlace,             // ... a FIFO
    LinkAtJournal,           // ... a link at the name of the file's journal
    FifoAtJournal,           // ... a FIFO there
    NoLockService,           // the folder's file system grants no locks
    ArchiveOfAnotherMember,  // the file belongs to another member, mode 0644
};

// The first two values make act() click the same button. What tells them apart is what the test
// has put on the card screen beforehand: an empty card with its required fields typed in, or a
// stored card with its first field edited.
enum class Action {
    SaveNewCard,  // cmdSalva on a new card
    SaveShownCard, // cmdSalva on the second card, edited
    Browse,       // cmdUltimo
    DueList,      // cmdScaduti: the contracts due or the expired projects
    Export,       // cmdEsporta, then cmdEsporta on the export screen
    Search,       // cmdTrova, then btnCerca on the search screen
    ExportFile,   // as Export, with the fault at the export's file rather than the archive
};

// The choice decides the file name, the card size, the screen and the field names in the tests
// below.
enum class Archive { Staff, Project };

using Box = std::pair<ui::BoxKind, QString>;

// Written as the export file before the action. An export that began to write would replace this
// text, and the comparison of the folder would show it.
const QString earlierExport = QStringLiteral("the earlier export");
// Gives both the file name 2017.prg and the title of the project screen. The dates typed into new
// project cards lie in the same year.
const QString yearText = QStringLiteral("2017");

// A bare name, without the folder. The tests add suffixes to it for the files that stand beside
// the archive, for example Dipendenti.pro-journal.
QString archiveName(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("Dipendenti.pro") : yearText + QStringLiteral(".prg");
}

QString exportName(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("Personale_Interno.xls")
                                     : QStringLiteral("Progetti.xls");
}

// Cards lie one after another without a header, so card n, counted from 0, begins at byte n *
// size. The cuts and the comparisons of bytes below rest on this.
qint64 recordSize(Archive archive)
{
    return archive == Archive::Staff ? StaffRecord::Size : ProjectRecord::Size;
}

// A staff card whose contract is due on the tests' today, 14/12/2026.
StaffRecord staffCardNumber(int number)
{
    // The contract ends 17 days after the tests' today and the notice is 30 days, so the card
    // turns up among the contracts due. The number in the surname lets a test tell which card it
    // got.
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
    // Starts from the program's own new card, so the fields not set here hold what a new card has.
    // The end date, 30/11/2017, is nine years before the tests' today, which puts the card among
    // the expired projects.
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

// Cards are numbered from 1 while places in the file count from 0, so card 3 is at index 2. A
// second call appends to the file and starts numbering again: storing 3 and then 2 cards leaves 1,
// 2, 3, 1, 2.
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
    // Hidden files are listed too, so a leftover whose name starts with a dot would be noticed.
    // Folders are not listed, which is why the tests treat DirectoryInPlace apart. Two maps are
    // equal when no file was added, removed or altered.
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        contents.insert(name, folder.read(name));
    return contents;
}

// The seed fixes the bytes, so a failing run can be repeated with the same content. The buffer may
// start uninitialized because the loop assigns each byte, with values from 0 to 255.
QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Writes 8 bytes with the lowest first, whatever the byte order of the machine. The number 600,
// which is 0x0258, becomes 58 02 followed by six zero bytes.
void appendNumber(QByteArray &bytes, qint64 value)
{
    char buffer[8];
    qToLittleEndian<qint64>(value, buffer);
    bytes.append(buffer, 8);
}

// A journal as the program writes it, with a checksum that holds: the mark,
// the offset, the size before the write, the lengths of the bytes kept and of
// the new bytes, both, and a SHA-256 of all that.
QByteArray journalBytes(qint64 offset, qint64 oldSize, const QByteArray &kept,
                        const QByteArray &written)
{
    // The mark and four numbers take 8 + 4 * 8 = 40 bytes and the checksum 32, so a journal is 72
    // bytes longer than the two copies it carries. The hash is taken over everything before it,
    // mark included, so it must be computed last.
    QByteArray bytes = "TRVJRNL2";
    appendNumber(bytes, offset);
    appendNumber(bytes, oldSize);
    appendNumber(bytes, kept.size());
    appendNumber(bytes, written.size());
    bytes += kept + written;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A journal of the program's earlier versions: no new bytes in it.
QByteArray earlierJournalBytes(qint64 offset, qint64 oldSize, const QByteArray &kept)
{
    // One number fewer than the newer form, since there are no new bytes to give a length for: 8 +
    // 3 * 8 + 32 = 64 bytes besides the kept ones. The last character of the mark tells the two
    // forms apart.
    QByteArray bytes = "TRVJRNL1";
    appendNumber(bytes, offset);
    appendNumber(bytes, oldSize);
    appendNumber(bytes, kept.size());
    bytes += kept;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A card's bytes without going through a file, for the journals put together by hand in the tests.
QByteArray encodedCard(Archive archive, int number)
{
    return archive == Archive::Staff ? staffCardNumber(number).encode()
                                     : projectCardNumber(number).encode();
}

// A fault put in place for one action and lifted afterwards.
class FaultInPlace
{
public:
    // The limit counts for the two disk faults and is ignored by the others. A test has to call
    // inPlace() before it acts: that call reports whether the fault could be made, and for the
    // faults of rights it is also the one that calls apply().
    FaultInPlace(Fault fault, const TestFolder &folder, const QString &fileName, qint64 limit)
    {
        const QString path = folder.filePath(fileName);
        switch (fault) {
        case Fault::ReadOnlyFolder:
            m_rights.emplace();
            // A folder without the write right refuses new names and removals, while files already
            // in it can still be opened for writing. The archive itself is therefore writable
            // here, and what fails is creating a file beside it.
            restrict(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        case Fault::ReadOnlyFolderAndFiles:
            m_rights.emplace();
            // The files are restricted before their folder. The destructor goes through the list
            // backwards, so the folder gets its rights back first and then the files.
            for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
                restrict(folder.filePath(name), QFile::ReadOwner);
            restrict(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        case Fault::UnreadableFile:
            m_rights.emplace();
            // An empty set takes away reading and writing for owner, group and others alike.
            restrict(path, {});
            break;
        case Fault::DirectoryInPlace:
            // A folder cannot take a name that a file still holds, so the file goes first. The
            // destructor does not bring it back: after this fault the folder stays, and the tests
            // drop the name from what they expect.
            QFile::remove(path);
            QDir(folder.path()).mkdir(fileName);
            break;
        case Fault::FullDisk:
        case Fault::WriteCutInsideRecord:
            // One mechanism serves both faults, and the limit decides which it is: at the end of
            // the stored cards nothing can be appended, while in the middle of a card the write
            // stops part of the way.
            m_disk.emplace(rlim_t(limit));
            break;
        case Fault::LinkInPlace:
        case Fault::FifoInPlace:
        case Fault::LinkAtJournal:
        case Fault::FifoAtJournal: {
            const bool atJournal = fault == Fault::LinkAtJournal || fault == Fault::FifoAtJournal;
            // Remembered in a member because the destructor has to remove what is put at this
            // name.
            m_made = atJournal ? path + QStringLiteral("-journal") : path;
            // A file that already has the name is moved aside rather than deleted, and the
            // destructor moves it back. At a journal's name there is normally nothing, and then
            // m_keptAside stays empty and nothing is moved back.
            if (QFileInfo::exists(m_made)) {
                m_keptAside = m_made + QStringLiteral(".tenuto");
                QFile::rename(m_made, m_keptAside);
            }
            if (fault == Fault::LinkInPlace || fault == Fault::LinkAtJournal) {
                // The link leads to a file with known content in a temporary folder outside the
                // program's. If the program followed the link and wrote, that content would change
                // and outsideUnchanged() would tell.
                m_victim.path = m_outside.filePath(QStringLiteral("authorized_keys"));
                QFile victim(m_victim.path);
                m_madeOk = victim.open(QIODevice::WriteOnly) && victim.write(m_victim.bytes) > 0;
                victim.close();
                // The link is made only if the file it points to was written. A dangling link
                // would be a different fault, and outsideUnchanged() would have nothing to
                // compare.
                m_madeOk = m_madeOk && linkAsAnotherMember(m_victim.path, m_made);
            } else {
                m_madeOk = fifoAt(m_made);
            }
            break;
        }
        case Fault::NoLockService:
            // The flag is global to the process and acts through the fcntl replacements above. The
            // destructor must clear it, or the locks of later tests would fail as well.
            noLockService.store(true);
            break;
        case Fault::ArchiveOfAnotherMember:
            m_rights.emplace();
            // Noted before the attempt, so that the destructor hands the file back to the user
            // running the test.
            m_owned = path;
            // Giving a file to another user takes privileges that the test run may not have. The
            // call then fails, m_madeOk becomes false and the row is skipped.
            m_madeOk = ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
            restrict(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            break;
        case Fault::LockedByAnotherInstance:
        case Fault::ReadByAnotherInstance:
            // The patience is set for the whole process, not for one lock, so the destructor puts
            // it back to 0 ms.
            FileLock::setPatience(300ms);
            // The lock is held by a separate process, as it would be by a second running copy of
            // the program. An exclusive hold stands for a writer and a shared one for a reader.
            m_holder = std::make_unique<WorkerProcess>(QStringList{
                QStringLiteral("hold"), path,
                fault == Fault::LockedByAnotherInstance ? QStringLiteral("exclusive")
                                                        : QStringLiteral("shared")});
            // The action may start only once the worker has reported its lock. Otherwise the
            // program could get to the file first, and the row would pass or fail by chance.
            m_held = m_holder->waitFor(QStringLiteral("held"));
            break;
        }
    }
    // Runs when the test's inner block ends, also when a check or a skip leaves it early.
    // Ownership and rights come back first, because the removal and the renaming further down need
    // a folder that can be written. The tests read the folder after this, when its files can be
    // read again.
    ~FaultInPlace()
    {
        if (!m_owned.isEmpty())
            ::chown(QFile::encodeName(m_owned).constData(), ::getuid(), ::getgid());
        // Goes backwards so that a path restricted twice would end with the rights it had at
        // first.
        for (auto it = m_restore.crbegin(); it != m_restore.crend(); ++it)
            QFile::setPermissions(it->first, it->second);
        noLockService.store(false);
        // The link or FIFO has to go before the kept file returns, because QFile::rename does not
        // replace an existing file. Removing a link takes away the link and leaves the file it
        // points to.
        if (!m_made.isEmpty())
            QFile::remove(m_made);
        if (!m_keptAside.isEmpty())
            QFile::rename(m_keptAside, m_made);
        // The worker is waited for, so its hold on the file is over before the test goes on to
        // compare the folder.
        if (m_holder) {
            m_holder->closeInput();
            m_holder->finish();
            FileLock::setPatience(0ms);
        }
    }
    // A copy would undo the same fault a second time.
    FaultInPlace(const FaultInPlace &) = delete;
    FaultInPlace &operator=(const FaultInPlace &) = delete;

    // False when the fault could not be made on this system.
    bool inPlace() const
    {
        // Not a mere query: apply() is called from here, so the faults of rights are not complete
        // until this has run. A part that the fault does not use counts as good. The limit on file
        // size depends on the system, which FullDisk::Possible tells.
        return (!m_rights || m_rights->apply()) && (!m_holder || m_held) && m_madeOk
            && (!m_disk || FullDisk::Possible);
    }
    // The file of the user that a link points to holds what it held.
    bool outsideUnchanged() const
    {
        // Without a link there is no such file, and the answer is true. It has to be asked while
        // this object lives, because the temporary folder disappears with it. A file that was
        // removed or cannot be opened counts as changed.
        if (m_victim.path.isEmpty())
            return true;
        QFile victim(m_victim.path);
        return victim.open(QIODevice::ReadOnly) && victim.readAll() == m_victim.bytes;
    }
    // What stands at the name put there is still the link or the FIFO.
    bool madeStillThere() const
    {
        return m_made.isEmpty() || (QFileInfo(m_made).isSymLink() || QFileInfo(m_made).exists());
    }

private:
    // The present rights are noted before they are changed, since they could not be found out
    // afterwards.
    void restrict(const QString &path, QFile::Permissions permissions)
    {
        m_restore.append({path, QFile::permissions(path)});
        QFile::setPermissions(path, permissions);
    }

    std::optional<OrdinaryRights> m_rights;
    // The destructor's body has no step for this one. It ends when the member itself is destroyed.
    std::optional<FullDisk> m_disk;
    std::unique_ptr<WorkerProcess> m_holder;
    // Starts false and becomes true on the worker's report, so a worker that failed to start or to
    // lock makes inPlace() false.
    bool m_held = false;
    QTemporaryDir m_outside; // the user's own files, outside the program folder
    VictimFile m_victim;
    QString m_made;      // the link or FIFO put at a name
    QString m_keptAside; // the file that stood there, back afterwards
    QString m_owned;     // a file given to another member
    // Starts true, so that the faults that make no link, no FIFO and no change of owner count as
    // in place.
    bool m_madeOk = true;
    // Path and former rights, in the order in which they were restricted.
    QList<std::pair<QString, QFile::Permissions>> m_restore;
};

// The boxes the screens showed, as (kind, text).
QList<Box> boxesOf(const ui::ScriptedPlatform &platform)
{
    // Keeps the order in which the boxes appeared and just the two properties that the tests
    // compare, so that a whole sequence can be checked with one QCOMPARE.
    QList<Box> boxes;
    for (const auto &box : platform.boxes)
        boxes.append({box.kind, box.text});
    return boxes;
}

} // namespace

// Lets the three enums be used as columns of test data with addColumn and QFETCH. The macro has to
// stand outside namespaces, so it comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Archive)

class TestFaultTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row and cleanup() after it, so no row sees the files or
    // boxes of another.
    void init();
    void cleanup();

    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row made there. Renaming one means renaming the other.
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
    void anActionThatOnlyReadsNeedsNoWriteAccess_data();
    void anActionThatOnlyReadsNeedsNoWriteAccess();
    void aJournalMadeForAnotherArchiveIsSetAsideAndSaid_data();
    void aJournalMadeForAnotherArchiveIsSetAsideAndSaid();
    void aDamagedEndIsKeptBesideTheArchiveBeforeANewCardCoversIt_data();
    void aDamagedEndIsKeptBesideTheArchiveBeforeANewCardCoversIt();

private:
    void showStaffCard();
    void showProjectCard();
    void showCardScreen(Archive archive);
    // The screen made by showCardScreen(), staff or project, as a plain widget, so that most steps
    // can be written once for both.
    QWidget &card() const;
    // What the card screen shows: its position and its first field.
    QStringList shownCard() const;
    void act(Action action);
    void setField(const QString &name, const QString &text);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    // In a row at most one of the two is set, and card() and shownCard() decide by whether this
    // one is null.
    std::unique_ptr<TfrmIstruttori> m_staffCard;
    std::unique_ptr<TfrmReferti> m_projectCard;
};

void TestFaultTable::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // A fixed date keeps the lists of contracts due and expired projects the same on whatever day
    // the tests run.
    m_platform->fixedToday = QDate(2026, 12, 14);
}

void TestFaultTable::cleanup()
{
    // The screens go first, since they use the platform and the files of the folder, and the
    // folder goes last. Emptying both pointers also matters for the next row: a staff screen left
    // over would be taken by card() in place of the project screen.
    m_staffCard.reset();
    m_projectCard.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestFaultTable::showStaffCard()
{
    m_staffCard = std::make_unique<TfrmIstruttori>();
    // A maximized window would not keep the size given on the next line, so the normal state is
    // set first.
    m_staffCard->setWindowState(Qt::WindowNoState);
    m_staffCard->setGeometry(0, 0, 1016, 713);
    m_staffCard->show();
    // A failed check here leaves this helper but not the test that called it. Qt Test records the
    // failure, and the caller goes on with its next step.
    QVERIFY(QTest::qWaitForWindowExposed(m_staffCard.get()));
}

void TestFaultTable::showProjectCard()
{
    m_projectCard = std::make_unique<TfrmReferti>();
    // The project screen has to be told its year's file before it is shown. The staff screen needs
    // no such call.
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
    // Needs a screen made beforehand by showCardScreen() or one of its two helpers. With neither,
    // the last line would dereference a null pointer.
    if (m_staffCard)
        return *m_staffCard;
    return *m_projectCard;
}

QStringList TestFaultTable::shownCard() const
{
    // The first field is the surname on the staff screen and the project's name on the other.
    // After going to the last of three staff cards, the result is "3" and "Cognome3".
    const QString first = m_staffCard ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    return {control<QLabel>(card(), QStringLiteral("lblPosizione"))->text(),
            control<QLineEdit>(card(), first)->text()};
}

void TestFaultTable::setField(const QString &name, const QString &text)
{
    // Sets the text directly, without key presses, and works for single-line fields only. The
    // multi-line ones are of another widget type.
    control<QLineEdit>(card(), name)->setText(text);
}

void TestFaultTable::act(Action action)
{
    // Whatever a second screen has to do is queued before the click that opens it. That screen is
    // modal, so the click does not return until it has been closed, and a handler queued later
    // would come too late.
    switch (action) {
    case Action::SaveNewCard:
    case Action::SaveShownCard:
        click(card(), QStringLiteral("cmdSalva"));
        break;
    case Action::Browse:
        click(card(), QStringLiteral("cmdUltimo"));
        break;
    case Action::DueList:
        // An empty handler: the list, if it opens, is left without choosing a card.
        m_platform->modalHandlers.enqueue([](QDialog &) {});
        click(card(), QStringLiteral("cmdScaduti"));
        break;
    case Action::Export:
    case Action::ExportFile:
        // Were the refused export to ask, it would be told to go on.
        m_platform->questionAnswers.enqueue(true);
        // The button has the same name on both screens. The click inside the handler is on the
        // export screen, the one after it on the card screen.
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
    // Present in each row, so a refused export is also checked for leaving the user's previous
    // file intact.
    m_folder->write(exportName(archive), earlierExport.toUtf8());
    const QString firstField =
        archive == Archive::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    // A write cut inside the card: the third card, whose journal (twice a
    // card) is written whole before the cut.
    const int shownNumber = fault == Fault::WriteCutInsideRecord ? 3 : 2;
    if (archive == Archive::Staff) {
        showStaffCard();
        // The staff screen is handed the card and its number directly, so the test does not open
        // the archive for it. For a new card the screen stays as it opened.
        if (action == Action::SaveShownCard)
            m_staffCard->loadStaffCard(staffCardNumber(shownNumber), shownNumber);
    } else {
        showProjectCard();
        if (action == Action::SaveShownCard) {
            ProjectFile file(ProjectFilePath(yearText));
            file.Open();
            // showCard() counts from 0, hence the minus one: card 2 is at index 1. The file object
            // goes out of scope with this block, before the fault is made.
            m_projectCard->showCard(file, shownNumber - 1);
        }
    }
    // With a required field missing, the save would stop at the screen's own checks and would not
    // get as far as the faulty archive.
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
        // An edit that is not in the file shows two things afterwards: the text is still on the
        // screen, and it did not reach the archive.
        setField(firstField, QStringLiteral("Modificato"));
    }
    // Taken after the typing, so a refused save must also leave the user's unsaved text where it
    // was.
    const QStringList shownBefore = shownCard();
    QMap<QString, QByteArray> before = folderContents(*m_folder);

    // Full disk: no file may grow past its size; a cut write stops in the
    // middle of the second card.
    const qint64 size = recordSize(archive);
    // With FullDisk the limit is exactly the three cards stored, so a fourth cannot add a byte.
    // With the cut the limit lies half a card after byte 2 * size, where the third card begins, so
    // rewriting that card stops in its middle.
    const qint64 limit = fault == Fault::FullDisk ? 3 * size : 2 * size + size / 2;
    {
        // The inner block bounds the fault's life. It has to end before folderContents() is called
        // again, because an unreadable file or a restricted folder would spoil the comparison.
        FaultInPlace inPlace(fault, *m_folder,
                             action == Action::ExportFile ? exportName(archive) : archiveName(archive),
                             limit);
        // Asked before the action, since this call completes the fault. A skip is reported as such
        // and does not count as a pass.
        if (!inPlace.inPlace())
            QSKIP("this fault cannot be made on this system");
        act(action);
        // Nothing outside the folder changed, and what the other member put
        // there is still there, untouched.
        QVERIFY(inPlace.outsideUnchanged());
        QVERIFY(inPlace.madeStillThere());
    }

    QList<Box> expected;
    // Here the archive can be read, so the export goes as far as its question, which act() has
    // answered with yes. The warning about the export's file comes after it. In the Export rows
    // the question is not expected at all.
    if (action == Action::ExportFile)
        expected.append({ui::BoxKind::Plain,
                         QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti "
                                        "a seconda del numero di schede presenti in archivio.\r\n\r\n"
                                        "Si vuole esportare i dati adesso?")});
    // One box for each kind, all with the same text: two errors mean that the message is shown
    // twice.
    for (ui::BoxKind kind : kinds)
        expected.append({kind, message});
    QCOMPARE(boxesOf(*m_platform), expected);
    QCOMPARE(shownCard(), shownBefore);
    // The file was replaced by the fault itself and does not come back, so it is taken out of the
    // expectation. The check before that makes sure that the action did not remove or replace the
    // folder.
    if (fault == Fault::DirectoryInPlace) {
        QVERIFY(QFileInfo(m_folder->filePath(archiveName(archive))).isDir());
        before.remove(archiveName(archive));
    }
    // Besides the archive and the earlier export this covers the journal: one left behind by the
    // refused save would be an extra entry.
    QCOMPARE(folderContents(*m_folder), before);
}

void TestFaultTable::anActionThatCannotReachTheArchiveChangesNothing_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Action>("action");
    // The kinds are in the order of appearance. The length of the list is also the number of boxes
    // expected.
    QTest::addColumn<QList<ui::BoxKind>>("kinds");
    QTest::addColumn<QString>("message"); // what each box shows

    using K = ui::BoxKind;
    const QList<K> error{K::Error};
    // An export row clicks a button on the card screen and another on the export screen, and
    // expects the same error twice.
    const QList<K> twoErrors{K::Error, K::Error};
    // The project card's save and both searches show a plain box.
    const QList<K> plain{K::Plain};
    // A card screen tells a user whose archive another person keeps busy to
    // try again, rather than to check the folder's rights.
    const QList<K> warning{K::Warning};
    const QString inUse = QStringLiteral("Attenzione: l'archivio è in uso da parte di un altro utente.\r\n\r\n"
                                         "Attendere qualche istante e riprovare.");
    const QString folderAllowsNoNewFiles = QStringLiteral(
        "Attenzione: la cartella del programma non permette di creare nuovi file.\r\n\r\n"
        "Per salvare una scheda il programma deve creare accanto all'archivio il file che protegge "
        "il salvataggio: chiedere il permesso di scrittura nella cartella.");
    const QString diskFull = QStringLiteral(
        "Attenzione: il disco della cartella del programma è pieno.\r\n\r\n"
        "Liberare spazio sul disco e riprovare a salvare.");
    const QString noLocks = QStringLiteral(
        "Attenzione: la cartella del programma non permette di proteggere l'archivio dall'uso "
        "contemporaneo di due utenti.\r\n\r\n"
        "Per questo il programma non vi salva le schede: spostare il programma in una cartella che "
        "lo consenta.");
    // The name differs from row to row: the archive, its journal or the export, whichever has the
    // link in its place. The export rows expect this text for a FIFO too.
    const auto linkAt = [](const char *name) {
        return QStringLiteral("Attenzione: nella cartella del programma, al posto del file \"%1\", c'è "
                              "un collegamento o un file speciale.\r\n\r\n"
                              "Per proteggere i file dell'utente il programma non vi scrive: eliminarlo o "
                              "rinominarlo e riprovare.")
            .arg(QString::fromLatin1(name));
    };
    // The values must be streamed in the order of the addColumn calls above, since Qt Test matches
    // them by position and type.
    const auto row = [](const char *name, Archive archive, Fault fault, Action action,
                        const QList<K> &kinds, const QString &message) {
        QTest::newRow(name) << archive << fault << action << kinds << message;
    };
    const Archive staff = Archive::Staff;
    // The archive itself could be written here. The save is refused because its journal cannot be
    // created beside it, and the message says so instead of speaking of the archive.
    row("staff: read-only folder: save a card", staff, Fault::ReadOnlyFolder, Action::SaveShownCard, error, folderAllowsNoNewFiles);
    row("staff: read-only folder: save a new card", staff, Fault::ReadOnlyFolder, Action::SaveNewCard, error, folderAllowsNoNewFiles);
    // With the files restricted as well, the plain refusal of access is expected rather than the
    // message about new files.
    row("staff: read-only folder and files: save a card", staff, Fault::ReadOnlyFolderAndFiles, Action::SaveShownCard, error, expected::accessDenied);
    row("staff: archive of another member: save a card", staff, Fault::ArchiveOfAnotherMember, Action::SaveShownCard, error, expected::accessDenied);
    row("staff: unreadable file: browse", staff, Fault::UnreadableFile, Action::Browse, error, expected::accessDenied);
    row("staff: unreadable file: contracts due", staff, Fault::UnreadableFile, Action::DueList, error, expected::accessDenied);
    row("staff: unreadable file: export", staff, Fault::UnreadableFile, Action::Export, twoErrors, expected::accessDenied);
    row("staff: unreadable file: search", staff, Fault::UnreadableFile, Action::Search, plain, expected::accessDenied);
    row("staff: directory in place: save a card", staff, Fault::DirectoryInPlace, Action::SaveShownCard, error, expected::accessDenied);
    row("staff: directory in place: contracts due", staff, Fault::DirectoryInPlace, Action::DueList, error, expected::accessDenied);
    row("staff: directory in place: export", staff, Fault::DirectoryInPlace, Action::Export, twoErrors, expected::accessDenied);
    row("staff: full disk: save a new card", staff, Fault::FullDisk, Action::SaveNewCard, error, diskFull);
    row("staff: write cut inside the card: save", staff, Fault::WriteCutInsideRecord, Action::SaveShownCard, error, diskFull);
    // Staff and project card screens name the other user in a warning. The lists in the rows for
    // the same fault do not make this distinction and report a refused access.
    row("staff: another instance writing: save", staff, Fault::LockedByAnotherInstance, Action::SaveShownCard, warning, inUse);
    row("staff: another instance writing: browse", staff, Fault::LockedByAnotherInstance, Action::Browse, warning, inUse);
    row("staff: another instance writing: contracts due", staff, Fault::LockedByAnotherInstance, Action::DueList, error, expected::accessDenied);
    // A reader is enough to hold up a save, because writing needs the file for itself alone.
    row("staff: another instance reading: save", staff, Fault::ReadByAnotherInstance, Action::SaveShownCard, warning, inUse);
    row("staff: link in place of the archive: save a card", staff, Fault::LinkInPlace, Action::SaveShownCard, error, linkAt("Dipendenti.pro"));
    row("staff: link in place of the archive: browse", staff, Fault::LinkInPlace, Action::Browse, error, linkAt("Dipendenti.pro"));
    row("staff: link at the journal: save a card", staff, Fault::LinkAtJournal, Action::SaveShownCard, error, linkAt("Dipendenti.pro-journal"));
    // Showing a card looks at the journal as well, since an interrupted save has to be undone
    // first. A link at that name therefore stops browsing, not just saving.
    row("staff: link at the journal: browse", staff, Fault::LinkAtJournal, Action::Browse, error, linkAt("Dipendenti.pro-journal"));
    row("staff: FIFO in place of the archive: browse", staff, Fault::FifoInPlace, Action::Browse, error, expected::accessDenied);
    row("staff: FIFO in place of the archive: save a new card", staff, Fault::FifoInPlace, Action::SaveNewCard, error, expected::accessDenied);
    row("staff: FIFO at the journal: browse", staff, Fault::FifoAtJournal, Action::Browse, error, expected::accessDenied);
    row("staff: FIFO at the journal: contracts due", staff, Fault::FifoAtJournal, Action::DueList, error, expected::accessDenied);
    // Without locks the saves are refused, while reading goes on. The reading side is in
    // anActionThatOnlyReadsNeedsNoWriteAccess.
    row("staff: no lock service: save a card", staff, Fault::NoLockService, Action::SaveShownCard, error, noLocks);
    row("staff: no lock service: save a new card", staff, Fault::NoLockService, Action::SaveNewCard, error, noLocks);
    // The fault is at the export's name and the archive is sound, so these rows expect a warning
    // after the question, where the archive's faults give errors.
    row("staff: link in place of the export: export", staff, Fault::LinkInPlace, Action::ExportFile, warning, linkAt("Personale_Interno.xls"));
    row("staff: FIFO in place of the export: export", staff, Fault::FifoInPlace, Action::ExportFile, warning, linkAt("Personale_Interno.xls"));

    const Archive project = Archive::Project;
    // The project screen shows the failure of a save in a plain box, where the staff screen uses
    // an error box. The texts are the same for both.
    row("project: read-only folder: save a card", project, Fault::ReadOnlyFolder, Action::SaveShownCard, plain, folderAllowsNoNewFiles);
    row("project: read-only folder and files: save a new card", project, Fault::ReadOnlyFolderAndFiles, Action::SaveNewCard, plain, expected::accessDenied);
    row("project: archive of another member: save a new card", project, Fault::ArchiveOfAnotherMember, Action::SaveNewCard, plain, expected::accessDenied);
    row("project: unreadable file: browse", project, Fault::UnreadableFile, Action::Browse, error, expected::accessDenied);
    row("project: unreadable file: expired projects", project, Fault::UnreadableFile, Action::DueList, error, expected::accessDenied);
    row("project: unreadable file: export", project, Fault::UnreadableFile, Action::Export, twoErrors, expected::accessDenied);
    row("project: directory in place: save a new card", project, Fault::DirectoryInPlace, Action::SaveNewCard, plain, expected::accessDenied);
    row("project: directory in place: expired projects", project, Fault::DirectoryInPlace, Action::DueList, error, expected::accessDenied);
    row("project: full disk: save a new card", project, Fault::FullDisk, Action::SaveNewCard, plain, diskFull);
    row("project: write cut inside the card: save", project, Fault::WriteCutInsideRecord, Action::SaveShownCard, plain, diskFull);
    // An archive in use is the exception: the project's save shows it as a warning, as the staff
    // screen does.
    row("project: another instance writing: save", project, Fault::LockedByAnotherInstance, Action::SaveShownCard, warning, inUse);
    row("project: another instance writing: browse", project, Fault::LockedByAnotherInstance, Action::Browse, warning, inUse);
    row("project: another instance reading: save a new card", project, Fault::ReadByAnotherInstance, Action::SaveNewCard, warning, inUse);
    row("project: another instance writing: search", project, Fault::LockedByAnotherInstance, Action::Search, plain, expected::accessDenied);
    row("project: another instance writing: expired projects", project, Fault::LockedByAnotherInstance, Action::DueList, error, expected::accessDenied);
    row("project: link in place of the archive: save a new card", project, Fault::LinkInPlace, Action::SaveNewCard, plain, linkAt("2017.prg"));
    row("project: link at the journal: save a card", project, Fault::LinkAtJournal, Action::SaveShownCard, plain, linkAt("2017.prg-journal"));
    row("project: FIFO in place of the archive: search", project, Fault::FifoInPlace, Action::Search, plain, expected::accessDenied);
    row("project: FIFO at the journal: browse", project, Fault::FifoAtJournal, Action::Browse, error, expected::accessDenied);
    row("project: no lock service: save a card", project, Fault::NoLockService, Action::SaveShownCard, plain, noLocks);
    row("project: link in place of the export: export", project, Fault::LinkInPlace, Action::ExportFile, warning, linkAt("Progetti.xls"));
}

void TestFaultTable::aSaveKilledHalfWayIsUndoneBeforeTheCardIsShown_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<qint64>("cut"); // the byte at which the saving instance is killed

    // The third card is saved; its journal, the card's old and new bytes,
    // is written first, from byte 0.
    for (Archive archive : {Archive::Staff, Archive::Project}) {
        const qint64 size = recordSize(archive);
        const QByteArray name = archive == Archive::Staff ? "staff" : "project";
        // By the layout in journalBytes a journal with both copies of the card is 2 * size + 72
        // bytes long, so this cut falls within its last 72 bytes. That is also the byte at which
        // the third card starts in the archive.
        QTest::newRow(QByteArray(name + ": killed at the end of the journal").constData()) << archive << 2 * size;
        // A third of a card further on: the archive is left with the beginning of the new card and
        // the rest of the old one, and the journal is needed to bring the old one back.
        QTest::newRow(QByteArray(name + ": killed inside the card").constData()) << archive << 2 * size + size / 3;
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
    // The save runs in a process of its own because that process has to die in the middle. The 2
    // is the card's index counted from 0, the third card.
    WorkerProcess saver({QStringLiteral("killed-save"),
                         archive == Archive::Staff ? QStringLiteral("staff") : QStringLiteral("project"),
                         m_folder->filePath(archiveName(archive)), QStringLiteral("2"),
                         QString::number(cut), QStringLiteral("K")});
    // Both checks are needed: finish() would also be false for a worker that ended with an error,
    // and that would not leave the half-done save this test is about.
    QVERIFY(!saver.finish());
    QVERIFY(saver.wasKilled());
    const QString journal = m_folder->filePath(archiveName(archive) + QStringLiteral("-journal"));
    // Without a journal on disk the rest of the test would pass with nothing to undo.
    QVERIFY(QFile::exists(journal));
    // The journal holds the user's card: nobody else may read it.
    QCOMPARE(QFileInfo(journal).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);

    showCardScreen(archive);
    // Undoing is left to the program's ordinary reading. The test calls no repair function, it
    // just goes to the last card.
    click(card(), QStringLiteral("cmdUltimo"));

    // A save undone in full is not announced to the user, unlike a journal that does not fit the
    // archive.
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(shownCard(), (QStringList{QStringLiteral("3"),
                                       archive == Archive::Staff ? QStringLiteral("Cognome3")
                                                                 : QStringLiteral("Progetto3")}));
    // Equality with the state before the save means two things: the third card has its old bytes
    // again, and the journal is gone.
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
        // The archive is good in this case, and the random bytes are in the journal beside it.
        // They have neither the mark nor a matching checksum, so they must have no effect on the
        // cards.
        storeCards(archive, 3);
        m_folder->write(name + QStringLiteral("-journal"), randomBytes(size + 70, 5));
    } else {
        // Three cards' worth and a partial one.
        m_folder->write(name, randomBytes(3 * size + 100, 7));
    }
    // Only the archive's bytes are kept for comparison, since the journal is expected to
    // disappear.
    const QByteArray before = m_folder->read(name);

    showCardScreen(archive);
    click(card(), QStringLiteral("cmdUltimo"));
    QVERIFY(m_platform->boxes.isEmpty());
    // The position is 3 for the file of random bytes too: the 100 bytes after the third card do
    // not make a fourth.
    QCOMPARE(shownCard().first(), QStringLiteral("3"));
    // A journal that is no journal at all is removed without a message. One that is well formed
    // but does not fit is set aside with a warning, as a later test shows.
    QVERIFY(!QFile::exists(m_folder->filePath(name + QStringLiteral("-journal"))));
    // Looking at a card must not write: the incomplete end is still there as well.
    QCOMPARE(m_folder->read(name), before);

    // Saving the third card rewrites its bytes and nothing else. A project
    // card made of random bytes needs its required fields to be saved.
    const QString firstField =
        archive == Archive::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    setField(firstField, QStringLiteral("Salvata"));
    // Random bytes do not make valid amounts or dates, so these fields get values that the screen
    // accepts before the first attempt to save.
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
    // A random card shows texts longer than the archive keeps and amounts
    // that are none: the save names each, and the user puts it right.
    for (int fixes = 0; fixes < ProjectRecord::FieldCount && m_platform->lastBox().kind == ui::BoxKind::Warning;
         ++fixes) {
        // The screen puts the focus on the field it complains about, and that is how the test
        // finds it. The number of fields bounds the loop, so a screen that kept warning would end
        // in a failed check instead of an endless run.
        QWidget *named = QApplication::focusWidget();
        QVERIFY(named);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(named))
            memo->setPlainText(QStringLiteral("1"));
        else
            static_cast<QLineEdit *>(named)->setText(QStringLiteral("1"));
        // Clears the recorded boxes so that the loop's condition sees the answer to the new
        // attempt, and so that exactly one box is left at the end.
        m_platform->clear();
        click(card(), QStringLiteral("cmdSalva"));
    }
    QCOMPARE(m_platform->boxes.size(), 1);
    QVERIFY2(m_platform->lastBox().kind == ui::BoxKind::Information, qPrintable(m_platform->lastBox().text));
    const QByteArray after = m_folder->read(name);
    // The same length shows that the save replaced the third card in place and neither appended a
    // card nor cut off the incomplete end.
    QCOMPARE(after.size(), before.size());
    // The two cards before the saved one and, on the next line, the bytes after it must be
    // unchanged. Together with the size this confines the change to bytes 2 * size up to 3 * size.
    QCOMPARE(after.left(2 * size), before.left(2 * size));
    QCOMPARE(after.mid(3 * size), before.mid(3 * size));
    // The saved bytes are decoded instead of compared, since the corrected fields depend on what
    // the random bytes contained. The first field is enough to show that the save arrived.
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

    // The two general messages differ in the operation they name, reading or changing. The same
    // fault is therefore expected with one text at login and the other at a change.
    const QString reading = QStringLiteral(
        "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
        "Si consiglia di reinstallare il software.");
    const QString changing = QStringLiteral(
        "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
        "Si consiglia di reinstallare il software.");
    QTest::newRow("read-only folder: change") << Fault::ReadOnlyFolder << true << changing;
    QTest::newRow("unreadable store: login") << Fault::UnreadableFile << false << reading;
    QTest::newRow("unreadable store: change") << Fault::UnreadableFile << true << changing;
    QTest::newRow("directory in place: login") << Fault::DirectoryInPlace << false << reading;
    QTest::newRow("full disk: change") << Fault::FullDisk << true << changing;
    QTest::newRow("another instance changing: login") << Fault::LockedByAnotherInstance << false << reading;
    QTest::newRow("another instance changing: change") << Fault::LockedByAnotherInstance << true << changing;
    QTest::newRow("another instance logging in: change") << Fault::ReadByAnotherInstance << true << changing;
    // Nothing is read or written through what stands at the store's name, and
    // the box says what it is.
    const QString notTheStore = QStringLiteral(
        "Attenzione: nella cartella del programma, al posto del file \"unins000.dll\", c'è un "
        "collegamento o un file speciale.\r\n\r\n"
        "Per proteggere i file dell'utente il programma non vi scrive: eliminarlo o rinominarlo e riprovare.");
    QTest::newRow("link in place of the store: login") << Fault::LinkInPlace << false << notTheStore;
    QTest::newRow("link in place of the store: change") << Fault::LinkInPlace << true << notTheStore;
    QTest::newRow("FIFO in place of the store: login") << Fault::FifoInPlace << false << notTheStore;
    QTest::newRow("FIFO in place of the store: change") << Fault::FifoInPlace << true << notTheStore;
}

void TestFaultTable::aPasswordStoreFaultLeavesTheStoreAsItWas()
{
    QFETCH(Fault, fault);
    QFETCH(bool, change);
    QFETCH(QString, message);

    const QString storeName = QStringLiteral("unins000.dll");
    // The store exists and its password is known before the fault, so a refused login below is due
    // to the fault and not to a wrong password.
    QVERIFY(writeFirstPasswordStore(passwordStorePath(), QStringLiteral("vecchia")));
    TfrmPassword login;
    TfrmCambiaPassword changeScreen;
    QWidget start;
    // Set so that the test can see whether a login went through: the start screen must still be
    // hidden at the end.
    login.setStartScreen(&start);
    login.setChangeScreen(&changeScreen);
    // Both screens have a button named cmdOK, so one reference serves both kinds of row from here
    // on.
    QWidget &screen = change ? static_cast<QWidget &>(changeScreen) : login;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // Types with key presses into the focused field, as a user does, where setField() above sets
    // the text directly.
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
    // Taken with the password already typed and the store intact, just before the fault.
    QMap<QString, QByteArray> before = folderContents(*m_folder);
    {
        // The 16 bytes are the limit for the full disk row. The other faults used here ignore the
        // number.
        FaultInPlace inPlace(fault, *m_folder, storeName, 16);
        if (!inPlace.inPlace())
            QSKIP("this fault cannot be made on this system");
        click(screen, QStringLiteral("cmdOK"));
        QVERIFY(inPlace.outsideUnchanged());
        QVERIFY(inPlace.madeStillThere());
    }

    // Exactly one box, of the plain kind. A second message or another kind fails the row.
    QCOMPARE(boxesOf(*m_platform), (QList<Box>{{ui::BoxKind::Plain, message}}));
    // A store that cannot be read must not let the user in, and the screen in use stays open for
    // another try.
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
        // The rows marked unchanged show that the same pick works when nobody interferes. Without
        // them, a screen that refused every pick would pass.
        QTest::newRow(QByteArray("staff search" + how).constData()) << Archive::Staff << "cmdTrova" << changed;
        QTest::newRow(QByteArray("contracts due" + how).constData()) << Archive::Staff << "cmdScaduti" << changed;
        QTest::newRow(QByteArray("project search" + how).constData()) << Archive::Project << "cmdTrova" << changed;
        QTest::newRow(QByteArray("expired projects" + how).constData()) << Archive::Project << "cmdScaduti" << changed;
        QTest::newRow(QByteArray("responsible person" + how).constData()) << Archive::Project << "impResponsabile" << changed;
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
    // Both archives are filled in each row, because a project row may need the staff file.
    storeCards(Archive::Staff, 3);
    storeCards(Archive::Project, 3);
    showCardScreen(archive);
    const QStringList shownBefore = shownCard();
    const QString responsibleBefore =
        archive == Archive::Project ? control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text()
                                    : QString();
    // The second card: the screen is not on it at the start, so a copy that should not happen
    // would show.
    const QString picked = staffList ? QStringLiteral("Cognome2") : QStringLiteral("Progetto2");

    // Runs while the click at the end is still waiting for the list to close. That is why it may
    // use the test's variables by reference.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        // The search screens fill their list when this button is pressed. The lists of due
        // contracts and expired projects have no such button and are filled already.
        if (auto *search = screen.findChild<QPushButton *>(QStringLiteral("btnCerca")))
            QTest::mouseClick(search, Qt::LeftButton);
        const QStringList lines = resultLines(screen);
        // The row is found by its text, so the test does not depend on the order of the list. If
        // no line matches, the result equals the number of lines and the check below fails.
        const int row = int(std::find_if(lines.cbegin(), lines.cend(),
                                         [&](const QString &line) { return line.startsWith(picked); })
                            - lines.cbegin());
        QVERIFY(row < lines.size());
        // The other instance saves after the list was filled and before the pick, so the line on
        // the screen describes a card that the file no longer holds. It must have finished before
        // the double click.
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
        // One warning, and neither the card shown nor the responsible person's field has changed:
        // copying part of a changed card would be as wrong as copying the whole.
        QCOMPARE(boxesOf(*m_platform), (QList<Box>{{ui::BoxKind::Warning, ArchiveChangedMessage}}));
        QCOMPARE(shownCard(), shownBefore);
        if (archive == Archive::Project)
            QCOMPARE(control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text(),
                     responsibleBefore);
        QVERIFY(ArchiveChangedMessage.startsWith(QStringLiteral("Attenzione:")));
    } else {
        QVERIFY(m_platform->boxes.isEmpty());
        // This pick fills one field with surname and name and leaves the project card where it is.
        // The others move the screen to the picked card, position 2.
        if (button == QLatin1String("impResponsabile"))
            QCOMPARE(control<QLineEdit>(card(), QStringLiteral("txtResponsabile"))->text(),
                     QStringLiteral("Cognome2 Nome2"));
        else
            QCOMPARE(shownCard(), (QStringList{QStringLiteral("2"), picked}));
    }
}

void TestFaultTable::anActionThatOnlyReadsNeedsNoWriteAccess_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Action>("action");

    const QList<std::pair<const char *, Fault>> faults{
        {"read-only folder and files", Fault::ReadOnlyFolderAndFiles},
        {"archive of another member", Fault::ArchiveOfAnotherMember},
        {"no lock service", Fault::NoLockService},
    };
    const QList<std::pair<const char *, Action>> actions{
        {"browse", Action::Browse},
        {"due list", Action::DueList},
        {"search", Action::Search},
        {"export grid", Action::Export},
    };
    // Two archives, three faults and four actions combine to 24 rows, each named after its three
    // parts.
    for (Archive archive : {Archive::Staff, Archive::Project}) {
        for (const auto &[faultName, fault] : faults) {
            for (const auto &[actionName, action] : actions) {
                const QByteArray name = QByteArray(archive == Archive::Staff ? "staff: " : "project: ")
                    + faultName + ": " + actionName;
                QTest::newRow(name.constData()) << archive << fault << action;
            }
        }
    }
}

// Moving between cards, the lists and the export grid only read: they work
// where the user may not write, with no box, and create nothing.
void TestFaultTable::anActionThatOnlyReadsNeedsNoWriteAccess()
{
    QFETCH(Archive, archive);
    QFETCH(Fault, fault);
    QFETCH(Action, action);

    storeCards(archive, 3);
    showCardScreen(archive);
    const QMap<QString, QByteArray> before = folderContents(*m_folder);
    const QString last = archive == Archive::Staff ? QStringLiteral("Cognome3") : QStringLiteral("Progetto3");
    QStringList listed;
    {
        // None of the three faults uses the limit, so 0 is passed.
        FaultInPlace inPlace(fault, *m_folder, archiveName(archive), 0);
        if (!inPlace.inPlace())
            QSKIP("this fault cannot be made on this system");
        switch (action) {
        case Action::Browse:
            click(card(), QStringLiteral("cmdUltimo"));
            listed = shownCard();
            break;
        case Action::DueList:
        case Action::Search:
            // The handler notes the lines while the screen is open, since they are gone with it
            // afterwards.
            m_platform->modalHandlers.enqueue([&](QDialog &screen) {
                if (auto *search = screen.findChild<QPushButton *>(QStringLiteral("btnCerca")))
                    QTest::mouseClick(search, Qt::LeftButton);
                listed = resultLines(screen);
            });
            click(card(), action == Action::DueList ? QStringLiteral("cmdScaduti") : QStringLiteral("cmdTrova"));
            break;
        // Export is the one action of this test's table that gets here. Pressing the export button
        // on that screen would write a file, so the cells are read from the grid's model and the
        // screen is left.
        default: // the export grid, left without exporting
            m_platform->modalHandlers.enqueue([&](QDialog &screen) {
                const QAbstractItemModel *grid = screen.findChild<QTableView *>()->model();
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int column = 0; column < grid->columnCount(); ++column)
                        listed << grid->index(row, column).data().toString();
            });
            click(card(), QStringLiteral("cmdEsporta"));
            break;
        }
    }

    QCOMPARE(boxesOf(*m_platform), QList<Box>());
    // The absence of boxes alone would also fit a screen that silently showed nothing. Finding the
    // third card shows that the file was read to its end.
    QVERIFY2(std::any_of(listed.cbegin(), listed.cend(),
                         [&](const QString &text) { return text.contains(last); }),
             qPrintable(listed.join(QLatin1Char('|'))));
    if (action == Action::Browse)
        QCOMPARE(listed.first(), QStringLiteral("3"));
    QCOMPARE(folderContents(*m_folder), before);
}

void TestFaultTable::aJournalMadeForAnotherArchiveIsSetAsideAndSaid_data()
{
    QTest::addColumn<Archive>("archive");
    // This text is both the row's name and the key by which the test chooses what to build. A text
    // that the test does not compare against falls into its last branch, so a reworded row has to
    // be reworded there too.
    QTest::addColumn<QString>("journal"); // how it came beside the archive
    QTest::addColumn<bool>("earlier");    // written by an earlier version

    for (Archive archive : {Archive::Staff, Archive::Project}) {
        const QByteArray name = archive == Archive::Staff ? "staff: " : "project: ";
        const auto row = [&](const char *what, bool earlier) {
            QTest::newRow(QByteArray(name + what).constData()) << archive << QString::fromLatin1(what) << earlier;
        };
        row("a killed save, then a backup copied back", false);
        row("old size 0", false);
        row("old size 10^12", false);
        row("an offset no file can have", false);
        row("another card where the write went", false);
        row("an earlier version's journal", true);
    }
}

// Three cards on screen after the opening; the journal not played back but
// kept under another name, with a warning naming it.
void TestFaultTable::aJournalMadeForAnotherArchiveIsSetAsideAndSaid()
{
    QFETCH(Archive, archive);
    QFETCH(QString, journal);
    QFETCH(bool, earlier);

    const qint64 size = recordSize(archive);
    const QString name = archiveName(archive);
    const QString journalName = name + QStringLiteral("-journal");
    if (journal.startsWith(QLatin1String("a killed save"))) {
        // The backup holds three cards; two more are saved, then a save of
        // the fifth is killed in the middle; then the backup is copied back.
        storeCards(archive, 3);
        const QByteArray backup = m_folder->read(name);
        // Appends two cards, so the archive holds five when the save is killed and three after the
        // backup returns.
        storeCards(archive, 2);
        // Index 4 is the fifth card, which occupies bytes 4 * size to 5 * size, so the cut leaves
        // it half written. The journal then speaks of a place beyond the end of the three-card
        // backup.
        WorkerProcess saver({QStringLiteral("killed-save"),
                             archive == Archive::Staff ? QStringLiteral("staff") : QStringLiteral("project"),
                             m_folder->filePath(name), QStringLiteral("4"),
                             QString::number(4 * size + size / 2), QStringLiteral("K")});
        QVERIFY(!saver.finish());
        QVERIFY(saver.wasKilled());
        QVERIFY(QFile::exists(m_folder->filePath(journalName)));
        m_folder->write(name + QStringLiteral("-backup"), backup);
        // The backup is copied by an outside program, as a user would do it, so the program has no
        // part in the exchange of the file.
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {m_folder->filePath(name + QStringLiteral("-backup")),
                                                          m_folder->filePath(name)}),
                 0);
        // Removed so that the folder holds just the archive and the journal that does not belong
        // to it.
        QFile::remove(m_folder->filePath(name + QStringLiteral("-backup")));
    } else {
        storeCards(archive, 3);
        // A card with a number that is not in the archive, so its bytes could not be there by
        // chance.
        const QByteArray card = encodedCard(archive, 8);
        // The true bytes of the first card. In the journals that use them as the kept bytes, these
        // cannot be what gives the mismatch away when the offset is 0.
        const QByteArray first = m_folder->read(name).left(size);
        QByteArray bytes;
        // The checksums hold in all of these, so the journals have to be refused for what they
        // say. The large offset is 2^62 rounded down to a whole card: with cards of 1000 bytes it
        // would be 4611686018427387000. In the last case the offset and the old size fit three
        // cards, but the second card is neither card 9, as before the write, nor card 8, as after
        // it.
        if (earlier)
            bytes = earlierJournalBytes(0, 0, {});
        else if (journal == QLatin1String("old size 0"))
            bytes = journalBytes(0, 0, {}, card);
        else if (journal == QLatin1String("old size 10^12"))
            bytes = journalBytes(0, 1000000000000LL, first, card);
        else if (journal == QLatin1String("an offset no file can have"))
            bytes = journalBytes((qint64(1) << 62) / size * size, (qint64(1) << 62) / size * size + size,
                                 first, card);
        else // the journal of a save of card 9 over card 8, at the second card
            bytes = journalBytes(size, 3 * size, encodedCard(archive, 9), card);
        m_folder->write(journalName, bytes);
    }
    // Taken just before the program opens the archive, so the comparisons below measure what the
    // program did and not how the row was prepared.
    const QByteArray archiveBefore = m_folder->read(name);
    const QByteArray journalBefore = m_folder->read(journalName);
    const QString keptAs = journalName + QStringLiteral("-non-applicato");

    showCardScreen(archive);
    click(card(), QStringLiteral("cmdUltimo"));

    const QString message = earlier
        ? QStringLiteral("Attenzione: accanto all'archivio c'era il giornale di un salvataggio interrotto, "
                         "scritto da una versione precedente del programma, che non si può "
                         "verificare.\r\n\r\n"
                         "L'archivio non è stato modificato; il giornale è stato messo da parte "
                         "nel file \"%1\".")
        : QStringLiteral("Attenzione: accanto all'archivio c'era il giornale di un salvataggio interrotto "
                         "che non corrisponde all'archivio (forse ripristinato da una copia).\r\n\r\n"
                         "L'archivio non è stato modificato; il giornale è stato messo da parte "
                         "nel file \"%1\".");
    // Opening the screen and going to the last card are two steps, but the warning is expected
    // once.
    QCOMPARE(boxesOf(*m_platform), (QList<Box>{{ui::BoxKind::Warning, message.arg(keptAs)}}));
    QCOMPARE(shownCard(), (QStringList{QStringLiteral("3"), archive == Archive::Staff
                                                                ? QStringLiteral("Cognome3")
                                                                : QStringLiteral("Progetto3")}));
    // Neither the old nor the new bytes of the journal were applied.
    QCOMPARE(m_folder->read(name), archiveBefore);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(journalName)));
    // The journal is kept byte for byte under its new name, so the interrupted save it describes
    // is not lost.
    QCOMPARE(m_folder->read(keptAs), journalBefore);

    // Set aside once: the next action finds nothing to say.
    click(card(), QStringLiteral("cmdPrimo"));
    // The count is still the one box from before, because the journal no longer has the name under
    // which the program looks for it.
    QCOMPARE(m_platform->boxes.size(), 1);
}

void TestFaultTable::aDamagedEndIsKeptBesideTheArchiveBeforeANewCardCoversIt_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::newRow("staff") << Archive::Staff;
    QTest::newRow("project") << Archive::Project;
}

// The last of three cards cut short by 5 bytes, as by a copy interrupted.
void TestFaultTable::aDamagedEndIsKeptBesideTheArchiveBeforeANewCardCoversIt()
{
    QFETCH(Archive, archive);

    const qint64 size = recordSize(archive);
    const QString name = archiveName(archive);
    storeCards(archive, 3);
    const QByteArray whole = m_folder->read(name);
    // Leaves two whole cards and size - 5 bytes of the third.
    m_folder->write(name, whole.left(3 * size - 5));

    showCardScreen(archive);
    const QString firstField =
        archive == Archive::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    setField(firstField, QStringLiteral("Nuovo"));
    setField(archive == Archive::Staff ? QStringLiteral("txtNome") : QStringLiteral("txtCodice"),
             QStringLiteral("N-1"));
    if (archive == Archive::Project) {
        setField(QStringLiteral("txtAmbito"), QStringLiteral("Opere"));
        setField(QStringLiteral("txtDataInizio"), QStringLiteral("05/03/2017"));
        setField(QStringLiteral("txtDataScade"), QStringLiteral("01/12/2017"));
    }
    click(card(), QStringLiteral("cmdSalva"));

    const QString keptAs = name + QStringLiteral("-fine-danneggiata");
    const QString damaged = QStringLiteral(
        "Attenzione: la fine dell'archivio è danneggiata: l'ultima scheda è incompleta.\r\n\r\n"
        "Prima di scrivervi sopra la nuova scheda, i byte danneggiati sono stati conservati nel file "
        "\"%1\" accanto all'archivio.").arg(keptAs);
    // First the warning about the damaged end, then the confirmation of the save: the damage does
    // not prevent the new card from being stored.
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(boxesOf(*m_platform).first(), (Box{ui::BoxKind::Warning, damaged}));
    QCOMPARE(m_platform->lastBox().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // The new card takes the place of the incomplete one, so it is the third and not the fourth.
    QCOMPARE(shownCard().first(), QStringLiteral("3"));
    // The bytes set aside are those after the last whole card, which begin at 2 * size and are 5
    // short of a card.
    QCOMPARE(m_folder->read(keptAs), whole.mid(2 * size, size - 5));
    const QByteArray after = m_folder->read(name);
    // The length is a whole number of cards again. Had the card been appended after the damaged
    // end, the file would have 4 * size - 5 bytes and the new card would not start where a card is
    // expected.
    QCOMPARE(after.size(), 3 * size);
    // The two whole cards before the damage are untouched.
    QCOMPARE(after.left(2 * size), whole.left(2 * size));
}

// Makes the program's main function with the application object that the widgets need, then runs
// the private slots of the class.
QTEST_MAIN(TestFaultTable)
#include "tst_faulttable.moc"
