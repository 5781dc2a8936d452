# Cross-builds for 64-bit Arm Linux with clang, against Debian's arm64 multiarch libraries and the aarch64 runtimes of
# the cross packages. Programs built here run under user-mode emulation, which ctest calls for every test.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

find_program(SUNNYCOVE_QEMU qemu-aarch64 REQUIRED)
# The multiarch C library runs the programs; the cross packages only link them, and the two must not be mixed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${SUNNYCOVE_QEMU})

# Libraries and pkg-config files of the target only; programs (openssl, the packer's build) of the build machine.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
