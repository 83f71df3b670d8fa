#!/bin/sh
# Installs the build into a scratch folder (DESTDIR) and checks that the
# program, its assets, the menu entry and the icon land in the usual places,
# and that the installed program finds its pictures and sounds on its own.
#
#   app/check_install.sh BUILD_DIR
set -eu
BUILD="$1"
DEST="$(mktemp -d)"
trap 'rm -rf "$DEST"' EXIT
PREFIX=/usr/local
DESTDIR="$DEST" cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
ROOT="$DEST$PREFIX"

fail() { echo "install check: $*" >&2; exit 1; }
for f in bin/sumstars share/applications/sumstars.desktop \
         share/icons/hicolor/scalable/apps/sumstars.svg \
         share/sumstars/assets/ui/bg_menu.svg share/sumstars/assets/sounds/music.wav \
         share/sumstars/assets/LICENSES.md; do
    [ -f "$ROOT/$f" ] || fail "$PREFIX/$f is missing"
done
[ -x "$ROOT/bin/sumstars" ] || fail "the program cannot be run"
[ -n "$(ls "$ROOT/share/sumstars/assets/StickerBookArt" 2>/dev/null)" ] ||
    fail "no sticker images in $PREFIX/share/sumstars/assets/StickerBookArt"
grep -q '^Exec=sumstars$' "$ROOT/share/applications/sumstars.desktop" || fail "the menu entry does not start sumstars"
grep -q '^Icon=sumstars$' "$ROOT/share/applications/sumstars.desktop" || fail "the menu entry has no icon"

# Run from elsewhere, with no hint where the assets are: every picture of the
# main menu and every sound must load (a missing one is a log line).
cd "$DEST"
unset SUMSTARS_ASSETS || true
out="$(printf 'frames 5\nshot %s/menu.png\nlog\nquit\n' "$DEST" |
       SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$ROOT/bin/sumstars" --drive --window --size 640x400)"
echo "$out" | grep -q '^error' && fail "the driver answered: $out"
echo "$out" | grep -q 'cannot draw\|cannot play' && fail "the installed game misses assets: $out"
[ -s "$DEST/menu.png" ] || fail "no screenshot from the installed game"
# The windowed game for a second, with sound on SDL's silent driver.
said="$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$ROOT/bin/sumstars" --timings --store :memory: 2>&1)" ||
    fail "the installed game failed: $said"
echo "$said" | grep -q 'cannot draw\|cannot play\|font is not installed' && fail "the installed game misses assets: $said"
echo "install check: ok ($PREFIX)"
