# Cross-compiles the native module for Linux on 64-bit Arm (glibc) with Debian's
# g++-aarch64-linux-gnu:
#   cmake -S . -B build-linux-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# The package brings the compiler, its C++ runtime and the arm64 glibc under
# /usr/aarch64-linux-gnu, which is the sysroot searched here and the QEMU_LD_PREFIX under which
# qemu-aarch64 runs what it builds. The rule generator runs on the build machine
# (rules/CMakeLists.txt); pass NOLVA_FLEX_HOST_RULEGEN to reuse one already built.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

find_program(NOLVA_FLEX_ARM64_CXX NAMES aarch64-linux-gnu-g++ REQUIRED)
set(CMAKE_CXX_COMPILER "${NOLVA_FLEX_ARM64_CXX}")
# GoogleTest's project, built for the tests, enables C as well.
find_program(CMAKE_C_COMPILER NAMES aarch64-linux-gnu-gcc)

# The tests run under qemu-aarch64 (Debian's qemu-user-static), when it is there.
find_program(NOLVA_FLEX_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(NOLVA_FLEX_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${NOLVA_FLEX_QEMU_AARCH64};-L;/usr/aarch64-linux-gnu")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
