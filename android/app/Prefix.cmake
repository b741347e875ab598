# Included before the game's project(): its dependencies, built for arm64-v8a into one prefix
# (FROSTING_DEPS), are found there by find_package and pkg-config.
list(APPEND CMAKE_FIND_ROOT_PATH ${FROSTING_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${FROSTING_DEPS}/lib/pkgconfig:${FROSTING_DEPS}/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
