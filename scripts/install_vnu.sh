#!/usr/bin/env bash
# Installs the HTML checker that the tests use as an outside oracle (npm vnu-jar on headless
# Java) into .cache/vnu, when it is not there yet.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
version=26.10.12
dest="$here/.cache/vnu"
jar="$dest/node_modules/vnu-jar/build/dist/vnu.jar"
tools=(default-jre-headless)
command -v npm >/dev/null || tools+=(npm)
bash "$here/scripts/install_packages.sh" "${tools[@]}"
if ! grep -qs "\"version\": \"$version\"" "$dest/node_modules/vnu-jar/package.json"; then
    mkdir -p "$dest"
    npm install --prefix "$dest" --no-audit --no-fund --silent "vnu-jar@$version"
fi
test -f "$jar"
