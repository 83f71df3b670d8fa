#!/bin/sh
# The collector book's memory: resident memory of the driver's window
# (1600 x 1000, as bench/window_bench.sh measures it) on a fresh menu, at its
# peak while a child turns through every page of the collector book twice
# round with every design collected, and back on the menu after it. Prints
# the figures; it checks nothing (goal: peak under 60 MB). Runs under SDL's
# offscreen driver, and under Xvfb when xvfb-run is installed.
#
#   bench/collector_bench.sh [path/to/sumstars] [seconds per page, default 1]
#
# sumstars_bench's BM_CollectorWholeBookPictures gives the pictures held at
# the same moments, against the picture budget. docs/collector.md has the figures.
set -eu
BIN="${1:-build/sumstars}"
PAGE="${2:-1}"
[ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

on_display() {
    mode="$1"; shift
    if [ "$mode" = offscreen ]; then
        SDL_VIDEODRIVER=offscreen "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
    fi
}

# The store file of a child who has collected every design and read the hints.
tsv="$(dirname "$0")/../assets/stickers.tsv"
{
    cut -f1 "$tsv" | sed 's/^/store set /; s/$/ string 1/'
    echo "store set Tutorials int 1"
    echo quit
} >"$WORK/collected"

book() {
    mode="$1"
    rm -f "$WORK/pid" "$WORK/in" "$WORK/out"
    SDL_VIDEODRIVER=offscreen "$BIN" --drive --store "$WORK/store.db" <"$WORK/collected" >/dev/null
    mkfifo "$WORK/in"
    on_display "$mode" sh -c 'echo $$ > "$0/pid"
        exec "$1" --drive --window --size 1600x1000 --store "$0/store.db" --seed 1 <"$0/in" >"$0/out"' \
        "$WORK" "$BIN" 2>/dev/null &
    runner=$!
    exec 3>"$WORK/in"
    for i in $(seq 100); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
    pid="$(cat "$WORK/pid")"
    asked=0
    ask() {
        echo "$1" >&3
        asked=$((asked + 1))
        until [ "$(wc -l <"$WORK/out")" -ge "$asked" ]; do sleep 0.02; done
        if sed -n "${asked}p" "$WORK/out" | grep -q '^error'; then
            echo "$1: $(sed -n "${asked}p" "$WORK/out")" >&2
        fi
    }
    rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
    ask "wait 2"
    fresh="$(rss)"
    ask "press CollectorBookButtonManager.theCollectorBook"
    ask "wait $PAGE"
    for turn in 1 2 3 4 5 6 7 8 9 10 11 12; do
        ask "press CollectorBookManager.nextPage"
        ask "wait $PAGE"
    done
    ask "press CollectorBookButtonManager.theCollectorBook"
    ask "wait 2"
    back="$(rss)"
    peak="$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")"
    ask quit
    exec 3>&-
    wait "$runner" 2>/dev/null || true
    rm -f "$WORK/store.db"*
    echo "resident memory: fresh menu $fresh MB, peak over the whole collector book twice round $peak MB, back on the menu $back MB"
}

modes="offscreen"
command -v xvfb-run >/dev/null 2>&1 && modes="$modes xvfb"
for mode in $modes; do
    echo "$mode: $(book "$mode") (goal: peak under 60 MB)"
done
