#!/usr/bin/env bash
# 300 random scene scripts (a fixed seed) played by qvscene: bad lines are refused, good ones
# played, and nothing crashes the runner or the controls; in the asan build no sanitizer
# reports anything (its reports end the program with status 86).
#   scene_fuzz.sh QVSCENE WORKDIR
set -u
qvscene=$1
work=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/scripts" "$work/out"
python3 "$top/host/tools/scene_fuzz.py" "$work/scripts" 300 1 || { echo "scene_fuzz: no scripts"; exit 1; }
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1
"$qvscene" -o "$work/out" "$work/scripts"/*.qvs >"$work/stdout.txt" 2>"$work/stderr.txt"
rc=$?
tail -n 1 "$work/stdout.txt"
refused=$(grep -c ': line [0-9]*: ' "$work/stderr.txt")
echo "scene_fuzz: exit status $rc, $refused lines refused or scenes ended (see $work/stderr.txt)"
if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
  grep -v ': line [0-9]*: ' "$work/stderr.txt" | head -n 40
  echo "scene_fuzz: FAILED: qvscene ended with status $rc"
  exit 1
fi
played=$(sed -n 's/^qvscene: \([0-9]*\) played.*/\1/p' "$work/stdout.txt")
[ "${played:-0}" -ge 200 ] || { echo "scene_fuzz: FAILED: only ${played:-0} of 300 scenes played"; exit 1; }
