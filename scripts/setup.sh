#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:?build directory}
shift

packages=(cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-webengine-dev libqscintilla2-qt6-dev
    qt6-image-formats-plugins qt6-translations-l10n qt6-gtk-platformtheme
    fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev
    xdg-utils xvfb xauth xdotool imagemagick poppler-utils at-spi2-core
    librsvg2-bin desktop-file-utils appstream dpkg-dev file)

bash "$here/scripts/install_packages.sh" "${packages[@]}"

cmake -S "$here" -B "$here/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$here/$build_dir" --parallel "$(nproc)"
