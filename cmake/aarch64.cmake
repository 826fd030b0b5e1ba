# 64-bit Arm Linux, with Debian's cross compiler and the arm64 libraries installed beside the host's (multiarch).
# The programs run under qemu-user, which CTest puts before each test.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The host's pkg-config would add the x86-64 folders.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The root, not /usr/aarch64-linux-gnu: there the loader is the cross compiler's own, which then loads the multiarch
# libc of another build, and a program hangs when it starts its first thread.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
