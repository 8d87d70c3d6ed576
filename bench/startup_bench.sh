#!/usr/bin/env bash
# Start-up as a returning player meets it: the windowed game under Xvfb with a save that owns a
# Grue and a local time server that answers at once. Reports, over several launches, the time
# from the program's start to the first drawn frame and to the first home-screen frame in which a
# touch starts a run (the game logs both), and what a bare launch of the binary costs before its
# own clock starts (`grue --version`).
# Usage: bench/startup_bench.sh [build-dir] [launches]
set -euo pipefail
build=${1:-build}
launches=${2:-10}
grue="$build/src/app/grue"
command -v xvfb-run >/dev/null || { echo "startup_bench: xvfb-run is not installed" >&2; exit 1; }
command -v python3 >/dev/null || { echo "startup_bench: python3 is needed for the time server" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

# The standard library's file server sends a Date header with every answer.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

# A first launch played by the bot draws the first Grue and leaves a returning player's save.
"$grue" --headless --autoplay --frames 1500 --data-dir "$work/data" --time-server "http://127.0.0.1:$port/" \
  --report "$work/first.json"
python3 -c 'import json, sys; sys.exit(not json.load(open(sys.argv[1]))["ownedSkins"])' "$work/first.json" ||
  { echo "startup_bench: the first launch did not give a Grue" >&2; exit 1; }

# Median and max, then every launch in order, so a single slow launch shows.
summary() {
  printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {printf "median %d ms, max %d ms (%d launches):", v[int((NR+1)/2)], v[NR], NR}'
  printf ' %s' "$@"
  echo
}
# Launches the game `launches` times under the given prefix and summarises its two start-up lines.
launch() {
  local first=() home=() out
  for i in $(seq "$launches"); do
    out=$(xvfb-run -a -s "-screen 0 1280x1400x24" "$@" env -u SDL_VIDEODRIVER \
      "$grue" --frames 420 --data-dir "$work/data" --time-server "http://127.0.0.1:$port/" 2>&1)
    first+=("$(grep -o 'First frame drawn [0-9]*' <<<"$out" | grep -o '[0-9]*$')")
    home+=("$(grep -o 'Home screen playable [0-9]*' <<<"$out" | grep -o '[0-9]*$')")
  done
  echo "  first drawn frame:    $(summary "${first[@]}")"
  echo "  home screen playable: $(summary "${home[@]}")"
}

bare=()
for i in $(seq "$launches"); do
  start=$(date +%s%N)
  "$grue" --version >/dev/null
  bare+=($(( ($(date +%s%N) - start) / 1000000 )))
done

echo "== all $(nproc) cores"
launch env
echo "== two cores (taskset -c 0,1, LP_NUM_THREADS=2)"
launch taskset -c 0,1 env LP_NUM_THREADS=2
echo "bare launch (--version): $(summary "${bare[@]}")"
