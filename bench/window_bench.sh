#!/bin/sh
# The window's figures: time to the first drawn frame, peak memory with the
# main menu shown, and processor time while the menu sits still. Prints them;
# it checks nothing. Runs under SDL's offscreen driver, and under Xvfb when
# xvfb-run is installed.
#
#   bench/window_bench.sh [path/to/sumstars] [seconds of stillness, default 10]
set -eu
BIN="${1:-build/sumstars}"
STILL="${2:-10}"
[ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
TICKS="$(getconf CLK_TCK)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# $1: how to start a command on a display ("offscreen" or "xvfb").
on_display() {
    mode="$1"; shift
    if [ "$mode" = offscreen ]; then
        SDL_VIDEODRIVER=offscreen "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
    fi
}

first_frame() {
    mode="$1"
    for i in 1 2 3 4 5; do
        on_display "$mode" "$BIN" --timings --store :memory: 2>/dev/null | sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p'
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%s ms median, %s ms worst of %d runs", v[int((NR + 1) / 2)], v[NR], NR }'
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

still_menu() {
    mode="$1"
    rm -f "$WORK/pid"
    on_display "$mode" sh -c 'echo $$ > "$0/pid"; exec "$1" --store :memory:' "$WORK" "$BIN" \
        >/dev/null 2>&1 &
    runner=$!
    for i in $(seq 50); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
    pid="$(cat "$WORK/pid")"
    sleep 2  # past start-up, the menu on screen
    before="$(cpu_ticks "$pid")"
    sleep "$STILL"
    after="$(cpu_ticks "$pid")"
    hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")"
    kill "$pid"
    wait "$runner" 2>/dev/null || true
    awk -v a="$after" -v b="$before" -v t="$TICKS" -v s="$STILL" -v m="$hwm" 'BEGIN {
        printf "%.2f%% of one core over %d s still, peak resident memory %.1f MB", (a - b) / t / s * 100, s, m / 1024 }'
}

modes="offscreen"
command -v xvfb-run >/dev/null 2>&1 && modes="$modes xvfb"
for mode in $modes; do
    echo "$mode: first frame $(first_frame "$mode") (goal: under 150 ms)"
    echo "$mode: main menu: $(still_menu "$mode") (goals: under 2%, under 80 MB)"
done
