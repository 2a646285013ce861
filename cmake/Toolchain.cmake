# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(VELLORAN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Prices and timers are single precision by design; fused operations would change their results. Warnings are errors
# only in the presets, through CMAKE_COMPILE_WARNING_AS_ERROR: a distribution's newer compiler warns of more.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if((CMAKE_BUILD_TYPE STREQUAL Release OR VELLORAN_SANITIZE)
        AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # The optimiser of g++ 12 sees these in sound uses of std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-maybe-uninitialized)
endif()

# The hardening that Debian asks of a package: checked buffer functions, relocations resolved at start and then made
# read-only, and a program that loads at a random address. The sanitizers bring checks and a layout of their own.
if(CMAKE_BUILD_TYPE STREQUAL Release AND NOT VELLORAN_SANITIZE)
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    add_link_options(-Wl,-z,relro,-z,now)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <vector> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# Gives a target the project's include roots, and the sanitizers when they are asked for.
function(velloran_code target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    if(VELLORAN_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        # Relocating the sanitizers' tables would double the time that each short test takes.
        target_link_options(${target} PUBLIC -fsanitize=address,undefined -no-pie)
    endif()
endfunction()

# Adds the sources under the given folders to a target, with precompiled headers.
function(velloran_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS})
    velloran_code(${target})
endfunction()

# An object library, because components register themselves and an archive would drop those that no code names.
function(velloran_layer target)
    add_library(${target} OBJECT)
    velloran_sources(${target} ${ARGN})
endfunction()

# A program that holds the whole game and finds its assets beside itself.
function(velloran_program target)
    add_executable(${target} ${ARGN})
    velloran_code(${target})
    target_link_libraries(${target} PRIVATE game platform engine CLI11::CLI11)
    add_dependencies(${target} assets)
endfunction()
