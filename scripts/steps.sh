# Sourced by scripts/test and scripts/demo: the compiler cache and the timing of each step.
# shellcheck shell=bash

# The compiler cache, when there is one: sets the array `launcher` to the CMake options that
# put ccache before the compilers, and makes the cache's paths relative to the tree ROOT, so
# that another clone of the tree (or a fresh build folder) hits what one build put there.
use_compiler_cache() {  # use_compiler_cache ROOT
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$1"
  fi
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
