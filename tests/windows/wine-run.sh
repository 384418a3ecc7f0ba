#!/usr/bin/env bash
# wine-run.sh PREFIX EXE [ARGS...] — runs a Windows program of this build under Wine in the
# build's private prefix (made by wine-prefix.sh), quietly and without asking anything.
set -euo pipefail
prefix="$1"
shift
if [ ! -f "$prefix/.hvac-ready" ]; then
    echo "wine-run.sh: no Wine prefix at $prefix (tests/windows/wine-prefix.sh makes it)" >&2
    exit 3
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
# Chinese (PRC) as the user's language, as on the engineers' own machines, where it is there.
if [ -d "$prefix/../locale/zh_CN.UTF-8" ]; then
    exec env LOCPATH="$prefix/../locale" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 "$wine" "$@"
fi
exec "$wine" "$@"
