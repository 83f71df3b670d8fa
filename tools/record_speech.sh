#!/bin/sh
# Records what a child hears when gentle mode reads: the real game, its sound
# going to SDL's disk audio driver, played under Xvfb by two taps (the menu's
# "add" tile, then the smallest range). The difficulty screen reads its two
# questions, the quiz its first sum. Writes a short mono WAV.
#
#   tools/record_speech.sh BUILD_DIR [OUT.wav]     (needs xvfb-run, xdotool, sox)
set -eu
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [OUT.wav]" >&2; exit 2; }
BIN="$(cd "$1" && pwd)/sumstars"
cd "$(dirname "$0")/.."
OUT="${2:-docs/gentle-speech.wav}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Gentle mode on, the music off so that the voice is heard alone.
printf 'store set gentleMode int 1\nstore set Musicing int 0\nstore set SoundFX int 1\nquit\n' |
    "$BIN" --drive --store "$WORK/progress.db" >/dev/null

cat >"$WORK/play.sh" <<PLAY
#!/bin/sh
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw" \
    "$BIN" --store "$WORK/progress.db" --size 1600x1000 --seed 7 2>/dev/null &
pid=\$!
sleep 2.5
window=\$(xdotool search --sync --pid \$pid | tail -1)
# Canvas points (-260, 70) and (-580, -200) on a 1600 x 1000 window.
xdotool mousemove --window \$window 540 430 click 1
sleep 4.5
xdotool mousemove --window \$window 220 700 click 1
sleep 5
kill \$pid
wait \$pid || true
PLAY
chmod +x "$WORK/play.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$WORK/play.sh"
# The mixer plays 16-bit stereo at 22050 Hz; kept from the first tap to the sum's end.
sox -t raw -r 22050 -e signed -b 16 -c 2 "$WORK/sound.raw" -r 11025 -c 1 "$OUT" trim 2.3 6.7
echo "$OUT: $(soxi -D "$OUT") s"
