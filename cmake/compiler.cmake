# How everything is compiled, and the two kinds of target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
# The shipped build keeps its assertions: no NDEBUG. Ours are checks that throw, so this leaves Box2D's and the
# libraries' own, which stop the game where a fault has slipped past the engine's checks instead of letting it spread
# through the world and into the files. They cost 2.4 % of the instructions of the heaviest ride (docs/testing.md).
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Warnings stop the build only where the code is checked (./check, and so CI), on the compiler that the project is
# checked with: a newer compiler warns of new things, and it must not keep a player from playing.
option(VORTELLINE_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(VORTELLINE_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
# Rides must be the same on every processor: without this, GCC fuses a * b + c into one instruction wherever the
# processor has one (64-bit Arm always does), rounding once where x86-64 rounds twice.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these falsely inside std::string and std::variant.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(VORTELLINE_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1")
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -funsigned-char
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VORTELLINE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -gline-tables-only)
endif()

find_program(MOLD mold)
if(MOLD)
  # A cross compiler looks for ld.mold only in its own folders, so it is given one that holds it.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/linker)
  file(CREATE_LINK ${MOLD} ${PROJECT_BINARY_DIR}/linker/ld.mold SYMBOLIC)
  add_link_options(-fuse-ld=mold -B${PROJECT_BINARY_DIR}/linker)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every source below the given folders but the entry points.
function(vortelline_sources result)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(vortelline_library name)
  vortelline_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  vortelline_precompile(${name})
endfunction()

function(vortelline_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# The library headers that nearly every source needs, parsed once per target.
function(vortelline_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <charconv> <cmath> <coroutine> <functional> <map>
    <memory> <mutex> <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp>
    <glm/geometric.hpp> ${ARGN})
endfunction()
