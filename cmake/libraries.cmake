# What the project stands on; packages.txt names the Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Qml Quick Svg)
find_package(CURL 7.87 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(libsystemd REQUIRED IMPORTED_TARGET libsystemd)

if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
