# Precompiled Qt headers for every C++ target of the project.
#
# Every file here includes a share of Qt's headers, and every test most of Qt
# Test and QtCore: parsing them again for each file is much of the build. The
# Qt headers the code includes most are precompiled once for each group of
# targets that the compiler sees alike (the same options, the same definitions
# and features passed on by what they link, the same position-independent
# code), by a small target made here that the group's targets reuse. Only the
# Qt modules a group links are in its header, so a QtCore library sees no
# widget. A group of fewer files than it takes to pay for its header, or a
# target linking something not visible from here, compiles without one.
#
# The code still includes what it uses: a build with -DTRAMAVIA_PCH=OFF shows a
# missing include the precompiled header hides.
#
#   tramavia_precompile_qt_headers()   call once, after every subdirectory is added
option(TRAMAVIA_PCH "Precompile the Qt headers the code includes most" ON)

# The Qt headers included most, by module, in the order they build on each other.
set(TRAMAVIA_PCH_MODULES Core Gui Widgets PrintSupport Test)
set(TRAMAVIA_PCH_HEADERS_Core
    <QString> <QStringList> <QList> <QByteArray> <QHash> <QSet> <QDir> <QFile> <QFileInfo>
    <QDate> <QRegularExpression> <QObject> <QVariant> <QCoreApplication> <QTemporaryDir>)
set(TRAMAVIA_PCH_HEADERS_Gui
    <QGuiApplication> <QPainter> <QKeyEvent> <QPixmap> <QIcon> <QFont> <QColor>)
set(TRAMAVIA_PCH_HEADERS_Widgets
    <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout>
    <QHBoxLayout> <QGridLayout> <QComboBox> <QPlainTextEdit> <QListView>)
set(TRAMAVIA_PCH_HEADERS_PrintSupport <QPrinter>)
# Half the tests include the whole module, and with it the whole of QtCore.
set(TRAMAVIA_PCH_HEADERS_Test <QtTest>)

# Making a header takes as long as compiling two or three files, and its
# hundreds of megabytes are loaded by every file that uses it: one shared by
# fewer C++ files than this costs more than it saves.
set(TRAMAVIA_PCH_MIN_FILES 6)

# Every target of the build system in `dir` and the folders below it.
function(_tramavia_targets_below dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _tramavia_targets_below("${subdir}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The C++ files of a target, leaving out what it generates.
function(_tramavia_cxx_file_count target out)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc|C)$")
    list(LENGTH sources count)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

# What decides how the compiler sees `target`'s code, as a list of
# "PROPERTY=value" lines: its own options and language settings, its folder's
# definitions, and the usage requirements of everything it links, followed
# through what those pass on. The target's own definitions are left out: they
# are the project's macros (a test's path to a helper program), which Qt's
# headers do not read; g++ says so if one ever does (see the end). Sets in the
# caller's scope:
#   <prefix>_KEY       those lines, sorted
#   <prefix>_IMPORTED  the imported targets among what it links (Qt's, pkg-config's)
#   <prefix>_PASSED    "COMPILE_DEFINITIONS=...", "COMPILE_OPTIONS=..." and
#                      "COMPILE_FEATURES=..." lines the project's own libraries pass on
#   <prefix>_MODULES   the Qt modules it links
#   <prefix>_OPAQUE    TRUE when something it links cannot be seen from here
function(_tramavia_compile_signature target prefix)
    set(key "")
    foreach(property COMPILE_OPTIONS COMPILE_FLAGS COMPILE_FEATURES
                     CXX_STANDARD CXX_STANDARD_REQUIRED CXX_EXTENSIONS)
        get_target_property(value ${target} ${property})
        if(NOT value STREQUAL "value-NOTFOUND")
            list(JOIN value "|" value)   # options in their order, as one line
            list(APPEND key "${property}=${value}")
        endif()
    endforeach()
    get_target_property(folder ${target} SOURCE_DIR)
    get_property(folder_definitions DIRECTORY "${folder}" PROPERTY COMPILE_DEFINITIONS)
    if(folder_definitions)
        list(JOIN folder_definitions "|" folder_definitions)
        list(APPEND key "FOLDER_DEFINITIONS=${folder_definitions}")
    endif()

    set(imported "")
    set(passed "")
    set(modules "")
    set(opaque FALSE)
    set(interface_pic FALSE)
    set(seen "")
    get_target_property(queue ${target} LINK_LIBRARIES)
    if(NOT queue)
        set(queue "")
    endif()
    while(queue)
        list(POP_FRONT queue item)
        # What is only linked passes no usage requirement on.
        # "::@(folder)" marks where a name linked from another folder is looked up.
        if(item MATCHES "^\\$<LINK_ONLY:" OR item MATCHES "^::@" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${item}")
        # Qt links some helpers only where they exist.
        if(item MATCHES "^\\$<TARGET_NAME_IF_EXISTS:([^<>$]+)>$")
            if(TARGET "${CMAKE_MATCH_1}")
                list(APPEND queue "${CMAKE_MATCH_1}")
            endif()
            continue()
        endif()
        if(NOT TARGET "${item}")
            # A plain library name brings no compile flags; a target that is
            # not visible from here, or an expression, might.
            if(item MATCHES "::|\\$<")
                set(opaque TRUE)
            endif()
            continue()
        endif()
        get_target_property(aliased "${item}" ALIASED_TARGET)
        if(aliased)
            list(APPEND queue "${aliased}")
            continue()
        endif()
        get_target_property(is_imported "${item}" IMPORTED)
        get_target_property(value "${item}" INTERFACE_POSITION_INDEPENDENT_CODE)
        if(value)
            set(interface_pic TRUE)
        endif()
        foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES)
            get_target_property(value "${item}" ${property})
            if(value STREQUAL "value-NOTFOUND" OR value STREQUAL "")
                continue()
            endif()
            string(REPLACE "INTERFACE_" "" own_property "${property}")
            foreach(element IN LISTS value)
                list(APPEND key "${property}=${element}")
                if(NOT is_imported)
                    list(APPEND passed "${own_property}=${element}")
                endif()
            endforeach()
        endforeach()
        if(is_imported)
            list(APPEND imported "${item}")
            if(item MATCHES "^Qt6?::(.+)$" AND CMAKE_MATCH_1 IN_LIST TRAMAVIA_PCH_MODULES)
                list(APPEND modules "${CMAKE_MATCH_1}")
            endif()
        endif()
        get_target_property(next "${item}" INTERFACE_LINK_LIBRARIES)
        if(next)
            list(APPEND queue ${next})
        endif()
    endwhile()

    # Position-independent code is the one thing the kind of target changes:
    # -fPIC for a library, -fPIE for a program, nothing when not asked for.
    get_target_property(type ${target} TYPE)
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    if(pic STREQUAL "pic-NOTFOUND")
        set(pic ${interface_pic})
    endif()
    if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
        set(code "PIC")
    elseif(NOT pic)
        set(code "plain")
    elseif(type STREQUAL "EXECUTABLE")
        set(code "PIE")
    else()
        set(code "PIC")
    endif()
    list(APPEND key "CODE=${code}")

    list(REMOVE_DUPLICATES key)
    list(SORT key)
    list(REMOVE_DUPLICATES modules)
    set(sorted_modules ${modules})
    list(SORT sorted_modules)
    list(JOIN sorted_modules "|" sorted_modules)
    list(APPEND key "QT_MODULES=${sorted_modules}")
    set(${prefix}_KEY "${key}" PARENT_SCOPE)
    set(${prefix}_IMPORTED "${imported}" PARENT_SCOPE)
    set(${prefix}_PASSED "${passed}" PARENT_SCOPE)
    set(${prefix}_MODULES "${modules}" PARENT_SCOPE)
    set(${prefix}_OPAQUE ${opaque} PARENT_SCOPE)
    set(${prefix}_CODE ${code} PARENT_SCOPE)
endfunction()

# The target that precompiles the headers for one group, made like the group's
# first target `model` so that the compiler accepts its header for all of them.
function(_tramavia_add_pch_maker name model)
    _tramavia_compile_signature(${model} model)
    set(source "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
    if(model_CODE STREQUAL "PIE")
        file(CONFIGURE OUTPUT "${source}" CONTENT "int main() { return 0; }\n")
        add_executable(${name} EXCLUDE_FROM_ALL "${source}")
    else()
        file(CONFIGURE OUTPUT "${source}" CONTENT "// Precompiles the Qt headers of a group of targets.\n")
        add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    endif()
    if(model_CODE STREQUAL "plain")
        set_property(TARGET ${name} PROPERTY POSITION_INDEPENDENT_CODE OFF)
    else()
        set_property(TARGET ${name} PROPERTY POSITION_INDEPENDENT_CODE ON)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    foreach(property COMPILE_OPTIONS COMPILE_FLAGS COMPILE_FEATURES
                     CXX_STANDARD CXX_STANDARD_REQUIRED CXX_EXTENSIONS)
        get_target_property(value ${model} ${property})
        if(NOT value STREQUAL "value-NOTFOUND")
            set_property(TARGET ${name} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    get_target_property(folder ${model} SOURCE_DIR)
    get_property(folder_definitions DIRECTORY "${folder}" PROPERTY COMPILE_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${folder_definitions})
    foreach(line IN LISTS model_PASSED)
        string(REGEX MATCH "^([A-Z_]+)=(.*)$" unused "${line}")
        set_property(TARGET ${name} APPEND PROPERTY ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
    target_link_libraries(${name} PRIVATE ${model_IMPORTED})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without the header's time in it, the compiler cache can hand the
        # precompiled header of another clone to this one.
        target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    set(headers "")
    foreach(module IN LISTS TRAMAVIA_PCH_MODULES)
        if(module IN_LIST model_MODULES)
            list(APPEND headers ${TRAMAVIA_PCH_HEADERS_${module}})
        endif()
    endforeach()
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# AUTOMOC compiles one file per target with the code it generates from the
# target's headers; a target that lists no header (a test, whose own class is
# in its .cpp) gets an empty one, which would only spend the time of loading
# the precompiled header.
function(_tramavia_skip_empty_moc_file target)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(h|hh|hpp|hxx)$")
    if(NOT automoc OR sources)
        return()
    endif()
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(autogen_dir "${binary_dir}/${target}_autogen")
    endif()
    set_source_files_properties("${autogen_dir}/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(tramavia_precompile_qt_headers)
    if(NOT TRAMAVIA_PCH)
        return()
    endif()
    _tramavia_targets_below("${PROJECT_SOURCE_DIR}" targets)

    # The targets that can share a header, in groups of equal signatures.
    set(keys "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        if(own OR reused OR disabled)
            continue()
        endif()
        _tramavia_cxx_file_count(${target} files)
        if(files EQUAL 0)
            continue()
        endif()
        _tramavia_compile_signature(${target} target)
        if(target_OPAQUE OR NOT target_MODULES)
            continue()
        endif()
        string(SHA1 key "${target_KEY}")
        if(NOT key IN_LIST keys)
            list(APPEND keys ${key})
            set(group_${key} "")
            set(files_${key} 0)
        endif()
        list(APPEND group_${key} ${target})
        math(EXPR files_${key} "${files_${key}} + ${files}")
    endforeach()

    set(index 0)
    foreach(key IN LISTS keys)
        if(files_${key} LESS TRAMAVIA_PCH_MIN_FILES)
            continue()
        endif()
        math(EXPR index "${index} + 1")
        set(maker tramavia_pch_${index})
        list(GET group_${key} 0 model)
        _tramavia_add_pch_maker(${maker} ${model})
        foreach(target IN LISTS group_${key})
            target_precompile_headers(${target} REUSE_FROM ${maker})
            _tramavia_skip_empty_moc_file(${target})
        endforeach()
        list(JOIN group_${key} " " members)
        message(VERBOSE "Precompiled Qt headers ${maker}: ${members}")
    endforeach()

    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ quietly compiles without a precompiled header it cannot use (a
        # definition the header reads differs); here that is an error, so that
        # a group made wrong shows instead of only making the build slow.
        foreach(target IN LISTS targets)
            get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
            if(reused MATCHES "^tramavia_pch_")
                target_compile_options(${target} PRIVATE -Werror=invalid-pch)
            endif()
        endforeach()
    endif()
endfunction()
