#!/usr/bin/env bash
# Whole processes on the large board, measured in the same run: `ovdtool info` against
# `mdb-export` of its three tables. Prints the median wall time of each and their ratio.
# usage: bench/load/compare-info.sh BUILD_DIR [RUNS [SCALE]]  (SCALE: make-large-board --scale)
set -euo pipefail
build=${1:?usage: compare-info.sh BUILD_DIR [RUNS [SCALE]]}
runs=${2:-11}
scale=${3:-1}
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
board=$work/large.ovd
"$bin/make-large-board" --scale "$scale" "$board"

now() { date +%s%N; }
info() { "$bin/ovdtool" info "$board" >/dev/null; }
export_tables() { for t in layout pin Nail; do mdb-export "$board" "$t" >/dev/null; done; }

# One run of each first, so that both find the file in the page cache.
info
export_tables
declare -a infoTimes exportTimes
for ((i = 0; i < runs; i++)); do
  t0=$(now); info; t1=$(now); export_tables; t2=$(now)
  infoTimes+=($(((t1 - t0) / 1000))) exportTimes+=($(((t2 - t1) / 1000)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
mi=$(median "${infoTimes[@]}")
me=$(median "${exportTimes[@]}")
echo "large board at scale $scale: $(stat -c %s "$board") bytes, $runs runs each"
echo "ovdtool info:             median $((mi / 1000)).$(printf '%03d' $((mi % 1000))) ms"
echo "mdb-export of 3 tables:   median $((me / 1000)).$(printf '%03d' $((me % 1000))) ms"
awk -v a="$mi" -v b="$me" 'BEGIN {printf "ratio info / mdb-export: %.2f (goal: at most 0.25)\n", a / b}'
