# The WebAssembly System Interface as a CMake platform (cmake/wasm32-wasi.cmake): programs are
# .wasm modules, libraries are static archives.
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
set(CMAKE_STATIC_LIBRARY_PREFIX "lib")
set(CMAKE_STATIC_LIBRARY_SUFFIX ".a")
