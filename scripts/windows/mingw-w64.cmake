# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX threads, which
# std::thread and Qt need). ORTALIS_WIN_PREFIXES (a cache variable, handed on to
# the compiler checks) lists the folders that hold the Windows builds of Qt and libjpeg.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)
set(ORTALIS_WIN_PREFIXES "" CACHE STRING "Folders holding the Windows builds of the libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORTALIS_WIN_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ORTALIS_WIN_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
