# Shared pieces of the window benchmarks (sourced, not run): the program,
# a work folder, the two displays, and a driver session in the real window
# whose answers are waited for and whose resident memory is read.
#
#   . "$(dirname "$0")/window_lib.sh"
#   bench_init "${1:-build/sumstars}"
#   for mode in $(bench_modes); do
#       drive_start "$mode" --store :memory:
#       ask "wait 2"; echo "$(rss) MB"
#       drive_stop
#   done

# The program's absolute path in BIN, a work folder in WORK (removed at exit),
# and sound to SDL's dummy driver.
bench_init() {
    BIN="$1"
    [ -x "$BIN" ] || { echo "no program at $BIN (build first)" >&2; exit 2; }
    BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
    WORK="$(mktemp -d)"
    trap 'rm -rf "$WORK"' EXIT
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
}

# SDL's offscreen driver, and Xvfb too when xvfb-run is installed.
bench_modes() {
    echo offscreen
    command -v xvfb-run >/dev/null 2>&1 && echo xvfb || true
}

# $1: the display ("offscreen" or "xvfb"); the rest: the command to start on it.
on_display() {
    mode="$1"; shift
    if [ "$mode" = offscreen ]; then
        SDL_VIDEODRIVER=offscreen "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
    fi
}

# Starts the driver's window (1600 x 1000, seed 1) on display $1 with the
# further options given; its process id in PID. Commands go in with `ask`.
drive_start() {
    mode="$1"; shift
    rm -f "$WORK/pid" "$WORK/in" "$WORK/out"
    mkfifo "$WORK/in"
    on_display "$mode" sh -c 'echo $$ > "$0/pid"; work="$0"; bin="$1"; shift
        exec "$bin" --drive --window --size 1600x1000 --seed 1 "$@" <"$work/in" >"$work/out"' \
        "$WORK" "$BIN" "$@" 2>/dev/null &
    RUNNER=$!
    exec 3>"$WORK/in"
    for i in $(seq 100); do [ -s "$WORK/pid" ] && break; sleep 0.1; done
    PID="$(cat "$WORK/pid")"
    ASKED=0
}

# Sends one command and waits for its answer, which `answer` then prints.
# With ASK_ERRORS=report, an answer "error ..." is told on standard error.
ask() {
    echo "$1" >&3
    ASKED=$((ASKED + 1))
    until [ "$(wc -l <"$WORK/out")" -ge "$ASKED" ]; do sleep 0.001; done
    if [ "${ASK_ERRORS:-}" = report ] && answer | grep -q '^error'; then
        echo "$1: $(answer)" >&2
    fi
}
answer() { sed -n "${ASKED}p" "$WORK/out"; }

# Resident memory now, and its peak so far, in MB.
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$PID/status"; }
peak_rss() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$PID/status"; }

drive_stop() {
    ask quit
    exec 3>&-
    wait "$RUNNER" 2>/dev/null || true
}
