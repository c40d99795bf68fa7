#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:?build directory}
shift

source "$here/scripts/packages.sh"

bash "$here/scripts/install_packages.sh" "${packages[@]}"
bash "$here/scripts/install_vnu.sh"

cmake -S "$here" -B "$here/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$here/$build_dir" --parallel "$(nproc)"
