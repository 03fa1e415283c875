// On Windows Qt asks the system for its fonts (DirectWrite and GDI), which
// keeps them loaded for every program: there is no configuration to read
// ahead of the first screen.
#include "shell/systemfonts.h"

namespace shell {

bool loadSystemFontConfiguration()
{
    return false;
}

} // namespace shell
