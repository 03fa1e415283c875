#pragma once

// What every fuzz target shares: the way a failed property stops the run, and
// the ways the raw input becomes the program's texts.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Prints what did not hold and aborts, so that libFuzzer saves the input.
[[noreturn]] void fail(const char *file, int line, const char *property, const QString &detail);

// Runs the target in the user's locale (the LANG / LC_ALL it was started with),
// as the program does, so that anything that follows LC_NUMERIC shows.
void useUserLocale();

QByteArray bytesOf(const uint8_t *data, size_t size);

// The text typed or pasted by a user: the bytes read as UTF-8 (a broken
// sequence becomes U+FFFD, which the code page lacks).
QString typedText(const QByteArray &bytes);

// The bytes read as UTF-16 code units, lone surrogates included.
QString utf16Text(const QByteArray &bytes);

// What a text turns into once it has been through the Windows-1252 code page.
QString throughCodePage(const QString &text);

// The text with its control characters written as \xNN, for messages.
QString printable(const QString &text);
QString printable(const QByteArray &bytes);

} // namespace fuzz

#define FUZZ_CHECK(property, detail)                                                     \
    do {                                                                                 \
        if (!(property))                                                                 \
            ::fuzz::fail(__FILE__, __LINE__, #property, (detail));                       \
    } while (false)

// Defines the target's entry points: libFuzzer's start runs it in the user's
// locale, and each input reaches the body that follows as `input`, its bytes.
//   FUZZ_TARGET(input) { ... }
#define FUZZ_TARGET(input)                                                               \
    static void fuzzOneInput(const QByteArray &input);                                   \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                 \
    {                                                                                    \
        ::fuzz::useUserLocale();                                                         \
        return 0;                                                                        \
    }                                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)              \
    {                                                                                    \
        fuzzOneInput(::fuzz::bytesOf(data, size));                                       \
        return 0;                                                                        \
    }                                                                                    \
    static void fuzzOneInput(const QByteArray &input)
