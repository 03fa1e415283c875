# Compiles through ccache when it is installed (install-dependencies.sh
# installs it), so that a build of code already compiled once on this machine,
# in any folder, takes its objects from the cache. A machine without ccache
# builds the same, only without the cache.
#
# CI clones every run into a new folder, so the cache has to hit across
# folders: the launcher (ccache-launcher.sh.in) says how.
option(TRAMAVIA_CCACHE "Compile through ccache when it is installed" ON)

if(TRAMAVIA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TRAMAVIA_CCACHE_PROGRAM ccache)
    if(TRAMAVIA_CCACHE_PROGRAM)
        set(launcher "${CMAKE_BINARY_DIR}/ccache-launcher.sh")
        configure_file("${CMAKE_CURRENT_LIST_DIR}/ccache-launcher.sh.in" "${launcher}" @ONLY)
        file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${launcher}")
        message(STATUS "Compiling through ${TRAMAVIA_CCACHE_PROGRAM}")
    else()
        message(STATUS "ccache not found: compiling without a compiler cache "
                       "(scripts/install-dependencies.sh installs it)")
    endif()
endif()
