# Compiler, linker and cache settings shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Clang 19 or later is required: g++ 12 miscompiles temporaries in co_await expressions. "
                      "Configure with a preset, or use ./run.sh.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The debug builds are the sanitizers' builds. Unoptimised, they run the tests at half the speed; -O1 keeps their stacks
# readable.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only" CACHE STRING "" FORCE)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror -Wno-missing-designated-field-initializers)
add_compile_definitions(QT_NO_FOREACH)
add_link_options(-fuse-ld=lld-19)

if(KELTRUM_SANITIZERS)
  add_compile_options(-fsanitize=${KELTRUM_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KELTRUM_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # What ccache needs in order to cache builds that use a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
