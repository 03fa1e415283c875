# Precompiled Qt headers: a few, each made once by a small target of its own
# and reused by every target of its kind. The compiler takes a precompiled
# header only where it sees the code as its maker did: the libraries on
# QtCore apart from those on widgets, and the tests apart by the modules they
# link, which Qt Test's header reads.
#
# The code still includes what it uses: a build with -DTRAMAVIA_PCH=OFF shows a
# missing include the precompiled header hides.
#
#   tramavia_precompile_qt_headers()   call once, after every subdirectory is added
option(TRAMAVIA_PCH "Precompile the Qt headers the code includes most" ON)

set(TRAMAVIA_PCH_CORE
    <QString> <QStringList> <QList> <QByteArray> <QHash> <QSet> <QDir> <QFile> <QFileInfo>
    <QDate> <QRegularExpression> <QObject> <QVariant> <QCoreApplication> <QTemporaryDir>)
set(TRAMAVIA_PCH_WIDGETS ${TRAMAVIA_PCH_CORE}
    <QGuiApplication> <QPainter> <QKeyEvent> <QPixmap> <QIcon> <QFont> <QColor>
    <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout>
    <QHBoxLayout> <QGridLayout> <QComboBox> <QPlainTextEdit> <QListView> <QPrinter>)

# tramavia_pch_<kind>: a library of no code that links `libraries` and
# precompiles `headers` for the targets of its kind. Qt asks for
# position-independent code everywhere, so programs and libraries compile
# alike (-fPIC) and a library can make the tests' header too.
function(_tramavia_pch_maker kind libraries headers)
    set(name tramavia_pch_${kind})
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/pch/${name}.cpp" CONTENT "\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${name} PRIVATE ${libraries})
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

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

# The kind of precompiled header `target` takes, or "" for none: the
# libraries on QtCore or QtGui, those on Qt Widgets and printing, and the
# tests on QtCore or on both (Qt Test's header reads which the test links).
# Other programs are one file each, too few to pay for a header.
function(_tramavia_pch_kind target out)
    set(${out} "" PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    tramavia_linked_closure(${target} closure)
    if("Qt6::Widgets" IN_LIST closure AND "Qt6::PrintSupport" IN_LIST closure)
        set(modules widgets)
    elseif("Qt6::Gui" IN_LIST closure AND type STREQUAL "EXECUTABLE")
        return()
    elseif("Qt6::Core" IN_LIST closure)
        set(modules core)
    else()
        return()
    endif()
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY)$")
        set(${out} ${modules} PARENT_SCOPE)
    elseif(type STREQUAL "EXECUTABLE" AND "tramavia_qttest" IN_LIST closure)
        set(${out} test_${modules} PARENT_SCOPE)
    endif()
endfunction()

function(tramavia_precompile_qt_headers)
    # clang writes into its precompiled header the absolute path of the
    # header it was made from, in the build folder: taken from the compiler
    # cache into another clone, it reads the first clone's files, or fails
    # once that clone is gone. The clang build (the fuzz targets) compiles
    # without one and takes every object from the cache instead.
    if(NOT TRAMAVIA_PCH OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    _tramavia_pch_maker(core Qt6::Core "${TRAMAVIA_PCH_CORE}")
    _tramavia_pch_maker(widgets "Qt6::Widgets;Qt6::PrintSupport" "${TRAMAVIA_PCH_WIDGETS}")
    if(TARGET tramavia_qttest)
        _tramavia_pch_maker(test_core tramavia_qttest "${TRAMAVIA_PCH_CORE};<QtTest>")
        _tramavia_pch_maker(test_widgets "tramavia_qttest;Qt6::Widgets;Qt6::PrintSupport"
                            "${TRAMAVIA_PCH_WIDGETS};<QtTest>")
    endif()
    _tramavia_targets_below("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        if(target MATCHES "^tramavia_pch_")
            continue()
        endif()
        _tramavia_pch_kind(${target} kind)
        if(NOT kind OR NOT TARGET tramavia_pch_${kind})
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM tramavia_pch_${kind})
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # g++ quietly compiles without a precompiled header it cannot use;
            # here that is an error, so that a kind made wrong shows.
            target_compile_options(${target} PRIVATE -Werror=invalid-pch)
        endif()
    endforeach()
endfunction()
