// Measures the start-up: from starting the program's process to its login
// screen drawn, against a bare Qt window started and drawn the same way, and
// against a bare window that shows one line of text.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from starting the probe to its first window drawn.
double startUpMilliseconds(const QString &mode)
{
    QProcess probe;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    const qint64 start = monotonicNanoseconds();
    probe.start(program, {mode});
    if (!probe.waitForFinished(30000))
        return 0;
    const qint64 drawn = probe.readAllStandardOutput().trimmed().toLongLong();
    return double(drawn - start) / 1e6;
}

// Each iteration starts the program and the two bare windows once, one after
// the other, so that all three meet the same load.
void BM_StartUpToLoginScreen(benchmark::State &state)
{
    double login = 0;
    double bare = 0;
    double text = 0;
    for (auto _ : state) {
        login += startUpMilliseconds(QStringLiteral("login"));
        bare += startUpMilliseconds(QStringLiteral("bare"));
        text += startUpMilliseconds(QStringLiteral("text"));
    }
    const double iterations = double(state.iterations());
    state.counters["login_ms"] = login / iterations;
    state.counters["bare_ms"] = bare / iterations;
    state.counters["text_ms"] = text / iterations;
    state.counters["x_bare_window"] = bare > 0 ? login / bare : 0;
    state.counters["x_text_window"] = text > 0 ? login / text : 0;
}
BENCHMARK(BM_StartUpToLoginScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
