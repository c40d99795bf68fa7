# The Debian packages the build, the tests and the package test need.
packages=(cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-webengine-dev libqscintilla2-qt6-dev
    qt6-image-formats-plugins qt6-translations-l10n qt6-gtk-platformtheme
    fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev
    xdg-utils xvfb xauth xdotool imagemagick poppler-utils at-spi2-core
    librsvg2-bin desktop-file-utils appstream dpkg-dev file libgumbo-dev python3
    libhunspell-dev hunspell-de-de zlib1g-dev)
# What the fuzz targets need beyond that: clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-14-dev)
