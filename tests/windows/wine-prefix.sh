#!/usr/bin/env bash
# wine-prefix.sh PREFIX [null|x11] — makes the build's private Wine prefix once: booted without
# the Mono and Gecko installers, the Song-style CJK font standing in for "宋体" (SimSun), and
# the graphics driver: "null" (the default) needs no display and draws nothing, for the tests;
# "x11" shows the windows on $DISPLAY, for screenshots and the installer's check.
set -euo pipefail
prefix="$1"
driver="${2:-null}"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.hvac-ready" ] && exit 0
rm -rf "$prefix"

# The Chinese locale for Wine's own texts (system menu, message box buttons), made here from
# glibc's sources as the tests do for theirs; Wine falls back to English without it.
locales="$(dirname "$prefix")/locale"
if [ ! -d "$locales/zh_CN.UTF-8" ]; then
    mkdir -p "$locales"
    I18NPATH=/usr/share/i18n localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" 2>/dev/null ||
        echo "wine-prefix.sh: no zh_CN locale; Wine's own texts stay English" >&2
fi

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
[ "$driver" = null ] && unset DISPLAY
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"

timeout 300 wineboot -i >/dev/null 2>&1 || {
    echo "wine-prefix.sh: wineboot failed or timed out" >&2
    exit 1
}
reg="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg"' EXIT
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in 宋体 新宋体 SimSun NSimSun; do
        printf '"%s"="AR PL UMing CN"\r\n' "$face"
    done
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\r\n'
    [ "$driver" = null ] && printf '"Graphics"="null"\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
} | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
timeout 120 "$wine" regedit /S "$(WINEPREFIX="$prefix" winepath -w "$reg" 2>/dev/null)" ||
    timeout 120 "$wine" regedit /S "$reg"
timeout 120 wineserver -w
touch "$prefix/.hvac-ready"
