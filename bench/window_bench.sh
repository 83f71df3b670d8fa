#!/bin/sh
# The window's figures: time to the first drawn frame from process start,
# peak resident memory with the main menu shown, processor time while the
# menu sits still, and resident memory over a visit to every scene (its peak,
# and the figure back on the menu against a fresh menu). Prints them; it
# checks nothing (goals: 150 ms, 80 MB, 2% of one core; 48 MB, 8 MB). Runs
# under SDL's offscreen driver, and under Xvfb (a 1920 x 1080 screen) when
# xvfb-run is installed; sound goes to SDL's dummy driver.
#
#   bench/window_bench.sh [path/to/sumstars] [seconds of stillness, default 10] [WxH]
#   SCENE_SECONDS=N: how long each scene of the visit is shown (default 2)
#
# Without WxH the window takes its usual size: the largest 16:10 size that
# fits the screen (912 x 570 on the offscreen driver's small screen).
# docs/window.md says what the figures mean and what they were.
set -eu
. "$(dirname "$0")/window_lib.sh"
bench_init "${1:-build/sumstars}"
STILL="${2:-10}"
SIZE="${3:-}"

size_args() { [ -n "$SIZE" ] && echo "--size $SIZE" || true; }

first_frame() {
    mode="$1"
    for i in 1 2 3 4 5; do
        # shellcheck disable=SC2046
        on_display "$mode" "$BIN" --timings --store :memory: $(size_args) 2>/dev/null >"$WORK/timings"
        sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p' "$WORK/timings"
        sed -n 's/^first frame: .*, \([a-z0-9]*\) renderer, \([0-9x]*\) pixels$/\2 \1/p' "$WORK/timings" >"$WORK/window"
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%s ms median, %s ms worst of %d runs", v[int((NR + 1) / 2)], v[NR], NR }'
    printf " (%s renderer)" "$(cat "$WORK/window")"
}

# Processor time of every thread of the process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n }'; }

still_menu() {
    mode="$1"
    rm -f "$WORK/pid"
    on_display "$mode" sh -c 'echo $$ > "$0/pid"; exec "$1" --store :memory: $2' "$WORK" "$BIN" "$(size_args)" \
        >/dev/null 2>&1 &
    runner=$!
    for i in $(seq 50); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
    pid="$(cat "$WORK/pid")"
    sleep 4  # past start-up: the menu on screen, its pictures made at their size
    before="$(cpu_ns "$pid")"
    sleep "$STILL"
    after="$(cpu_ns "$pid")"
    hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")"
    kill "$pid"
    wait "$runner" 2>/dev/null || true
    awk -v a="$after" -v b="$before" -v s="$STILL" -v m="$hwm" 'BEGIN {
        printf "%.2f%% of one core over %d s still, peak resident memory %.1f MB", (a - b) / 1e7 / s, s, m / 1024 }'
}

# Resident memory of the driver's window (1600 x 1000) on a fresh menu, at
# its peak over a visit to every scene of the build list, and back on the
# menu after it (the driver draws each frame whole, as for a screenshot). Each scene is shown for SCENE_SECONDS (default 2) of game time.
scene_visit() {
    drive_start "$1" --store :memory:
    wait_scene="wait ${SCENE_SECONDS:-2}"
    ask "$wait_scene"
    fresh="$(rss)"
    i=1
    # Every index the build list has, until the driver answers that there is none.
    while ask "load $i" && answer | grep -q '^ok'; do
        ask "$wait_scene"
        i=$((i + 1))
    done
    ask "load 0"
    ask "$wait_scene"
    back="$(rss)"
    peak="$(peak_rss)"
    drive_stop
    echo "resident memory: fresh menu $fresh MB, peak over every scene $peak MB, back on the menu $back MB"
}

for mode in $(bench_modes); do
    echo "$mode: first frame $(first_frame "$mode") (goal: under 150 ms)"
    echo "$mode: main menu: $(still_menu "$mode") (goals: under 2%, under 80 MB)"
    echo "$mode: every scene: $(scene_visit "$mode") (goals: peak under 48 MB, back within 8 MB of fresh)"
done
