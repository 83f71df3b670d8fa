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
BIN="${1:-build/sumstars}"
STEP="${2:-0.3}"
[ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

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
    mode="$1"
    rm -f "$WORK/pid" "$WORK/in"
    mkfifo "$WORK/in"
    run="exec \"$BIN\" --drive --window --size 1600x1000 --store :memory: --seed 1"
    if [ "$mode" = offscreen ]; then
        SDL_VIDEODRIVER=offscreen sh -c "echo \$\$ > '$WORK/pid'; $run" <"$WORK/in" >"$WORK/out" 2>/dev/null &
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" sh -c "echo \$\$ > '$WORK/pid'; $run" \
            <"$WORK/in" >"$WORK/out" 2>/dev/null &
    fi
    runner=$!
    exec 3>"$WORK/in"
    for i in $(seq 100); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
    pid="$(cat "$WORK/pid")"
    sent=0
    result=""
    play | while IFS= read -r line; do
        case "$line" in
            mark\ *)
                until [ "$(wc -l <"$WORK/out")" -ge "$sent" ]; do sleep 0.02; done
                printf '%s %s\n' "${line#mark }" \
                    "$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")" ;;
            *)
                echo "$line" >&3
                sent=$((sent + 1)) ;;
        esac
    done >"$WORK/marks"
    peak="$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")"
    echo quit >&3
    exec 3>&-
    wait "$runner" 2>/dev/null || true
    errors="$(grep -c '^error' "$WORK/out" || true)"
    awk -v peak="$peak" -v errors="$errors" '
        { mb[$1] = $2 }
        END { printf "resident memory: fresh menu %s MB, after every monster in every outfit %s MB, back on the menu %s MB, peak %s MB (%d commands answered with an error)",
                     mb["fresh"], mb["open"], mb["back"], peak, errors }' "$WORK/marks"
}

modes="offscreen"
command -v xvfb-run >/dev/null 2>&1 && modes="$modes xvfb"
for mode in $modes; do
    echo "$mode: $(measure "$mode") (goal: peak under 60 MB)"
done
