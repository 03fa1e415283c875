// Linked into every test program: says which locale the program runs under and
// refuses to run under another one than the one asked for, so a missing
// it_IT.UTF-8 never passes unnoticed as a run under the C locale.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct LocaleReport
{
    LocaleReport()
    {
        const char *wanted = std::getenv("TRAMAVIA_TEST_LOCALE");
        // The same call QCoreApplication makes at start-up.
        const char *set = std::setlocale(LC_ALL, "");
        const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::printf("test suite run under %s\n", numeric ? numeric : "(none)");
        std::fflush(stdout);
        if (wanted && (!set || std::strcmp(numeric, wanted) != 0)) {
            std::fprintf(stderr, "the locale %s is not available: run scripts/install-dependencies.sh\n",
                         wanted);
            std::exit(2);
        }
    }
};

const LocaleReport report;

} // namespace
