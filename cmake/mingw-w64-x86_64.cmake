# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, which
# std::thread and Qt need). Used for the Windows Qt and for Tavlix itself:
# scripts/windows.sh passes it as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVLIX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVLIX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVLIX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVLIX_MINGW}-windres)

# Libraries and headers only from the MinGW sysroot and the Windows Qt (added to the
# search roots through CMAKE_PREFIX_PATH by whoever configures); programs (the host
# Qt's moc, rcc, uic) from the host. Packages also from the host, where Qt's host
# tools describe themselves.
set(CMAKE_FIND_ROOT_PATH /usr/${TAVLIX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The host's pkg-config would offer Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} "")
set(ENV{PKG_CONFIG_PATH} "")
