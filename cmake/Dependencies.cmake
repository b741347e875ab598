# Every outside library the engine is built on, in two interface targets: what the engine's
# headers expose (linked PUBLIC), and what only its sources and backends use (PRIVATE).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# The interface shapes text with HarfBuzz and renders glyphs with FreeType into its own atlas.
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET harfbuzz freetype2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

add_library(frosting_public_deps INTERFACE)
target_compile_definitions(frosting_public_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(frosting_public_deps INTERFACE nlohmann_json::nlohmann_json fmt::fmt glm::glm)

add_library(frosting_private_deps INTERFACE)
target_link_libraries(frosting_private_deps INTERFACE
  Threads::Threads OpenSSL::Crypto CURL::libcurl PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::BULLET
  PkgConfig::FFMPEG PkgConfig::TEXT PkgConfig::STB)
if(ANDROID)
  target_link_libraries(frosting_private_deps INTERFACE log)  # the platform log (logcat)
endif()
