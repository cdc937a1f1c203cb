# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads flavour).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVIMO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVIMO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVIMO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVIMO_MINGW}-windres)

# Libraries and headers come from the MinGW tree and the prefixes named by the caller only;
# programs (Qt's host tools among them) from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAVIMO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
