#!/usr/bin/env bash
# check-install.sh BUILD EXPECTED — installs BUILD into a temporary DESTDIR under /usr and
# compares the installed files with the list in EXPECTED; checks the icons' sizes too.
set -euo pipefail
build="$1"
expected="$2"
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
(cd "$dest" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$dest.list"
if ! diff -u "$expected" "$dest.list"; then
    echo "installed files differ from $expected (- expected, + installed)"
    rm -f "$dest.list"
    exit 1
fi
rm -f "$dest.list"
for size in 16 32; do
    for png in "$dest"/usr/share/icons/hicolor/${size}x${size}/apps/*.png; do
        # PNG header: width and height are big-endian words at bytes 16 and 20.
        read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
            echo "$png is ${w}x${h}, not ${size}x${size}"
            exit 1
        fi
    done
done
for entry in "$dest"/usr/share/applications/*.desktop; do
    exe=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$dest/usr/bin/$exe" ] || { echo "$entry: Exec=$exe is not installed"; exit 1; }
    [ -f "$dest/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "$entry: no icon $icon"; exit 1; }
done
