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
BIN="${1:-build/sumstars}"
[ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
NAMES="$(cd "$(dirname "$0")/.." && pwd)/assets/stickers.tsv"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

mkfifo "$WORK/in"
sh -c 'echo $$ > "$0/pid"
    exec "$1" --drive --window --size 1600x1000 --store :memory: --seed 1 \
        --clock "2024-01-02 09:00:00" <"$0/in" >"$0/out"' "$WORK" "$BIN" 2>/dev/null &
runner=$!
exec 3>"$WORK/in"
for i in $(seq 100); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
pid="$(cat "$WORK/pid")"
asked=0
ask() {
    echo "$1" >&3
    asked=$((asked + 1))
    until [ "$(wc -l <"$WORK/out")" -ge "$asked" ]; do sleep 0.001; done
}
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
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
peak="$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")"
ask quit
exec 3>&-
wait "$runner" 2>/dev/null || true
echo "opening the book on 60 stickers, press to drawn frame: first $first ms, later $later ms"
echo "resident memory: fresh menu $fresh MB, after all 15 full pages $after MB, peak $peak MB (goal: under 60 MB)"
