#pragma once

#include <QString>

// The system's own words for a Windows error code (GetLastError()), in the
// language of the user's Windows, without the line break Windows ends them with.
QString windowsErrorText(unsigned long code);
