// The order in which a save reaches the disk. A kill cannot show it: only a
// power cut loses what the system had not yet written, so this test stands
// between the program and the system's file calls and checks their order.
// The journal must be durable before the first byte of the card changes, and
// the card durable before its journal goes; otherwise a power cut in between
// leaves a half-written card with nothing to undo it.
#include "records/recordfile.h"

#include "testfolder.h"

#include <QList>
#include <QMutex>
#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct FileCall {
    QString call; // "write", "sync", "truncate", "unlink"
    QString path;
};

// Guards the pointer below and the list it points to, since file calls may come from any thread.
QMutex callsMutex;
// Null while nothing is recorded; otherwise it points into the living CallRecorder, which owns the
// list.
QList<FileCall> *recording = nullptr;

// Asks Linux which file a descriptor stands for. readlink does not terminate the text, so its
// length is passed on; on failure the path is empty and matches neither file of the test.
QString pathOfDescriptor(int fd)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QString::fromLocal8Bit(target, int(length)) : QString();
}

void note(const char *call, const QString &path)
{
    QMutexLocker lock(&callsMutex);
    if (recording)
        recording->append({QString::fromLatin1(call), path});
}

// Outside a recording the descriptor is not looked up, which spares every other write of the
// process a readlink.
void noteFd(const char *call, int fd)
{
    if (recording)
        note(call, pathOfDescriptor(fd));
}

// RTLD_NEXT looks past this program for the following definition of the name, normally the C
// library's. A plain lookup could find the wrapper itself and recurse without end.
template <class Function>
Function nextDefinition(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The system's calls, seen on their way; the program's code calls these.
extern "C" {

// The call is noted before it is passed on, so the list keeps the order in which calls were
// issued, failed ones included. The real function is looked up once, at the first call.
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    static const auto next = nextDefinition<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    noteFd("write", fd);
    return next(fd, buffer, count, offset);
}

// Code built for 64-bit file offsets may call this name instead, so both are caught under the same
// word; ftruncate64 is there for the same reason.
ssize_t pwrite64(int fd, const void *buffer, size_t count, off_t offset)
{
    static const auto next =
        nextDefinition<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite64");
    noteFd("write", fd);
    return next(fd, buffer, count, offset);
}

ssize_t write(int fd, const void *buffer, size_t count)
{
    static const auto next = nextDefinition<ssize_t (*)(int, const void *, size_t)>("write");
    noteFd("write", fd);
    return next(fd, buffer, count);
}

// Noted under the same word as fsync, because either one makes the file's content durable for this
// test.
int fdatasync(int fd)
{
    static const auto next = nextDefinition<int (*)(int)>("fdatasync");
    noteFd("sync", fd);
    return next(fd);
}

int fsync(int fd)
{
    static const auto next = nextDefinition<int (*)(int)>("fsync");
    noteFd("sync", fd);
    return next(fd);
}

int ftruncate(int fd, off_t length)
{
    static const auto next = nextDefinition<int (*)(int, off_t)>("ftruncate");
    noteFd("truncate", fd);
    return next(fd, length);
}

int ftruncate64(int fd, off_t length)
{
    static const auto next = nextDefinition<int (*)(int, off_t)>("ftruncate64");
    noteFd("truncate", fd);
    return next(fd, length);
}

int unlink(const char *path)
{
    static const auto next = nextDefinition<int (*)(const char *)>("unlink");
    if (recording)
        note("unlink", QFile::decodeName(path));
    return next(path);
}

} // extern "C"

namespace {

constexpr qint64 RecordSize = 10;

// Records the file calls made while it lives.
class CallRecorder
{
public:
    // Only one recorder may live at a time: a second would take over the pointer, and whichever
    // ends first would stop the recording.
    CallRecorder()
    {
        QMutexLocker lock(&callsMutex);
        recording = &m_calls;
    }
    ~CallRecorder()
    {
        QMutexLocker lock(&callsMutex);
        recording = nullptr;
    }
    QList<FileCall> calls() const
    {
        QMutexLocker lock(&callsMutex);
        return m_calls;
    }

private:
    QList<FileCall> m_calls;
};

qsizetype firstIndexOf(const QList<FileCall> &calls, const QString &call, const QString &path,
                       qsizetype from = 0)
{
    for (qsizetype i = from; i < calls.size(); ++i) {
        if (calls[i].call == call && calls[i].path == path)
            return i;
    }
    return -1;
}

// Searches backwards from the entry just ahead of the given index, which is itself excluded:
// before = 5 starts at 4, and before = 0 finds nothing and gives -1.
qsizetype lastIndexOf(const QList<FileCall> &calls, const QString &call, const QString &path,
                      qsizetype before)
{
    for (qsizetype i = std::min(before, calls.size()) - 1; i >= 0; --i) {
        if (calls[i].call == call && calls[i].path == path)
            return i;
    }
    return -1;
}

QString describe(const QList<FileCall> &calls)
{
    QStringList lines;
    for (const FileCall &call : calls)
        lines << call.call + QLatin1Char(' ') + call.path.section(QLatin1Char('/'), -1);
    return lines.join(QLatin1String(", "));
}

} // namespace

class TestWriteOrder : public QObject
{
    Q_OBJECT

private slots:
    void theJournalIsDurableBeforeTheCardChangesAndGoesOnlyAfter_data();
    void theJournalIsDurableBeforeTheCardChangesAndGoesOnlyAfter();
};

void TestWriteOrder::theJournalIsDurableBeforeTheCardChangesAndGoesOnlyAfter_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("a card saved over") << false;
    QTest::newRow("a new card") << true;
}

void TestWriteOrder::theJournalIsDurableBeforeTheCardChangesAndGoesOnlyAfter()
{
    QFETCH(bool, append);
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), QByteArray(3 * RecordSize, 'a'));
    // The links under /proc show resolved paths, so the name must be canonical to compare equal.
    // The file has to exist by now, as canonicalFilePath is empty for a missing one.
    const QString data = QFileInfo(folder.filePath(QStringLiteral("f.dat"))).canonicalFilePath();
    const QString journal = data + QStringLiteral("-journal");

    RecordFile file(data, RecordSize);
    // Opened ahead of the recorder, so calls made while opening do not enter the list.
    file.Open(RecordFile::Access::Write);
    QList<FileCall> calls;
    {
        CallRecorder recorder;
        if (append)
            file.Append(QByteArray(RecordSize, 'N'));
        else
            file.WriteAt(1, QByteArray(RecordSize, 'N'));
        calls = recorder.calls();
    }
    // Closed after the recording ends, so the syncs and the journal's removal must have come from
    // the save itself and not from closing.
    file.Close();
    const QByteArray why = describe(calls).toUtf8();

    const qsizetype cardWritten = firstIndexOf(calls, QStringLiteral("write"), data);
    QVERIFY2(cardWritten >= 0, why.constData());
    const qsizetype journalWritten = lastIndexOf(calls, QStringLiteral("write"), journal, cardWritten);
    const qsizetype journalSynced = lastIndexOf(calls, QStringLiteral("sync"), journal, cardWritten);
    QVERIFY2(journalWritten >= 0, why.constData());
    // The last sync must follow the last journal write before the card changes: writes at 0 and 1,
    // a sync at 2 and the card at 3 pass. A missing sync is -1 and fails.
    QVERIFY2(journalSynced > journalWritten, why.constData());

    const qsizetype cardSynced = firstIndexOf(calls, QStringLiteral("sync"), data, cardWritten);
    const qsizetype journalGone = firstIndexOf(calls, QStringLiteral("unlink"), journal);
    QVERIFY2(cardSynced > cardWritten, why.constData());
    // A journal that is not unlinked gives -1 and fails here too, as does one removed before the
    // card's sync.
    QVERIFY2(journalGone > cardSynced, why.constData());
    QVERIFY(!QFile::exists(journal));
}

QTEST_GUILESS_MAIN(TestWriteOrder)
#include "tst_writeorder.moc"
