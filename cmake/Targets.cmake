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

# Gives `target` every C++ file at and below `folder`.
function(quartello_folder_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    target_sources(${target} PRIVATE ${sources})
    quartello_use_precompiled_headers(${target})
endfunction()

# quartello_layer(<folder> [QML <uri>] LINKS <libraries>...)
#
# Makes the library quartello_<folder>. With QML, the folder's views and QML files form that module.
function(quartello_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" QML LINKS)
    set(target quartello_${folder})
    add_library(${target} STATIC)
    quartello_folder_sources(${target} ${folder})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
endfunction()
