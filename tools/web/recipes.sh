# How each library is configured for the browser. Sourced by build_libraries.sh, which sets
# PREFIX (the install folder), JOBS, and runs each function inside the library's unpacked tree.
# Every build is static (there is no dynamic loader in the page) and nothing is downloaded.

web_cmake() {
  emcmake cmake -S . -B web-build -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF \
    "$@"
  cmake --build web-build -j "$JOBS"
  cmake --install web-build
}

# Debian's own builds refresh config.sub and config.guess the same way: the ones in older
# tarballs reject the wasm32-unknown-emscripten host.
refresh_config_scripts() {
  local f
  find . -name config.sub -o -name config.guess | while read -r f; do
    cp "/usr/share/misc/$(basename "$f")" "$f"
  done
}

web_configure_only() {
  refresh_config_scripts
  emconfigure ./configure --prefix="$PREFIX" --host=wasm32-unknown-emscripten \
    --disable-shared --enable-static "$@"
}

web_configure() {
  web_configure_only "$@"
  emmake make -j "$JOBS"
  emmake make install
}

build_zlib() {
  # zlib's own configure knows no --host; emconfigure's CC is enough for it.
  emconfigure ./configure --prefix="$PREFIX" --static
  emmake make -j "$JOBS" libz.a
  emmake make install
}

build_freetype() {
  # Only zlib below it: HarfBuzz sits above FreeType here, and PNG glyphs or WOFF2 fonts
  # are not what the game ships.
  web_cmake -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  web_cmake -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF
  # CMake finds Emscripten's pthread stubs and writes -pthread into the static link line; on
  # emcc that flag turns on shared memory, which objects built without atomics refuse.
  sed -i 's/[[:space:]]*-pthread//' "$PREFIX/lib/pkgconfig/harfbuzz.pc"
  # HarfBuzz 6.0's package file names its headers by an install variable left empty in a CMake
  # build ("/harfbuzz"); point it at the installed headers.
  sed -i 's|INTERFACE_INCLUDE_DIRECTORIES "/harfbuzz"|INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include/harfbuzz"|' \
    "$PREFIX/lib/cmake/harfbuzz/harfbuzzConfig.cmake"
}

build_fribidi() {
  web_configure --disable-docs
}

build_box2d() {
  web_cmake -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
}

build_bullet() {
  # Single precision, as the desktop's libbullet-dev: the game's headers and these libraries
  # must agree on btScalar.
  web_cmake -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_OPENGL3_DEMOS=OFF -DUSE_GLUT=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF
}

build_sdl2() {
  web_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_libdatrie() {
  web_configure --disable-doxygen-doc
}

build_libthai() {
  # The word dictionary is architecture-free data, made by trietool on the build machine and
  # shipped by libthai-data; the browser build bundles that file instead of running trietool.
  web_configure --disable-dict --disable-doxygen-doc
  install -D -m 644 /usr/share/libthai/thbrk.tri "$PREFIX/share/libthai/thbrk.tri"
}

build_raqm() {
  # 0.7.0 builds with -Werror, and clang (unlike Debian's gcc) flags its Myanmar test that
  # compares with || where && was meant; the desktop runs the same code, so it stays as it is.
  web_configure_only --disable-gtk-doc --disable-Werror
  # Debian's patches touch only tests/Makefile.am, which would make the tests folder call for
  # automake; the library and its .pc are all the browser needs.
  emmake make -C src -j "$JOBS" install
  emmake make install-pkgconfigDATA
}
