# Read by cpack for each generator: the Debian package holds the system
# installation, the archives the portable program folder.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL system)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
else()
    set(CPACK_COMPONENTS_ALL portable)
    set(CPACK_ARCHIVE_FILE_NAME "${CPACK_TRAMAVIA_ARCHIVE_NAME}")
endif()
