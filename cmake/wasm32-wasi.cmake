# Cross-compiles the game for the browser with Debian's clang-16 for wasm32-wasi
# (clang-16, lld-16, libc++-16-dev-wasm32, libc++abi-16-dev-wasm32,
# libclang-rt-16-dev-wasm32, wasi-libc). scripts/web uses it.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(SUMSTARS_WASM_TRIPLE wasm32-wasi)
find_program(CMAKE_C_COMPILER NAMES clang-16 REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-16 REQUIRED)
find_program(CMAKE_AR NAMES llvm-ar-16 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-16 llvm-ranlib REQUIRED)
set(CMAKE_C_COMPILER_TARGET ${SUMSTARS_WASM_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${SUMSTARS_WASM_TRIPLE})

# Debian puts wasi-libc under /usr/{include,lib}/wasm32-wasi and libc++ beside
# LLVM's own folders.
set(CMAKE_SYSROOT /usr)
set(CMAKE_CXX_FLAGS_INIT "-isystem /usr/lib/llvm-16/include/wasm32-wasi/c++/v1")
# No exception runtime or RTTI exists for this target; the linker never runs
# wasm-opt, because clang only calls it when asked to optimise at link time.
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT} -fno-exceptions -fno-rtti")
# What the standard library lacks for this target (floating-point from_chars).
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT} -include ${CMAKE_CURRENT_LIST_DIR}/../src/platform/web/FloatChars.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L/usr/lib/llvm-16/lib/wasm32-wasi -mexec-model=reactor")
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
