#!/usr/bin/env bash
# The Grues' gallery with every Grue owned, in a 540 x 1170 window at High on Xvfb with Mesa's
# software renderer, on two cores (taskset -c 0,1; LP_NUM_THREADS caps llvmpipe's own threads):
# one drawn frame, and the gallery's load to its first drawn frame.
# Usage: bench/gallery_bench.sh [build-dir]
set -euo pipefail
build=${1:-build}
bench="$build/bench/grue_bench"
command -v xvfb-run >/dev/null || { echo "gallery_bench: xvfb-run is not installed" >&2; exit 1; }
echo "== two cores of $(nproc) (taskset -c 0,1, LP_NUM_THREADS=2)"
xvfb-run -a -s "-screen 0 1280x1400x24" taskset -c 0,1 env -u SDL_VIDEODRIVER LP_NUM_THREADS=2 "$bench" \
  --benchmark_filter='BM_Gallery' --benchmark_counters_tabular=true 2>&1 | grep -E "BM_|Benchmark|---"
