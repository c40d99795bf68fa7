#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary folder and
# starts the unpacked program under Xvfb with a document. Through its menus the program
# opens the read-me and the primer, which must be the unpacked shipped files; then it is
# closed through its menu and must have kept its settings in the user's folder.
# Usage: scripts/package_test.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "${1:?build directory}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FEHLER: $*" >&2
    [ -f "$work/program.log" ] && cat "$work/program.log" >&2
    exit 1
}

(cd "$build_dir" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/tessilor_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6webenginewidgets6 libqscintilla2-qt6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends ohne $library: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
for file in usr/bin/tessilor usr/lib/tessilor/libtessilor_web_preview.so \
    usr/share/Tessilor/Liesmich.txt usr/share/Tessilor/Anleitung.htm \
    usr/share/applications/de.tessilor.Tessilor.desktop \
    usr/share/metainfo/de.tessilor.Tessilor.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/tessilor.svg \
    usr/share/icons/hicolor/48x48/apps/tessilor.png; do
    [ -s "$root/$file" ] || fail "nicht im Paket: $file"
done
program=$root/usr/bin/tessilor
[ "$("$program" --version)" = "Tessilor $(dpkg-deb -f "$deb" Version)" ] || fail "--version"

# A user of their own, and stand-ins for the desktop's opener and the browser that
# record what they are asked to open.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/Tessilor" "$work/bin" "$work/docs"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for stand_in in xdg-open browser; do
    printf '#!/bin/sh\necho "%s $1" >> "%s"\n' "$stand_in" "$work/opened" > "$work/bin/$stand_in"
    chmod +x "$work/bin/$stand_in"
done
printf 'Liberation Mono\r\n 10 \r\nFalse\r\nFalse\r\n%s\r\n' "$work/bin/browser" \
    > "$XDG_CONFIG_HOME/Tessilor/Tessilor.ini"
printf '<p>Hallo</p>\r\n' > "$work/docs/seite.htm"
unset TESSILOR_HOME QT_QPA_PLATFORM
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1

wait_for() { # seconds, then a command that must succeed
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" 2> /dev/null && return 0
        sleep 0.1
    done
    return 1
}

drive_program() {
    PATH="$work/bin:$PATH" "$program" "$work/docs/seite.htm" > "$work/program.log" 2>&1 &
    local pid=$!
    # After opening a document from the command line the caption is "Tessilor".
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessilor$' | head -n 1)
    [ -n "$window" ] || fail "kein Fenster mit dem geöffneten Dokument"
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+h l
    wait_for 20 grep -q '^xdg-open ' "$work/opened" || fail "Liesmich.txt nicht geöffnet"
    xdotool key --delay 100 alt+h g
    wait_for 20 grep -q '^browser ' "$work/opened" || fail "Anleitung.htm nicht geöffnet"
    xdotool key --delay 100 alt+d b
    wait_for 30 bash -c "! kill -0 $pid" || fail "Beenden schließt das Programm nicht"
    wait "$pid" || fail "Exit-Code $?"
}
export work program
xvfb-run -a -s '-screen 0 1280x1024x24' \
    bash -c "$(declare -f fail wait_for drive_program); drive_program"

expected="xdg-open $root/usr/share/Tessilor/Liesmich.txt
browser $root/usr/share/Tessilor/Anleitung.htm"
[ "$(cat "$work/opened")" = "$expected" ] || fail "geöffnet: $(cat "$work/opened")"
[ -s "$XDG_CONFIG_HOME/Tessilor/dir.ini" ] || fail "dir.ini nicht im Einstellungsordner"
[ ! -e "$root/usr/bin/dir.ini" ] || fail "Einstellungen im Programmordner"
echo "Paket $(basename "$deb") in Ordnung"
