# The compiler, the warnings and the sanitizers, the same for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Orvo Blackjack needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
    "g++ 12 frees temporaries twice in `co_await f(Event{aVector})` and `co_await f([capture] {})`, "
    "both everyday forms here. Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Line tables are kept in every build, for the stack traces in the log. DWARF 4 is what Debian's
# libbacktrace reads.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-designated-field-initializers
                    -gdwarf-4 -gline-tables-only)
add_link_options(-fuse-ld=lld -Wl,--as-needed)

set(ORVO_SANITIZERS "" CACHE STRING "The value of -fsanitize, or nothing")
if(ORVO_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${ORVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ORVO_SANITIZERS})
endif()
