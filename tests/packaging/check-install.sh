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
# The file types the packages bring, as the desktop's MIME database reads them.
mime="$dest/usr/share/mime"
# (It notes on standard error that this folder is not one the desktop searches.)
update-mime-database "$mime" 2>"$dest.mime" || { cat "$dest.mime"; echo "update-mime-database refused the file types"; exit 1; }
rm -f "$dest.mime"
for entry in "$dest"/usr/share/applications/*.desktop; do
    exe=$(sed -n 's/^Exec=//p' "$entry")
    exe=${exe%% *} # without its field codes (%f)
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$dest/usr/bin/$exe" ] || { echo "$entry: Exec=$exe is not installed"; exit 1; }
    [ -f "$dest/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "$entry: no icon $icon"; exit 1; }
    grep -q '^Exec=[^ ]* %f$' "$entry" || { echo "$entry: Exec takes no file"; exit 1; }
    types=$(sed -n 's/^MimeType=//p' "$entry")
    [ -n "$types" ] || { echo "$entry: no MimeType"; exit 1; }
    for type in ${types//;/ }; do
        extension=${type#application/x-}
        grep -qx "$type" "$mime/types" || { echo "$entry: $type is not in the MIME database"; exit 1; }
        grep -q ":$type:\*\.$extension\$" "$mime/globs2" || { echo "$type: no glob *.$extension"; exit 1; }
        grep -qx "$type:application-x-$extension" "$mime/icons" || { echo "$type: no icon named"; exit 1; }
        [ -f "$dest/usr/share/icons/hicolor/scalable/mimetypes/application-x-$extension.svg" ] ||
            { echo "$type: its icon is not installed"; exit 1; }
        grep -q "^$type application/json\$" "$mime/subclasses" || { echo "$type: not a kind of JSON"; exit 1; }
    done
done
