# Cross-compiles for 32-bit ARM phones (ARMv7, hard-float) with Debian's cross compiler, against the armhf
# libraries that tools/armhf-sysroot unpacks into build/armhf-sysroot, and runs the programs under qemu-arm.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/armhf-sysroot)

# char is unsigned on ARM, as the flag says outright. 32-bit glibc needs 64-bit file offsets for stat to work
# on large files; time_t stays 32 bits, as on a phone. g++ notes on every std::pair of doubles that GCC 7
# changed how they are passed, which concerns no code here.
set(CMAKE_CXX_FLAGS_INIT "-funsigned-char -D_FILE_OFFSET_BITS=64 -Wno-psabi")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

# qemu-user loads the programs' libraries from the sysroot. Mesa's llvmpipe samples textures wrongly under
# the emulator, its softpipe does not.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${CMAKE_SYSROOT} -E GALLIUM_DRIVER=softpipe)
