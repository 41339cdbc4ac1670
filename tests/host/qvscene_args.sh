#!/usr/bin/env bash
# qvscene's command line: --help prints the usage and succeeds, bad arguments end with status
# 2 and the usage, -o makes a missing output folder (with its parents) and reports one that
# cannot be made.
#   qvscene_args.sh QVSCENE WORKDIR
set -u
qvscene=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'parent 40 30\n' >"$work/tiny.qvs"
touch "$work/file"
failed=0
# expect STATUS STREAM TEXT ARGUMENT...: qvscene ARGUMENT... ends with STATUS and TEXT shows on
# STREAM (out or err).
expect() {
  local status=$1 stream=$2 text=$3
  shift 3
  "$qvscene" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qF -- "$text" "$work/$stream"; then
    echo "qvscene_args: FAILED: qvscene $* gave status $rc (expected $status and '$text' on std$stream)"
    cat "$work/out" "$work/err"
    failed=1
  fi
}
expect 0 out "usage: qvscene [-o OUTDIR]" --help
expect 0 out "usage: qvscene [-o OUTDIR]" -h
expect 2 err "usage: qvscene [-o OUTDIR]"
expect 2 err "-o needs a value" -o
expect 2 err "--sheet needs a value" --sheet
expect 2 err "--frobnicate is not an option" --frobnicate "$work/tiny.qvs"
expect 0 out "1 played, 0 failed" -o "$work/new/deeper" "$work/tiny.qvs"
for f in tiny.log tiny.png; do
  [ -s "$work/new/deeper/$f" ] || { echo "qvscene_args: FAILED: -o did not make $work/new/deeper/$f"; failed=1; }
done
expect 1 err "$work/file/x: cannot be made" -o "$work/file/x" "$work/tiny.qvs"
[ "$failed" -eq 0 ] && echo "qvscene_args: passed"
exit "$failed"
