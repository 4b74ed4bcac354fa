# Every library is a Debian package, listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 egl pangocairo pangoft2 fontconfig librsvg-2.0 yaml-cpp gmp)
set_property(TARGET PkgConfig::EngineLibraries APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast Detour)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto)
