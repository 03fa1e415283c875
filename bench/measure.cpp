/*
 * Supplies the large archives and the measuring loop that sets a piece of work beside a plain read
 * of the same file. Archives are generated into the bench folder when first needed and reused by
 * later runs. For each iteration the loop times the plain read, notes memory and bytes read, runs
 * the work and notes them again. The figures come from /proc/self, so this works on Linux only.
 */
#include "measure.h"

#include "archivegenerator.h"

#include "records/readring.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One number from a "name: value" file of /proc/self.
qint64 procValue(const char *file, const QByteArray &name)
{
    QFile status(QString::fromLatin1(file));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read in one go because files under /proc report a size of zero, which makes a loop on
    // atEnd() stop at once.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The colon makes the whole name match. From "VmRSS:  2048 kB" the text after the colon is
        // trimmed, split at the space and read as 2048. A name not found gives 0.
        if (line.startsWith(QByteArray(name + ':')))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

qint64 residentKiB() { return procValue("/proc/self/status", "VmRSS"); }
qint64 peakResidentKiB() { return procValue("/proc/self/status", "VmHWM"); }
// Read calls as the kernel counts them, and the reads batched through the
// submission ring, which it leaves out of that count.
qint64 bytesReadBySystemCalls()
{
    return procValue("/proc/self/io", "rchar") + ReadRing::bytesRead();
}

// The peak is counted again from the memory resident now.
void resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

QString archivePath(const QString &name, qint64 size,
                    void (*write)(const QString &, int, quint32), int count)
{
    const QString path = QDir(benchFolder()).filePath(name);
    // A missing file has size 0 and a partly written one is too short, so both are generated anew.
    // Only the size is compared: after a change to the generated content, delete the old files to
    // get new ones.
    if (QFileInfo(path).size() != size)
        write(path, count, 1);
    return path;
}

} // namespace

QString benchFolder()
{
    QString folder = qEnvironmentVariable("TRAMAVIA_BENCH_DIR");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("tramavia-bench"));
    QDir().mkpath(folder);
    return folder;
}

QString largeStaffFile()
{
    return archivePath(QStringLiteral("Dipendenti.pro"),
                       qint64(LargeStaffRegistry) * StaffRecord::Size,
                       &writeSyntheticStaffArchive, LargeStaffRegistry);
}

QString largeProjectFile()
{
    return archivePath(QStringLiteral("2017.prg"), qint64(LargeProjectYear) * ProjectRecord::Size,
                       &writeSyntheticProjectArchive, LargeProjectYear);
}

double plainReadSeconds(const QString &path)
{
    // Allocated once, so that it belongs to the program at rest.
    static std::vector<char> buffer(1 << 20);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const Clock::time_point start = Clock::now();
    // Ends at the end of the file (0) as well as on an error (-1).
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    const double seconds = secondsSince(start);
    ::close(fd);
    return seconds;
}

void measureAgainstPlainRead(benchmark::State &state, const QString &path,
                             const std::function<void()> &work,
                             const std::function<void()> &prepare)
{
    double workSeconds = 0;
    double plainSeconds = 0;
    qint64 bytesRead = 0;
    qint64 peakAboveRestKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Runs before the work, so it also brings the file into the page cache as far as memory
        // allows. Its bytes are left out of the count, which starts below.
        plainSeconds += plainReadSeconds(path);
        if (prepare)
            prepare();
        // Memory freed by earlier work goes back to the system, so that the
        // rest is the program's own and the peak is this work's.
        malloc_trim(0);
        const qint64 restKiB = residentKiB();
        resetPeakResident();
        // Taken last, because reading /proc/self/status is itself counted as bytes read. For the
        // same reason the bytes are noted before the peak after the work.
        const qint64 readBefore = bytesReadBySystemCalls();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        work();
        workSeconds += secondsSince(start);

        state.PauseTiming();
        bytesRead += bytesReadBySystemCalls() - readBefore;
        // The largest peak of all iterations is kept, while the other counters are averages or
        // ratios.
        peakAboveRestKiB = std::max(peakAboveRestKiB, peakResidentKiB() - restKiB);
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    const double fileBytes = double(QFileInfo(path).size());
    // Totals of 900 ms of work and 300 ms of plain reading give 3. The plain total is 0 if the
    // file could not be opened.
    state.counters["x_plain_read"] = plainSeconds > 0 ? workSeconds / plainSeconds : 0;
    state.counters["plain_ms"] = plainSeconds * 1000 / iterations;
    state.counters["MB_read"] = double(bytesRead) / iterations / 1e6;
    // Two iterations that read 600 MB together from a 400 MB file give 75.
    state.counters["read_pct"] = fileBytes > 0 ? 100.0 * double(bytesRead) / iterations / fileBytes : 0;
    state.counters["peak_MiB"] = double(peakAboveRestKiB) / 1024.0;
}
