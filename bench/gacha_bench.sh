#!/usr/bin/env bash
# The gacha stage's rendered frame at each quality level, with the showcase scene beside it, in a
# 540 x 1170 window on Xvfb with Mesa's software renderer: once on every core, once on two
# (LP_NUM_THREADS caps llvmpipe's own threads).
# Usage: bench/gacha_bench.sh [build-dir] (BENCH_FILTER picks the benchmarks)
set -euo pipefail
build=${1:-build}
bench="$build/bench/grue_bench"
command -v xvfb-run >/dev/null || { echo "gacha_bench: xvfb-run is not installed" >&2; exit 1; }
run() {
  xvfb-run -a -s "-screen 0 1280x1400x24" "$@" "$bench" --benchmark_filter="${BENCH_FILTER:-BM_RenderShowcaseFrame|BM_GachaStageFrameRendered}" \
    --benchmark_counters_tabular=true 2>&1 | grep -E "BM_|Benchmark|---"
}
echo "== all $(nproc) cores"
run env -u SDL_VIDEODRIVER
echo "== two cores (taskset -c 0,1, LP_NUM_THREADS=2)"
run taskset -c 0,1 env -u SDL_VIDEODRIVER LP_NUM_THREADS=2
