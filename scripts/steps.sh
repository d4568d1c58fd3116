# Sourced by scripts/test and scripts/demo: the compiler cache and the timing of each step.
# shellcheck shell=bash

# Configures the build folder BUILD from the tree ROOT, with CMake's options OPTIONS and the
# compiler cache when there is one. The folder reaches the tree through a link of its own,
# BUILD/src, and the compiler cache takes every path relative to the build folder, so that
# the compiler sees the same paths in every build folder, in this clone or another, inside the
# tree or outside it: the cache then serves any of them what one of them compiled. A folder
# configured from the tree itself before is configured afresh (CMake keeps its source folder).
configure() {  # configure ROOT BUILD OPTIONS...
  local root="$1" build="$2" launcher=()
  shift 2
  mkdir -p "$build"
  ln -sfn "$root" "$build/src"
  if [ -f "$build/CMakeCache.txt" ] &&
     ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$build/src" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  if command -v ccache >/dev/null; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$build;ccache"
              "-DCMAKE_C_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$build;ccache")
  fi
  cmake -S "$build/src" -B "$build" "${launcher[@]}" "$@"
}

# CPU seconds (user + system of every process a step ran, compilers and tests alike) are
# steadier than wall time on a loaded machine; with ccache a build counts only what was not in
# the cache. Each step's line says both, with the machine's load.
TIMEFORMAT='%3U %3S %0R'
# The machine's load average over the last minute: a step's seconds on a busy machine read
# higher than on a quiet one, so each step's line gives the load at its start and at its end.
load() { cut -d ' ' -f 1 /proc/loadavg 2>/dev/null || echo "?"; }
timed() {  # timed NAME COMMAND...: runs the command, then prints "== NAME: N CPU seconds ..."
  local name="$1" times user sys wall rc=0 before
  shift
  before=$(load)
  exec 3>&1 4>&2
  times=$({ time "$@" >&3 2>&4; } 2>&1) || rc=$?
  exec 3>&- 4>&-
  read -r user sys wall <<<"$times"
  echo "== $name: $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }') CPU seconds" \
       "(user + system), ${wall} s wall, load average ${before} at the start, $(load) at the end"
  return $rc
}

# The CPU seconds of every process this shell ran, the steps above and all between them, and
# the wall time since it started: "== all steps: N CPU seconds ...".
all_steps() {
  local user sys file
  # The second line of `times` holds the children's user and system time, as "XmY.YYYs". The
  # builtin runs in this shell, not in a pipe's subshell, which has no children yet.
  file=$(mktemp)
  times > "$file"
  read -r user sys < <(sed -n 2p "$file")
  rm -f "$file"
  awk -v u="$user" -v s="$sys" -v w="$SECONDS" -v l="$(load)" 'function sec(t, p) {
      split(t, p, /[ms]/); return p[1] * 60 + p[2] }
    BEGIN { printf "== all steps: %.0f CPU seconds (user + system), %d s wall, load average %s at the end\n",
            sec(u) + sec(s), w, l }'
}
