/*
 * Asks Windows for the message of an error code, falling back to a text such as "Windows error 5".
 */
#include "records/windowserror.h"

#include <windows.h>

QString windowsErrorText(unsigned long code)
{
    wchar_t *buffer = nullptr;
    // Messages may contain placeholders like %1; IGNORE_INSERTS leaves them unfilled, since no
    // arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed()
                          : QStringLiteral("Windows error %1").arg(code);
    // FormatMessageW allocated the buffer, so it is freed here, after the copy into text.
    LocalFree(buffer);
    return text;
}
