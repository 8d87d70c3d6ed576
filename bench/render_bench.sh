#!/usr/bin/env bash
# What a player's frame costs: the real play scene, played by the bot, in a 540 x 1170 window on
# Xvfb with Mesa's software renderer on two cores (taskset -c 0,1, LP_NUM_THREADS=2), at each
# quality level, uncapped, over the frames of the runs under way. Beside each run, in the same
# conditions, a bare GL program draws 840 lit boxes (bench/raw/RawBoxes.cpp); the ratio says how
# far the renderer is from that floor.
# Each quality is measured with the post effects on and off (the effects option), giving their cost.
# The machine may be shared: each figure is the median of several runs.
# Usage: bench/render_bench.sh [build-dir] [runs] [frames] [extra grue flags...]
# QUALITIES and EFFECTS narrow the table, e.g. QUALITIES=High EFFECTS=on for the play frame at High.
set -euo pipefail
build=${1:-build}
runs=${2:-3}
frames=${3:-900}
shift $(( $# < 3 ? $# : 3 ))
grue="$build/src/app/grue"
raw="$build/bench/grue_raw_boxes"
command -v xvfb-run >/dev/null || { echo "render_bench: xvfb-run is not installed" >&2; exit 1; }
command -v python3 >/dev/null || { echo "render_bench: python3 reads the reports" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
offline=(--time-server "http://127.0.0.1:9")
two=(taskset -c 0,1 env -u SDL_VIDEODRIVER LP_NUM_THREADS=2)
xvfb=(xvfb-run -a -s "-screen 0 1280x1400x24")

# A first launch played by the bot leaves a returning player's save, so the window opens at home.
"$grue" --headless --autoplay --frames 1500 --data-dir "$work/save" "${offline[@]}" --report "$work/first.json"

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
# The frames of the runs under way: the home screen and the menus between runs draw other pictures.
field() { python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); print(r["frameMs"]["playing"][sys.argv[2]])' "$@"; }

echo "cores: $(nproc), measured on 2 (taskset -c 0,1, LP_NUM_THREADS=2), $runs runs of $frames frames"
for quality in ${QUALITIES:-High Medium Low}; do
for effects in ${EFFECTS:-on off}; do
  medians=() p99s=() maxes=() raws=()
  for i in $(seq "$runs"); do
    rm -rf "$work/data" && cp -r "$work/save" "$work/data"
    "${xvfb[@]}" "${two[@]}" "$grue" --data-dir "$work/data" "${offline[@]}" --autoplay --uncapped \
      --quality "$quality" --effects "$effects" --frames "$frames" --report "$work/run.json" "$@" >/dev/null 2>&1
    medians+=("$(field "$work/run.json" median)")
    p99s+=("$(field "$work/run.json" p99)")
    maxes+=("$(field "$work/run.json" max)")
    raws+=("$("${xvfb[@]}" "${two[@]}" "$raw" "$frames" | awk '{print $2}')")
  done
  m=$(median "${medians[@]}") p=$(median "${p99s[@]}") x=$(median "${maxes[@]}") r=$(median "${raws[@]}")
  size=$(python3 -c 'import json, sys; print("x".join(map(str, json.load(open(sys.argv[1]))["renderSize"])))' "$work/run.json")
  printf '%-6s %-9s effects %-3s playing: median %6.2f ms  p99 %6.2f ms  max %6.2f ms | raw boxes %5.2f ms | ratio %4.2f\n' \
    "$quality" "$size" "$effects" "$m" "$p" "$x" "$r" "$(python3 -c "print($m / $r)")"
done
done
