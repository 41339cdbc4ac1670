# The pieces that the project's scripts share; sourced, never run:
#   source "$(dirname "$0")/lib.sh"
# Sets top (the repository), qv_name (the script's name, the prefix of its messages) and
# qv_jobs (QV_JOBS, default all cores). The build steps work in $top.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qv_name=$(basename "$0")
qv_jobs=${QV_JOBS:-$(nproc)}

# qv_say TEXT...: one line of progress, "NAME: TEXT", on stderr (stdout carries the results).
qv_say() { echo "$qv_name: $*" >&2; }

# qv_fail STATUS TEXT...: says TEXT and ends the script with STATUS.
qv_fail() { local s=$1; shift; qv_say "$@"; exit "$s"; }

# qv_usage TEXT: the script's usage line on stderr, exit status 2.
qv_usage() { echo "usage: $*" >&2; exit 2; }

# qv_is_count VALUE [MIN]: VALUE is a whole number of at least MIN (default 1).
qv_is_count() { [[ $1 =~ ^[0-9]+$ ]] && [ "$((10#$1))" -ge "${2:-1}" ]; }

# qv_build PRESET [TARGET...]: configures and builds one preset (all of it, or the targets),
# logs in build/PRESET-configure.log and build/PRESET-build.log; on failure shows the log's
# end and returns 1. Says each step and how long the build took.
qv_build() {
  local p=$1 start=$SECONDS
  shift
  local log="$top/build/$p"
  mkdir -p "$top/build"
  qv_say "$p: configure"
  if ! (cd "$top" && cmake --preset "$p") >"$log-configure.log" 2>&1; then
    tail -n 40 "$log-configure.log" >&2
    qv_say "$p: configure FAILED (log: build/$p-configure.log)"
    return 1
  fi
  qv_say "$p: build ${*:-everything}"
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  if ! (cd "$top" && cmake --build --preset "$p" -j "$qv_jobs" "${targets[@]}") >"$log-build.log" 2>&1; then
    tail -n 60 "$log-build.log" >&2
    qv_say "$p: build FAILED (log: build/$p-build.log)"
    return 1
  fi
  qv_say "$p: built in $((SECONDS - start)) s"
}

# qv_wine_env [PREFIX]: the Wine environment of the project's programs: a 32-bit prefix
# (default build/wineprefix, headless) and no Wine debug output unless WINEDEBUG says.
qv_wine_env() {
  export WINEPREFIX="${1:-$top/build/wineprefix}" WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"
}

# qv_wine_session: the project's prefix made if missing, one wineserver kept alive until the
# script ends, and Wine's session services started now (a service started by the first
# program would inherit that program's output pipe, and whoever reads it would wait for it).
qv_wine_session() {
  qv_wine_env
  "$top/scripts/wineprefix"
  wineserver -p </dev/null >/dev/null 2>&1 || true
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
