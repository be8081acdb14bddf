# The browser build's libraries, from the prefix scripts/web.sh builds from Debian's sources
# (MG_WEB_DEPS), under the names the native build's find_package/pkg-config calls give.
set(MG_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Prefix holding the web build's SDL2, freetype and pugixml")
if(NOT EXISTS "${MG_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no dependencies at ${MG_WEB_DEPS}: run scripts/web.sh")
endif()
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${MG_WEB_DEPS}/include/SDL2" "${MG_WEB_DEPS}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${MG_WEB_DEPS}/lib/libSDL2_mixer.a" "${MG_WEB_DEPS}/lib/libSDL2_ttf.a" "${MG_WEB_DEPS}/lib/libSDL2_image.a"
  "${MG_WEB_DEPS}/lib/libfreetype.a" "${MG_WEB_DEPS}/lib/libSDL2.a")
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE "${MG_WEB_DEPS}/include")
target_link_libraries(ZLIB::ZLIB INTERFACE "${MG_WEB_DEPS}/lib/libz.a")
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE "${MG_WEB_DEPS}/include")
target_link_libraries(pugixml::pugixml INTERFACE "${MG_WEB_DEPS}/lib/libpugixml.a")
# Header-only; scripts/web.sh copies Debian's headers into the prefix (the host's include
# directory itself must stay out of a cross build).
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${MG_WEB_DEPS}/include")
# The threaded build (scripts/web.sh --threads): every object with shared memory and atomics.
option(MG_WEB_THREADS "Decode pictures on a worker (needs cross-origin isolation headers)" OFF)
if(MG_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
endif()
