// The other instance of the program in the tests of a shared folder: a small
// program that the tests start with QProcess, which works the same record
// files and password store through the program's own code, one user action
// at a time.
//
//   archiveworker append staff|project FILE COUNT TAG
//       COUNT actions, each appending the next marked card of TAG.
//   archiveworker save staff|project FILE INDEX COUNT TAG
//       COUNT actions, each saving over the card at INDEX a marked card of
//       TAG, numbered 1, 2, 1, 2, …
//   archiveworker read staff|project FILE INDEX COUNT
//       COUNT actions, each reading the card at INDEX; prints how many of the
//       cards read were no marked card (torn), how many reads failed, and
//       how many times the card read differed from the one read before.
//   archiveworker killed-save staff|project FILE INDEX CUT TAG
//       One save over the card at INDEX, in a process that the system kills
//       as soon as it writes at byte CUT of any file or beyond.
//   archiveworker killed-open staff|project FILE CUT
//       Opens the file, as every action does, in a process that the system
//       kills as soon as it writes at byte CUT of any file or beyond: the
//       playback of a journal left by a crash, cut in the middle.
//   archiveworker open-then-save staff|project FILE INDEX TAG GOFILE
//       One action that opens the file to read and reads the card at INDEX,
//       prints "opened", waits until GOFILE exists, then saves a marked card
//       of TAG over it through the same open file; prints "saved".
//   archiveworker hold FILE shared|exclusive
//       Locks the file, prints "held", and keeps the lock until its input
//       ends.
//   archiveworker change-password FOLDER CURRENT NEW GOFILE
//       Once GOFILE exists, changes the password of FOLDER's store; prints
//       done, current-wrong, confirmation-differs or failure.
//
// Each start prints "ready" first, so that a test can start several workers
// and let them go at one moment. A last argument patience=MS makes each action
// wait that long for another instance's lock, in place of the program's own.
#include <fulldisk.h> // the Windows one on Windows
#include "records/filelock.h"
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "sharedcards.h"
#include "shell/passwordstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>


namespace {

using namespace std::chrono_literals;

QTextStream out(stdout);

void say(const QString &line)
{
    out << line << Qt::endl;
}

// `count` actions on the file, each writing one card as `write` says; stops
// at the first failure.
template <class Record>
int writeInTurns(const QString &path, int count,
                 const std::function<void(TypedRecordFile<Record> &file, int turn)> &write)
{
    for (int turn = 0; turn < count; ++turn) {
        try {
            TypedRecordFile<Record> file(path);
            file.Open(RecordFile::Access::Write);
            write(file, turn);
            file.Close();
        } catch (const ArchiveAccessError &error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}

template <class Record>
int append(const QString &path, int count, const QString &tag,
           Record (*card)(const QString &, int))
{
    return writeInTurns<Record>(path, count, [&](TypedRecordFile<Record> &file, int turn) {
        file.Append(card(tag, turn + 1));
    });
}

template <class Record>
int save(const QString &path, qint64 index, int count, const QString &tag,
         Record (*card)(const QString &, int))
{
    return writeInTurns<Record>(path, count, [&](TypedRecordFile<Record> &file, int turn) {
        file.WriteAt(index, card(tag, 1 + turn % 2));
    });
}

template <class Record>
int read(const QString &path, qint64 index, int count)
{
    int torn = 0;
    int failed = 0;
    int changes = 0;
    std::optional<Record> previous;
    for (int round = 0; round < count; ++round) {
        try {
            TypedRecordFile<Record> file(path);
            file.Open();
            const Record record = file.ReadAt(index);
            file.Close();
            if (!markOf(record))
                ++torn;
            if (previous && record != *previous)
                ++changes;
            previous = record;
        } catch (const ArchiveAccessError &) {
            ++failed;
        }
    }
    say(QStringLiteral("%1 %2 %3").arg(torn).arg(failed).arg(changes));
    return 0;
}

template <class Record>
int killedSave(const QString &path, qint64 index, rlim_t cut, const QString &tag,
               Record (*card)(const QString &, int))
{
    // Killed by the system, as by a crash, the moment a write reaches `cut`.
    TypedRecordFile<Record> file(path);
    file.Open(RecordFile::Access::Write);
    const Record record = card(tag, 1);
    if (!killAtFileSize(cut))
        return 4;
    try {
        file.WriteAt(index, record);
    } catch (const ArchiveAccessError &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 3; // should have been killed
}

template <class Record>
int killedOpen(const QString &path, rlim_t cut)
{
    if (!killAtFileSize(cut))
        return 4;
    try {
        TypedRecordFile<Record> file(path);
        file.Open();
        file.Close();
    } catch (const ArchiveAccessError &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0; // nothing was played back past the cut
}

bool waitForFile(const QString &goFile)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!QFile::exists(goFile)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

template <class Record>
int openThenSave(const QString &path, qint64 index, const QString &tag, const QString &goFile,
                 Record (*card)(const QString &, int))
{
    try {
        TypedRecordFile<Record> file(path);
        file.Open();
        file.ReadAt(index);
        say(QStringLiteral("opened"));
        if (!waitForFile(goFile))
            return 1;
        file.WriteAt(index, card(tag, 1));
        file.Close();
    } catch (const ArchiveAccessError &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    say(QStringLiteral("saved"));
    return 0;
}

int hold(const QString &path, const QString &how)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 1;
    FileLock lock(file.handle());
    if (!lock.acquire(how == QLatin1String("exclusive") ? FileLock::Mode::Exclusive
                                                        : FileLock::Mode::Shared))
        return 1;
    say(QStringLiteral("held"));
    std::string line;
    std::getline(std::cin, line);
    lock.release();
    return 0;
}

int changePassword(const QString &folder, const QString &current, const QString &newPassword,
                   const QString &goFile)
{
    setProgramFolder(folder);
    if (!waitForFile(goFile))
        return 1;
    switch (changeAccessPassword(current, newPassword, newPassword)) {
    case ChangeResult::Done:
        say(QStringLiteral("done"));
        break;
    case ChangeResult::CurrentWrong:
        say(QStringLiteral("current-wrong"));
        break;
    case ChangeResult::ConfirmationDiffers:
        say(QStringLiteral("confirmation-differs"));
        break;
    case ChangeResult::Failure:
        say(QStringLiteral("failure"));
        break;
    }
    return 0;
}

template <class Record>
int runOnRecords(const QStringList &args, Record (*card)(const QString &, int))
{
    const QString &command = args[0];
    const QString &path = args[2];
    if (command == QLatin1String("append") && args.size() == 5)
        return append<Record>(path, args[3].toInt(), args[4], card);
    if (command == QLatin1String("save") && args.size() == 6)
        return save<Record>(path, args[3].toLongLong(), args[4].toInt(), args[5], card);
    if (command == QLatin1String("read") && args.size() == 5)
        return read<Record>(path, args[3].toLongLong(), args[4].toInt());
    if (command == QLatin1String("killed-open") && args.size() == 4)
        return killedOpen<Record>(path, rlim_t(args[3].toLongLong()));
    if (command == QLatin1String("open-then-save") && args.size() == 6)
        return openThenSave<Record>(path, args[3].toLongLong(), args[4], args[5], card);
    if (command == QLatin1String("killed-save") && args.size() == 6)
        return killedSave<Record>(path, args[3].toLongLong(), rlim_t(args[4].toLongLong()), args[5],
                                  card);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    if (!args.isEmpty() && args.last().startsWith(QLatin1String("patience="))) {
        FileLock::setPatience(std::chrono::milliseconds(args.takeLast().mid(9).toInt()));
    }
    say(QStringLiteral("ready"));
    if (args.size() >= 3 && args[0] == QLatin1String("hold"))
        return hold(args[1], args[2]);
    if (args.size() == 5 && args[0] == QLatin1String("change-password"))
        return changePassword(args[1], args[2], args[3], args[4]);
    if (args.size() >= 3 && args[1] == QLatin1String("staff"))
        return runOnRecords<StaffRecord>(args, &markedStaffCard);
    if (args.size() >= 3 && args[1] == QLatin1String("project"))
        return runOnRecords<ProjectRecord>(args, &markedProjectCard);
    std::cerr << "usage: see the head of archiveworker.cpp\n";
    return 2;
}
