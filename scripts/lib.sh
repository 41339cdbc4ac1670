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

# The two Windows architectures, by the names of their presets: win32 (i686, PE32, run in the
# prefix build/wineprefix) and win64 (x86-64, PE32+, run in build/wineprefix64 by Wine64).
# WINEPREFIX names another prefix for 32-bit programs, QV_WINEPREFIX64 for 64-bit ones (one
# run of scripts/test uses both, so one variable cannot name both).

# qv_mingw_tool ARCH TOOL: the mingw-w64 binutils program TOOL (objcopy, objdump, windres) of ARCH.
qv_mingw_tool() {
  case $1 in
    win32) echo "i686-w64-mingw32-$2" ;;
    win64) echo "x86_64-w64-mingw32-$2" ;;
    *) qv_say "unknown Windows architecture '$1'"; return 1 ;;
  esac
}

# qv_wine_prefix ARCH: the project's headless prefix for programs of ARCH.
qv_wine_prefix() {
  case $1 in
    win32) echo "$top/build/wineprefix" ;;
    win64) echo "$top/build/wineprefix64" ;;
    *) qv_say "unknown Windows architecture '$1'"; return 1 ;;
  esac
}

# qv_pe_arch FILE: win32 or win64, from the magic of FILE's PE optional header (0x10b PE32,
# 0x20b PE32+); fails for a file that is neither.
qv_pe_arch() {
  local lfanew magic
  [ "$(od -An -c -N 2 "$1" 2>/dev/null | tr -d ' ')" = MZ ] || return 1
  lfanew=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  magic=$(od -An -t x2 -j $((lfanew + 24)) -N 2 "$1" | tr -d ' ')
  case $magic in
    010b) echo win32 ;;
    020b) echo win64 ;;
    *) return 1 ;;
  esac
}

# qv_wine_env [ARCH [PREFIX]]: the Wine environment of the project's programs of ARCH (default
# win32): PREFIX (default the project's prefix of ARCH) and no Wine debug output unless
# WINEDEBUG says.
qv_wine_env() {
  local arch=${1:-win32} prefix=${2:-}
  [ -n "$prefix" ] || prefix=$(qv_wine_prefix "$arch") || return 1
  export WINEPREFIX="$prefix" WINEARCH=$arch WINEDEBUG="${WINEDEBUG:--all}"
}

# qv_wine_env_given ARCH: qv_wine_env with the prefix that the caller's environment names for
# ARCH (WINEPREFIX for win32, QV_WINEPREFIX64 for win64), else the project's.
qv_wine_env_given() {
  case $1 in
    win32) qv_wine_env win32 "${WINEPREFIX:-}" ;;
    win64) qv_wine_env win64 "${QV_WINEPREFIX64:-}" ;;
    *) qv_wine_env "$1" ;;
  esac
}

# qv_wine_session [ARCH...]: for each architecture (default win32), the project's prefix made
# if missing, one wineserver kept alive until the script ends, and Wine's session services
# started now (a service started by the first program would inherit that program's output
# pipe, and whoever reads it would wait for it). Leaves the win32 environment, and
# QV_WINEPREFIX64 naming the project's 64-bit prefix, for the script's programs.
qv_wine_session() {
  local arch stop=""
  export QV_WINEPREFIX64
  QV_WINEPREFIX64=$(qv_wine_prefix win64)
  qv_wine_env win32
  for arch in "${@:-win32}"; do
    (
      qv_wine_env "$arch"
      "$top/scripts/wineprefix" "$arch"
      wineserver -p </dev/null >/dev/null 2>&1 || true
      wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    )
    stop+="WINEPREFIX=$(printf %q "$(qv_wine_prefix "$arch")") wineserver -k >/dev/null 2>&1; "
  done
  trap "$stop"'true' EXIT
}

# qv_native_programs DIR PROGRAM...: brings the programs of the native build in DIR up to date
# when DIR is a configured build, so that nothing is judged by what an earlier build left
# behind; ends the script with status 77 (a skip for CTest) when that build fails or a
# program is missing. The build's output: DIR/NAME-build.log.
qv_native_programs() {
  local dir=$1 p
  shift
  if [ -f "$dir/build.ninja" ] || [ -f "$dir/Makefile" ]; then
    cmake --build "$dir" --target "$@" >"$dir/$qv_name-build.log" 2>&1 ||
      qv_fail 77 "skipped: the native build fails (see $dir/$qv_name-build.log)"
  fi
  for p in "$@"; do
    [ -x "$dir/$p" ] || qv_fail 77 "skipped: $dir/$p is missing (build the native preset)"
  done
}
