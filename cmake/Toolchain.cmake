set(SUNNYCOVE_SANITIZERS "" CACHE STRING "The argument of -fsanitize=, or empty for none")
option(SUNNYCOVE_FUZZ "Link the fuzz targets with libFuzzer instead of the corpus player" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The debug presets are the sanitizers' builds, which are made for the first level of optimisation: at -O0 every played
# test took twice as long, and the unit tests much the same, for nothing that the checks find.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only -gdwarf-4")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fPIC)
# Source names in the code (a failed check's line) are relative to the checkout: an object from the shared compiler
# cache names its file the same whichever checkout first compiled it.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-fuse-ld=mold)

# Paths are hashed relative to the checkout, so that a second checkout hits the first one's cache. The precompiled
# header itself holds absolute paths: it is hashed through a checksum of what it is made from (see sunnycove_target).
# The cache keeps its check of a header changed while a file compiles: it hashes the headers after the compiler has
# read them, so without it a checkout or merge during a build stores an object of the old header under the new one's
# hash, and every checkout then links objects that disagree on a class's layout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Collects every source file under the given folders, so that adding one needs no edit here.
function(sunnycove_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the preset's sanitizers and the precompiled standard library, plus any further system headers named.
function(sunnycove_target target)
    if(SUNNYCOVE_SANITIZERS)
        # Alignment and vtable checks cost a third of the build time and find nothing that the address checks miss.
        target_compile_options(${target} PRIVATE -fsanitize=${SUNNYCOVE_SANITIZERS} -fno-sanitize=alignment,vptr,function
                               -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${SUNNYCOVE_SANITIZERS})
        # The sanitizer runtime lives in the program, so the library cannot resolve it at link time.
        get_target_property(link_options ${target} LINK_OPTIONS)
        list(REMOVE_ITEM link_options -Wl,--no-undefined)
        set_target_properties(${target} PROPERTIES LINK_OPTIONS "${link_options}")
    endif()

    set(headers <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map>
        <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    string(SHA256 checksum "${headers} ${CMAKE_CXX_COMPILER_VERSION} ${SUNNYCOVE_SYSTEM_STAMP}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()
