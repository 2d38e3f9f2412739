# How a folder becomes a target.

add_library(marvolt_precompiled OBJECT "${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp")
target_link_libraries(marvolt_precompiled PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(marvolt_precompiled PRIVATE
    <algorithm> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <random> <variant> <vector>
    <QColor> <QDateTime> <QDebug> <QDir> <QImage> <QObject> <QPointer> <QUrl> <QVariant>)

function(marvolt_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM marvolt_precompiled)

    # By itself AUTOMOC does not notice a header that joins the target.
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(NOT "${sources}" STREQUAL "${${target}_KNOWN_SOURCES}")
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# Files under art/, sounds/ and data/ are compiled in as ":/art/NAME/...", and so on.
function(marvolt_resources target name)
    foreach(kind art sounds data)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${kind}/*)
        if(files)
            qt_add_resources(${target} ${name}_${kind} PREFIX /${kind}/${name} BASE ${kind} FILES ${files})
        endif()
    endforeach()
endfunction()

# Every file under qml/ becomes a type of the module, whatever subfolder it lies in.
function(marvolt_qml_module target uri)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" qml/*.qml)
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME alias)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES headers)
    target_include_directories(${target} PRIVATE ${headers})

    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT NO_IMPORT_SCAN QML_FILES ${views})
    set_property(GLOBAL APPEND PROPERTY MARVOLT_QML_PLUGINS ${target}plugin)
endfunction()

# marvolt_library(NAME [URI Marvolt.Name] USES targets...) makes the current folder the library marvolt_NAME.
function(marvolt_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" URI USES)
    set(target marvolt_${name})
    add_library(${target} STATIC)
    marvolt_sources(${target})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_USES})
    marvolt_resources(${target} ${name})
    if(arg_URI)
        marvolt_qml_module(${target} ${arg_URI})
    endif()
endfunction()

# marvolt_program(NAME [WINDOW] USES targets...) makes a program of the current folder's main.cpp.
function(marvolt_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg WINDOW "" USES)
    add_executable(${name} main.cpp)
    target_precompile_headers(${name} REUSE_FROM marvolt_precompiled)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    if(arg_WINDOW)
        get_property(plugins GLOBAL PROPERTY MARVOLT_QML_PLUGINS)
        target_link_libraries(${name} PRIVATE ${plugins})
    endif()
endfunction()
