#include "shell/systemfonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

namespace shell {

namespace {

struct ConfigRelease
{
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
using ConfigHandle = std::unique_ptr<FcConfig, ConfigRelease>;

bool hasCacheDirectory(FcConfig *config)
{
    FcStrList *directories = FcConfigGetCacheDirs(config);
    if (!directories)
        return false;
    const bool found = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return found;
}

} // namespace

bool loadSystemFontConfiguration()
{
    // FC_DEBUG is read by fontconfig's own start only.
    const char *debug = std::getenv("FC_DEBUG");
    if (debug && *debug)
        return false;
    const ConfigHandle config(FcConfigCreate());
    // A null name reads fonts.conf where FONTCONFIG_FILE and FONTCONFIG_PATH
    // say, and the files it includes, exactly as fontconfig's start.
    if (!config || !FcConfigParseAndLoad(config.get(), nullptr, FcTrue))
        return false;
    // Without a cache directory fontconfig's start adds its default ones and
    // warns: that case is left to it.
    if (!hasCacheDirectory(config.get()) || !FcConfigBuildFonts(config.get()))
        return false;
    // The current configuration holds a reference of its own.
    return FcConfigSetCurrent(config.get());
}

} // namespace shell
