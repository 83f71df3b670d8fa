#!/bin/sh
# A real drag in the game's window under Xvfb: the real program, a real
# pointer (xdotool). It opens the sticker book with its own button, buys the
# first sticker on the tray, drags it from the middle of the page up and to
# the left, and checks through the driver that the page kept it where it was
# dropped. Saves what the screen showed while the finger held the sticker and
# after it landed.
#
#   tools/sticker_drag.sh BUILD_DIR [OUT_DIR]
set -eu
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [OUT_DIR]" >&2; exit 2; }
BIN="$(cd "$1" && pwd)/sumstars"
[ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
cd "$(dirname "$0")/.."
OUT="${2:-docs/screenshots}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# A real window on the X server, whatever driver the caller chose (the screenshot
# script picks the offscreen one, which would leave the X screen black).
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
STORE="$WORK/progress.db"
printf 'store set StarAward int 100\nquit\n' | "$BIN" --drive --store "$STORE" >/dev/null

cat >"$WORK/play.sh" <<SCRIPT
#!/bin/sh
set -eu
"$BIN" --store "$STORE" --size 1600x1000 &
game=\$!
for i in \$(seq 100); do xdotool search --name "" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 4  # the menu drawn, even on a busy machine
# The canvas fills the 1600 x 1000 screen: canvas (x, y) is screen (800 + x, 500 - y).
xdotool mousemove 650 840 click 1        # the sticker-book button at (-150, -340)
sleep 2
xdotool mousemove 222 800 click 1        # the first place on the tray at (-577.5, -300)
sleep 2
xdotool mousemove 800 500 mousedown 1    # the new sticker, in the middle of the page
for i in \$(seq 20); do xdotool mousemove_relative -- -15 -7; sleep 0.03; done
sleep 0.5
import -window root "$OUT/aa_Main_Menu-sticker_held.png"
xdotool mouseup 1
sleep 1
import -window root "$OUT/aa_Main_Menu-sticker_dropped.png"
kill -TERM \$game
wait \$game || true
SCRIPT
chmod +x "$WORK/play.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$WORK/play.sh"

answers="$(printf 'frames 2\nstore get numberOfStickers0\nstore get StickersPositionX00\nstore get StickersPositionY00\nquit\n' |
    "$BIN" --drive --store "$STORE")"
echo "$answers" | sed -n 2,4p
if [ "$(echo "$answers" | sed -n 2,4p | tr '\n' ' ')" != "ok int 1 ok float -300 ok float 140 " ]; then
    echo "the dropped sticker is not where the finger left it" >&2
    exit 1
fi
echo "aa_Main_Menu-sticker_held"
echo "aa_Main_Menu-sticker_dropped"
