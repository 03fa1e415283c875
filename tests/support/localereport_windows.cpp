// Linked into every test program on Windows: says which locale the program
// runs under and refuses to run under another one than the one asked for.
// Wine gives a Windows program the locale of LANG; the C library names it in
// Windows' words ("Italian_Italy.1252"), and a run asked for under C gets
// the United States' English, Windows' own default, with its decimal point.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *windowsNameOf(const char *wanted)
{
    static const struct {
        const char *posix;
        const char *windows;
    } names[] = {
        {"it_IT.UTF-8", "Italian_Italy."},
        {"de_DE.UTF-8", "German_Germany."},
        {"en_US.UTF-8", "English_United States."},
        {"C", "English_United States."},
    };
    for (const auto &name : names) {
        if (std::strcmp(name.posix, wanted) == 0)
            return name.windows;
    }
    return wanted;
}

struct LocaleReport
{
    LocaleReport()
    {
        const char *wanted = std::getenv("TRAMAVIA_TEST_LOCALE");
        const char *set = std::setlocale(LC_ALL, "");
        const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::printf("test suite run under %s\n", numeric ? numeric : "(none)");
        std::fflush(stdout);
        if (!wanted)
            return;
        const char *expected = windowsNameOf(wanted);
        if (!set || !numeric || std::strncmp(numeric, expected, std::strlen(expected)) != 0) {
            std::fprintf(stderr, "the locale %s (%s) is not the one Wine gave: %s\n", wanted,
                         expected, numeric ? numeric : "(none)");
            std::exit(2);
        }
    }
};

const LocaleReport report;

} // namespace
