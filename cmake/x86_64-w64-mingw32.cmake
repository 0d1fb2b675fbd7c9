# Cross-compiles the native module for Windows on x86-64 with Debian's g++-mingw-w64-x86-64:
#   cmake -S . -B build-win32-x64 -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#     -DNOLVA_FLEX_NODE_INCLUDE_DIR=node_modules/node-api-headers/include
# Windows has no Node-API symbols to find at load time: the module links against an import
# library made from node-api-headers' .def file by dlltool (binding/CMakeLists.txt). The win32
# thread model of the compiler is taken, so nothing links winpthread; the C++ tests, whose
# reference needs iconv and whose GoogleTest needs std::mutex, are not built for Windows. The rule
# generator runs on the build machine (rules/CMakeLists.txt); pass NOLVA_FLEX_HOST_RULEGEN to
# reuse one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

find_program(NOLVA_FLEX_MINGW_CXX NAMES x86_64-w64-mingw32-g++-win32 x86_64-w64-mingw32-g++
             REQUIRED)
set(CMAKE_CXX_COMPILER "${NOLVA_FLEX_MINGW_CXX}")
# GoogleTest's project, built for the tests, enables C as well.
find_program(CMAKE_C_COMPILER NAMES x86_64-w64-mingw32-gcc-win32 x86_64-w64-mingw32-gcc)
find_program(CMAKE_RC_COMPILER NAMES x86_64-w64-mingw32-windres)
find_program(NOLVA_FLEX_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
