# The shapes of target this project is made of. A folder is a target: its files are not listed.

# Parsing Qt's headers is most of the time a small file takes to compile, so it is done once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quartello_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(quartello_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(quartello_precompiled PRIVATE Qt6::Qml Qt6::Gui)
target_precompile_headers(quartello_precompiled PRIVATE
    <QColor> <QDateTime> <QDebug> <QDir> <QHash> <QImage> <QMap> <QObject> <QPointer> <QQmlEngine>
    <QRegularExpression> <QStringList> <QUrl> <QVariant>
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <span> <vector>)

function(quartello_use_precompiled_headers target)
    target_precompile_headers(${target} REUSE_FROM quartello_precompiled)
    target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:quartello_precompiled,INCLUDE_DIRECTORIES>)
endfunction()

# Gives `target` every C++ file at and below the folders named, except a program's main.cpp.
function(quartello_folder_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    # A new header makes CMake configure again, but only a missing stamp makes it run moc.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    quartello_use_precompiled_headers(${target})
endfunction()

# quartello_program(<name> <main.cpp> <libraries>...)
function(quartello_program name main)
    add_executable(${name} ${main})
    if(QUARTELLO_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${ARGN})
    quartello_use_precompiled_headers(${name})
    # Each program may hyphenate, with the dictionaries that the build makes (Hyphenation.cmake).
    # The libraries do not wait for them, so that the fetch runs beside the compiling.
    add_dependencies(${name} quartello_hyphenation)
endfunction()

# Makes the views and the QML files at and below `folder` the module Quartello.<module>.
function(quartello_qml_module target folder module dependencies)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${folder}/*.qml)
    foreach(file ${qml_files})
        # The subfolders order the sources; the module is flat.
        cmake_path(GET file FILENAME name)
        set_property(SOURCE ${file} PROPERTY QT_RESOURCE_ALIAS ${name})
    endforeach()

    # The generated type registration includes each header by its bare name.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTY INCLUDE_DIRECTORIES ${header_folders})

    list(TRANSFORM dependencies PREPEND Quartello.)
    qt_add_qml_module(${target} URI Quartello.${module} VERSION 1.0 RESOURCE_PREFIX /
        DEPENDENCIES QtQuick ${dependencies} QML_FILES ${qml_files})
endfunction()

# quartello_layer(<folder> [QML <module> [IMPORTS <modules>...]] LINKS <libraries>...)
function(quartello_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" QML "IMPORTS;LINKS")
    set(target quartello_${folder})
    add_library(${target} STATIC)
    quartello_folder_sources(${target} ${folder})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
    if(layer_QML)
        quartello_qml_module(${target} ${folder} ${layer_QML} "${layer_IMPORTS}")
        target_link_libraries(${target} INTERFACE ${target}plugin)
    endif()
endfunction()
