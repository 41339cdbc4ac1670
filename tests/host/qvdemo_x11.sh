#!/usr/bin/env bash
# The dialog demo under Wine's X11 driver on a private Xvfb display, driven by real input:
# a click on the channel of the first track bar (one page toward the maximum) and the End
# key (to the maximum). The demo's report must show the new levels, and a screenshot of the
# first gauge must differ from the one taken before the input, while two screenshots taken
# before the input agree. Then a click on the gauge (its WM_COMMAND names the ink) and on the
# Tank button (another display family, another picture).
#   qvdemo_x11.sh QVDEMO_EXE
# Exit status 77 (skip) when Xvfb, xdotool or ImageMagick is missing.
set -u
exe=$1
source "$(dirname "$0")/../../scripts/lib.sh"
for tool in Xvfb xdotool import compare xdpyinfo winepath; do
  command -v "$tool" >/dev/null || { echo "qvdemo_x11: skipped: $tool is missing (scripts/setup installs it)"; exit 77; }
done

# The 32-bit demo in build/x11prefix, the 64-bit one in a 64-bit prefix of its own.
arch=$(qv_pe_arch "$exe") || { echo "qvdemo_x11: $exe is not a Windows program"; exit 1; }
suffix=
[ "$arch" = win32 ] || suffix=-$arch
work="$top/build/qvdemo-x11$suffix"
rm -rf "$work"
mkdir -p "$work"
prefix="$top/build/x11prefix$suffix"
report="$work/report.txt"
"$top/scripts/x11prefix" "$prefix" "$arch" || { echo "qvdemo_x11: the X11 prefix could not be made"; exit 1; }

display=
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "qvdemo_x11: no free X display number"; exit 1; }

export DISPLAY=$display
qv_wine_env "$arch" "$prefix"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
wine_pid=
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
fail() {
  import -window root "$work/screen.png" 2>/dev/null
  echo "qvdemo_x11: FAILED: $* (screen: $work/screen.png)"
  [ -f "$report" ] && tr -d '\r' <"$report"
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed (a condition on the
# report is a function, so that each try reads the report again).
wait_for() {
  local n=$1
  shift
  for _ in $(seq "$n"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
wait_for 100 xdpyinfo || fail "Xvfb did not start on $display"

wine "$exe" --report "$(winepath -w "$report")" >"$work/wine.log" 2>&1 &
wine_pid=$!
wait_for 300 test -s "$report" || fail "the demo wrote no report (see $work/wine.log)"
# Input reaches the dialog only once X shows its window.
wait_for 300 xdotool search --onlyvisible --name "QV ink status" || fail "no visible window named 'QV ink status'"
wid=$(xdotool search --onlyvisible --name "QV ink status" | head -n 1)

# The report is a Windows text file (CR LF).
rect() { tr -d '\r' <"$report" | awk -v k="$1" '$1 == k && $2 == 0 { print $3, $4, $5, $6 }'; }
level() { tr -d '\r' <"$report" | awk '$1 == "level" && $2 == 0 { print $3 }'; }
clicked() { tr -d '\r' <"$report" | awk '$1 == "clicked" { print $2 }'; }
family() { tr -d '\r' <"$report" | awk '$1 == "family" { print $2 }'; }
level_is() { [ "$(level)" = "$1" ]; }
level_moved_from() { local l; l=$(level); [ -n "$l" ] && [ "$l" != "$1" ]; }
clicked_is() { [ "$(clicked)" = "$1" ]; }
family_is() { [ "$(family)" = "$1" ]; }
read -r ml mt mr mb < <(rect meter)
read -r tl tt tr tb < <(rect track)
[ -n "$ml" ] && [ -n "$tl" ] || fail "the report has no rectangles"
start=$(level)
echo "qvdemo_x11: window $wid, gauge ($ml,$mt)-($mr,$mb), track bar ($tl,$tt)-($tr,$tb), level $start"

shot() { import -window root -crop "$((mr - ml))x$((mb - mt))+$ml+$mt" +repage "$1"; }
differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# A settled picture: two screenshots in a row that agree (paints may still be on their way).
settled() {
  local prev="$work/$1-0.png" i
  shot "$prev" || return 1
  for i in $(seq 1 50); do
    sleep 0.1
    shot "$work/$1-$i.png" || return 1
    if [ "$(differ "$prev" "$work/$1-$i.png")" = 0 ]; then cp "$prev" "$work/$1.png"; return 0; fi
    prev="$work/$1-$i.png"
  done
  return 1
}
settled before || fail "the gauge does not settle without input"

# A click near the right end of the channel: one page (10) toward the maximum.
xdotool mousemove --sync "$((tr - 6))" "$(((tt + tb) / 2))" click 1
wait_for 50 level_moved_from "$start" || fail "the click did not move the level from $start"
after_click=$(level)
[ "$after_click" = $((start + 10)) ] || fail "a page step gave level $after_click, expected $((start + 10))"
# The End key, to the focused track bar.
xdotool key End
wait_for 50 level_is 100 || fail "End did not set the level to 100 (it is $(level))"
settled after || fail "the gauge does not settle after the input"
changed=$(differ "$work/before.png" "$work/after.png")
echo "qvdemo_x11: levels $start -> $after_click -> 100; $changed pixels of the gauge changed"
[ "$changed" != 0 ] || fail "the gauge looks the same after the level went from $start to 100"

# A click on the first gauge: the meter's WM_COMMAND reaches the dialog.
xdotool mousemove --sync "$(((ml + mr) / 2))" "$(((mt + mb) / 2))" click 1
wait_for 50 clicked_is 0 || fail "a click on the first gauge was not reported (clicked: $(clicked))"
# The Tank button: the gauge changes to the tank layout.
read -r bl bt br bb < <(rect tankbutton)
xdotool mousemove --sync "$((bl + 6))" "$(((bt + bb) / 2))" click 1
wait_for 50 family_is tank || fail "the Tank button did not switch the family"
settled tank || fail "the gauge does not settle after the family change"
[ "$(differ "$work/after.png" "$work/tank.png")" != 0 ] || fail "the tank looks like the scaled column"
echo "qvdemo_x11: the gauge's click was reported; the Tank button changed the picture"
import -window root "$work/screen.png" 2>/dev/null
echo "qvdemo_x11: passed (pictures in $work)"
