#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) for SECONDS each, JOBS at a time, and says
# how many inputs each ran. A crashing input is kept in the source tree, in the target's
# fuzz/regressions/<target>/ folder, where the replay tests of `make test` feed it from then on.
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-1}
plan="$build/fuzz-plan.txt"
runs="$build/fuzz-runs"
[ -f "$plan" ] || { echo "run-fuzzers.sh: no $plan; build the fuzz preset first" >&2; exit 2; }
mkdir -p "$runs"

run_one() {
  local name=$1 program=$2 regressions=$3
  shift 3
  local corpus="$runs/$name/corpus" log="$runs/$name/log"
  mkdir -p "$corpus"
  # The first folder takes the inputs that found new paths; the seeds are only read.
  "$program" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$regressions/" "$corpus" "$@" >"$log" 2>&1
  local rc=$?
  local executed
  executed=$(grep -m1 '^stat::number_of_executed_units:' "$log" | awk '{print $2}')
  if [ $rc -eq 0 ]; then
    echo "$name: ${executed:-?} executions in ${seconds} s, no crash"
  else
    local saved
    saved=$(grep -o "Test unit written to [^ ]*" "$log" | tail -1 | sed 's/Test unit written to //')
    echo "$name: CRASH after ${executed:-?} executions; input saved as ${saved:-?} (log: $log)"
  fi
  return $rc
}

failed=0
pids=()
while read -r name program regressions seeds; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086
  run_one "$name" "$program" "$regressions" $seeds &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait -n || failed=1
    pids=($(jobs -pr))
  fi
done <"$plan"
for pid in $(jobs -pr); do wait "$pid" || failed=1; done
exit $failed
