#pragma once

namespace shell {

// Makes the system's font configuration fontconfig's current one before the
// first text is drawn. It reads the configuration files and the font caches
// as fontconfig's own start does, but leaves out what that start adds only
// for fontconfig's listing tools (fc-conflist): a scan of every optional
// configuration file the system ships, enabled or not, for its description.
// On Debian that scan is about a third of fontconfig's start, and the login
// screen waits for all of it before its first line of text.
//
// Call it before QApplication exists, so that nothing has started fontconfig
// yet. Returns false, and leaves the start to fontconfig itself, when
// fontconfig's debugging output is asked for or the configuration cannot be
// read in full: fontconfig then reads it again and warns or falls back as it
// always does.
bool loadSystemFontConfiguration();

} // namespace shell
