find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
if(CMAKE_CROSSCOMPILING)
    # The JDK's headers are the same on every Linux; its virtual machine, which only the JVM test needs, is not.
    find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
else()
    find_package(JNI REQUIRED COMPONENTS JVM)
endif()

pkg_check_modules(Core REQUIRED IMPORTED_TARGET libcurl libcrypto jsoncpp RapidJSON minizip zlib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET egl glesv2 libpng libjpeg freetype2 harfbuzz fribidi expat
                  SDL2_mixer)

# Changes when a package update may have changed a precompiled system header.
file(GLOB system_headers /usr/include/c++/*/vector /usr/include/stdlib.h /usr/include/gtest/gtest.h)
foreach(header IN LISTS system_headers)
    file(TIMESTAMP ${header} stamp UTC)
    string(APPEND SUNNYCOVE_SYSTEM_STAMP ${stamp})
endforeach()
