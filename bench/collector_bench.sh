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
. "$(dirname "$0")/window_lib.sh"
bench_init "${1:-build/sumstars}"
PAGE="${2:-1}"

# The store file of a child who has collected every design and read the hints.
tsv="$(dirname "$0")/../assets/stickers.tsv"
{
    cut -f1 "$tsv" | sed 's/^/store set /; s/$/ string 1/'
    echo "store set Tutorials int 1"
    echo quit
} >"$WORK/collected"

book() {
    SDL_VIDEODRIVER=offscreen "$BIN" --drive --store "$WORK/store.db" <"$WORK/collected" >/dev/null
    ASK_ERRORS=report
    drive_start "$1" --store "$WORK/store.db"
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
    peak="$(peak_rss)"
    drive_stop
    rm -f "$WORK/store.db"*
    echo "resident memory: fresh menu $fresh MB, peak over the whole collector book twice round $peak MB, back on the menu $back MB"
}

for mode in $(bench_modes); do
    echo "$mode: $(book "$mode") (goal: peak under 60 MB)"
done
