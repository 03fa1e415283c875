# What every target of the project is compiled with, linked into each one as
# it is made: Qt's string safety. A byte string never becomes a QString, nor
# a QString bytes, without saying how; a connection to a lambda names the
# object it lives with; a chain of string additions makes one string.
add_library(tramavia_settings INTERFACE)
target_compile_definitions(tramavia_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_USE_QSTRINGBUILDER)
link_libraries(tramavia_settings)
