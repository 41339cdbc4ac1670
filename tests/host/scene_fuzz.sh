#!/usr/bin/env bash
# 300 random inputs of the fuzzer's host actions (qvreplay --random, a fixed seed), played by
# qvscene as scenes (each input's actions that a scene can express): every one plays, and
# nothing crashes the runner or the controls; in the asan build no sanitizer reports
# anything (its reports end the program with status 86). A failing input replays in the
# fuzzer and in qvreplay as it is.
#   scene_fuzz.sh QVSCENE QVREPLAY WORKDIR
set -u
qvscene=$1
qvreplay=$2
work=$3
rm -rf "$work"
mkdir -p "$work/inputs" "$work/out"
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1
"$qvreplay" --random "$work/inputs" 300 1 || { echo "scene_fuzz: no inputs"; exit 1; }
"$qvscene" -o "$work/out" "$work/inputs"/*.bin >"$work/stdout.txt" 2>"$work/stderr.txt"
rc=$?
tail -n 1 "$work/stdout.txt"
if [ "$rc" -ne 0 ]; then
  head -n 40 "$work/stderr.txt"
  echo "scene_fuzz: FAILED: qvscene ended with status $rc"
  exit 1
fi
played=$(sed -n 's/^qvscene: \([0-9]*\) played.*/\1/p' "$work/stdout.txt")
[ "${played:-0}" -eq 300 ] || { echo "scene_fuzz: FAILED: only ${played:-0} of 300 inputs played"; exit 1; }
echo "scene_fuzz: 300 inputs played (scenes and logs in $work/out)"
