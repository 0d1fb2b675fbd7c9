# Cross-compiles the engine to WebAssembly (wasm32-wasi) with clang and lld:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
# Debian's packages clang-14, lld-14, wasi-libc, libclang-rt-14-dev-wasm32 and
# libc++-14-dev-wasm32 provide the compiler, the linker, the C and C++ libraries and the
# compiler's runtime for this target; their headers and libraries are where clang looks for them,
# so no sysroot is named. The rule generator runs on the build machine (rules/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")  # Platform/WASI.cmake

find_program(NOLVA_FLEX_WASM_CXX NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_CXX_COMPILER "${NOLVA_FLEX_WASM_CXX}")
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Bulk memory makes memcpy and memset single instructions (every current engine has them), and
# optimising across the libraries at link time saves about a fifth of each call.
set(CMAKE_CXX_FLAGS_INIT "-mbulk-memory")
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# The compiler check links no program: a WASI program's entry point is not what is built here.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
