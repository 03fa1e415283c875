# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# TRAMAVIA_WINDOWS_PREFIXES: the folders holding the Windows builds of Qt and
# libsodium; libraries and headers are looked up there and in MinGW's own root.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TRAMAVIA_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TRAMAVIA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRAMAVIA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TRAMAVIA_MINGW_TRIPLET}-windres)

# Passed on to try_compile projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRAMAVIA_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${TRAMAVIA_MINGW_TRIPLET} ${TRAMAVIA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
