# Compiles through ccache when it is installed (install-dependencies.sh
# installs it), so that a build of code already compiled once on this machine,
# in any folder, takes its objects from the cache. A machine without ccache
# builds the same, only without the cache.
#
# CI clones every run into a new folder, so the cache has to hit across
# folders: paths under the source folder reach ccache relative to the build
# folder (base_dir), and the working folder is left out of the hash (hash_dir).
# The precompiled headers need the sloppiness below: the header is made in the
# same build, moments before the files that use it.
option(TRAMAVIA_CCACHE "Compile through ccache when it is installed" ON)

if(TRAMAVIA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TRAMAVIA_CCACHE_PROGRAM ccache)
    if(TRAMAVIA_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            "${CMAKE_COMMAND}" -E env
            "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
            CCACHE_NOHASHDIR=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            "${TRAMAVIA_CCACHE_PROGRAM}")
        message(STATUS "Compiling through ${TRAMAVIA_CCACHE_PROGRAM}")
    else()
        message(STATUS "ccache not found: compiling without a compiler cache "
                       "(scripts/install-dependencies.sh installs it)")
    endif()
endif()

# Qt Test puts the test's source and build folders on its command line, for
# QFINDTESTDATA, which no test uses: those absolute paths would make every test
# compile anew in each clone and tie a precompiled header to one folder.
function(tramavia_tests_without_folder_paths)
    if(NOT TARGET Qt6::Test)
        return()
    endif()
    get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    if(NOT definitions)
        return()
    endif()
    list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()
