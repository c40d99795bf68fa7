#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite offscreen.
# BUILD_DIR and extra cmake arguments may be given, for example for a sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-build}
bash "$here/scripts/setup.sh" "$build_dir" "$@"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir "$here/$build_dir" --output-on-failure --timeout 600 -j "$(nproc)"
