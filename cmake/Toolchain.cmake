# Compiler settings that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 and older miscompile coroutines. Use clang 19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

add_compile_definitions(QT_NO_KEYWORDS)
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers)
# The stable sort of libstdc++ 12 trips this warning under clang.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-Wl,--as-needed)

if(MARVOLT_STRICT)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The vptr check needs the type information of every object that it meets, and the web view's items keep theirs
    # inside Qt's libraries.
    add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    find_program(LLD_PROGRAM ld.lld-19)
    if(LLD_PROGRAM)
        add_link_options("--ld-path=${LLD_PROGRAM}")
    endif()
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Without these two allowances ccache refuses everything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE_PROGRAM}")
endif()
