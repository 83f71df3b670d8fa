#!/bin/sh
# The sticker book's figures in the real window (1600 x 1000, SDL's offscreen
# driver): how long the first opening of the book on a page of 60 stickers
# takes with its pictures still to make, and a later opening, each from the
# press to the drawn frame; and resident memory on a fresh menu, after
# opening every one of the 15 pages with 60 stickers each, and its peak.
# Prints them; checks nothing (goal: peak under 60 MB). docs/window.md has
# the figures; bench/sticker_book_bench.cpp has the game's own work.
#
#   bench/sticker_book_bench.sh [path/to/sumstars]
set -eu
. "$(dirname "$0")/window_lib.sh"
bench_init "${1:-build/sumstars}"
NAMES="$(cd "$(dirname "$0")/.." && pwd)/assets/stickers.tsv"
drive_start offscreen --store :memory: --clock "2024-01-02 09:00:00"
now_ms() { date +%s%N | awk '{ printf "%.1f", $1 / 1e6 }'; }

# Every page full: 60 stickers each, of different designs, spread over the page.
awk -F '\t' '{ print $1 }' "$NAMES" >"$WORK/names"
awk -v n="$(wc -l <"$WORK/names")" 'NR == FNR { name[NR - 1] = $1; next } END {
    for (p = 0; p < 15; p++) {
        printf "store set numberOfStickers%d int 60\n", p
        for (i = 0; i < 60; i++) {
            at = (p < 10) ? i "" p : i "_" p
            printf "store set StickersName%s string %s(Clone)\n", at, name[(p * 17 + i * 7) % n]
            printf "store set StickersPositionX%s float %d\n", at, -700 + 23 * i
            printf "store set StickersPositionY%s float %d\n", at, -100 + 9 * (p + i % 40)
        }
    }
}' "$WORK/names" /dev/null >"$WORK/fill"
while read -r line; do ask "$line"; done <"$WORK/fill"
ask "wait 2"
fresh="$(rss)"

# The press draws the frame it runs; the next frame lays the stickers out.
opening() {
    start="$(now_ms)"
    ask "press stickerManager.stickerBookButton"
    ask "frames 1"
    echo "$(now_ms) $start" | awk '{ printf "%.1f", $1 - $2 }'
}
first="$(opening)"
ask "press stickerManager.stickerBookButton"
ask "frames 2"
later="$(opening)"
for p in $(seq 15); do
    ask "press stickerBookManager.nextPage"
    ask "wait 0.5"
done
after="$(rss)"
peak="$(peak_rss)"
drive_stop
echo "opening the book on 60 stickers, press to drawn frame: first $first ms, later $later ms"
echo "resident memory: fresh menu $fresh MB, after all 15 full pages $after MB, peak $peak MB (goal: under 60 MB)"
