find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(Core REQUIRED IMPORTED_TARGET libcurl libcrypto jsoncpp minizip zlib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET egl glesv2 libpng libjpeg freetype2 expat SDL2_mixer)

# Changes when a package update may have changed a precompiled system header.
file(GLOB system_headers /usr/include/c++/*/vector /usr/include/stdlib.h /usr/include/gtest/gtest.h)
foreach(header IN LISTS system_headers)
    file(TIMESTAMP ${header} stamp UTC)
    string(APPEND SUNNYCOVE_SYSTEM_STAMP ${stamp})
endforeach()
