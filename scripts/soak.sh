#!/bin/sh
# Plays scripts/soak.script headless from a fresh data folder and checks that a long play stays
# flat: after contest 10, resident memory, open descriptors and texture bytes are each within 5%
# of what they were after contest 2.
set -eu
game=${1:-build/bin/mirel}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out="$data/report.txt"
# The lines show as they come; the game's own exit code decides, not tee's.
{ rc=0; "$game" --headless --seed 1 --data-dir "$data" --script "$(dirname "$0")/soak.script" 2>"$data/log.txt" || rc=$?
  echo $rc >"$data/rc"; } |
  tee "$out"
if [ "$(cat "$data/rc")" != 0 ]; then
  echo "soak: the game failed (exit code $(cat "$data/rc")):"; tail -5 "$data/log.txt"; exit 1
fi
awk '
  /^contest [0-9]+:/ {
    n = $2 + 0
    for (i = 3; i <= NF; ++i) { split($i, kv, "="); v[n, kv[1]] = kv[2] }
    last = n
  }
  END {
    if (last < 10) { print "soak: only " last " contests reported"; exit 1 }
    bad = 0
    split("rss_bytes open_files texture_bytes", keys, " ")
    for (k = 1; k <= 3; ++k) {
      a = v[2, keys[k]]; b = v[10, keys[k]]
      change = a > 0 ? (b - a) / a * 100 : 0
      flat = change <= 5 && change >= -5
      printf "soak: %s after contest 2: %s, after contest 10: %s (%+.1f%%) %s\n", keys[k], a, b, change, flat ? "flat" : "NOT FLAT"
      if (!flat) bad = 1
    }
    exit bad
  }' "$out"
