#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

// What every archive benchmark reports beside its own time, measured in the
// same run: its time as a ratio to a plain sequential read of the same file,
// the bytes it read from files, and the peak memory it took above the
// program at rest.

// The archives of a firm with a large registry, made once by the program's
// own record writers and kept between runs (they are large: 404 MB and
// 627 MB). The folder is TRAMAVIA_BENCH_DIR, or "tramavia-bench" in the
// system's temporary folder; it also serves as the program's folder.
QString benchFolder();
constexpr int LargeStaffRegistry = 100000;
constexpr int LargeProjectYear = 10000;
// Dipendenti.pro with LargeStaffRegistry cards, made when missing.
QString largeStaffFile();
// 2017.prg with LargeProjectYear cards, made when missing.
QString largeProjectFile();

// Reads the whole file from start to end in chunks of 1 MiB into one buffer
// and does nothing else: the floor of any work that reads every byte.
// Answers the seconds taken.
double plainReadSeconds(const QString &path);

// Runs `work` once per benchmark iteration, each time right after a plain
// read of `path`, and sets the counters:
//   x_plain_read  the work's time divided by the plain read's time, both
//                 summed over the iterations (the same conditions for both);
//   plain_ms      the plain read's time of one iteration;
//   MB_read       bytes the work read from files in one iteration (read
//                 system calls as the kernel counts them, plus reads batched
//                 through the kernel's submission ring, which it does not);
//   read_pct      those bytes as a share of the file's size;
//   peak_MiB      the largest resident memory during the work above the
//                 resident memory just before it.
// `prepare` runs before each work untimed (for what the work starts from).
void measureAgainstPlainRead(benchmark::State &state, const QString &path,
                             const std::function<void()> &work,
                             const std::function<void()> &prepare = {});
