#!/usr/bin/env bash
# Sets up, builds and starts the editor; an optional argument names a document to open.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh" build
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$here/build/src/tessilor" "$@"
