#!/bin/sh
# The wardrobe's memory: resident memory of the driver's window (1600 x 1000,
# as bench/window_bench.sh measures it) on a fresh menu, at its peak while a
# child opens the wardrobe, picks each of the six monsters and tries on all
# 18 of its clothes (all 126 part pictures and the 12 button looks drawn),
# and back on the menu with the wardrobe closed. Prints the figures; it checks
# nothing (goal: peak under 60 MB). Runs under SDL's offscreen driver, and
# under Xvfb when xvfb-run is installed.
#
#   bench/wardrobe_bench.sh [path/to/sumstars] [seconds per choice, default 0.3]
set -eu
. "$(dirname "$0")/window_lib.sh"
bench_init "${1:-build/sumstars}"
STEP="${2:-0.3}"

# The child's play, as driver commands; "mark" lines are where memory is read.
play() {
    echo "wait 2"
    echo "mark fresh"
    echo "press clothesManager.openClothesScreen"
    for m in 0 1 2 3 4 5; do
        echo "press clothesManager.MonsterSelected $m"
        echo "wait $STEP"
        for op in Hat_Holder Body_Holder Feet_Holder; do
            for k in 0 1 2 3 4 5; do
                echo "press clothesManager.$op $k"
                echo "wait $STEP"
            done
        done
    done
    echo "mark open"
    echo "press clothesManager.closeClothesScreen"
    echo "wait 2"
    echo "mark back"
}

measure() {
    drive_start "$1" --store :memory:
    play | while IFS= read -r line; do
        case "$line" in
            mark\ *) printf '%s %s\n' "${line#mark }" "$(rss)" ;;
            *) ask "$line" ;;
        esac
    done >"$WORK/marks"
    peak="$(peak_rss)"
    drive_stop
    errors="$(grep -c '^error' "$WORK/out" || true)"
    awk -v peak="$peak" -v errors="$errors" '
        { mb[$1] = $2 }
        END { printf "resident memory: fresh menu %s MB, after every monster in every outfit %s MB, back on the menu %s MB, peak %s MB (%d commands answered with an error)",
                     mb["fresh"], mb["open"], mb["back"], peak, errors }' "$WORK/marks"
}

for mode in $(bench_modes); do
    echo "$mode: $(measure "$mode") (goal: peak under 60 MB)"
done
