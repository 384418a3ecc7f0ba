#!/usr/bin/env bash
# Redraws the README's screenshots: runs each program under Xvfb, uses it as a person would with
# xdotool, and saves the window. Needs xvfb, xdotool and imagemagick.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs/images"
mkdir -p "$out"
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

# at X Y: a click at pixel X, Y of the window
start() {
    "$root/build/bin/$1" 2>/dev/null &
    app=$!
    for _ in $(seq 50); do
        win=$(xdotool search --name "^$2\$" 2>/dev/null | head -1) && [ -n "$win" ] && break
        sleep 0.1
    done
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$win")"
}
at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
typed() { xdotool key ctrl+a; xdotool type --delay 50 "$1"; sleep 0.2; }
shoot() { import -window root "$out/.$1"; convert "$out/.$1" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out/$1"; rm -f "$out/.$1"; }
shoot_wide() { import -window root "$out/.$1"; convert "$out/.$1" -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage "$out/$1"; rm -f "$out/.$1"; }

# Tolvane: tick "直接选择设备", choose ZK-50, press "加入".
start Tolvane Quillmark
at 25 14
at 327 112
at 63 281
sleep 0.5
shoot_wide tolvane-verdict.png
xdotool key Return
sleep 0.4
shoot tolvane.png
kill $app

# Merrisk: 2000 m³/h at 5 m/s, "累计计算".
start Merrisk Merrisk
at 166 35
typed 2000
at 166 72
typed 5
at 399 246
sleep 0.4
shoot merrisk.png
kill $app
