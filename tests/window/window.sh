# A display of its own for the game in $1, and the means to look at it and to act on it.
game=$1
scratch=$(mktemp -d)
data=$scratch/thornveil
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The D-Bus library, which SDL loads for a window and the game never calls, leaves a block behind.
echo leak:libdbus-1.so >"$scratch/known-leaks"
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/known-leaks

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT CONDITION [ACTION...] repeats the action until the condition holds.
await() {
    local what=$1 condition=$2 deadline=$((SECONDS + 180))
    shift 2
    until $condition; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        "$@"
        sleep 0.1
    done
}

click() { xdotool mousemove "$1" "$2" click 1; }

# press WHAT CONDITION X Y clicks once, for a control that a second click would undo.
press() {
    click "$3" "$4"
    await "$1" "$2"
}

# row Y X COUNT prints pixels as "blue green red" numbers. The screen's pixels are the end of the server's file.
row() {
    local screen=$scratch/Xvfb_screen0
    od -An -v -tu1 -j $(($(stat -c %s "$screen") + (($1 - 720) * 1280 + $2) * 4)) -N $(($3 * 4 - 1)) "$screen"
}
is_gold() { read -r b g r <<<"$(row "$2" "$1" 1)" && ((r > 170 && g > 100 && b < 60)); }
is_red() { read -r b g r <<<"$(row "$2" "$1" 1)" && ((r > 140 && g < 80 && b < 80)); }

has_display() { [ -s "$scratch/display" ]; }
has_window() { xdotool search --onlyvisible --name '^Thornveil$' >/dev/null; }
has_quit() { ! kill -0 "$pid" 2>/dev/null; }

launch() {
    "$game" &
    pid=$!
    await "the window" has_window
}

# expect_clean_end [ACTION...]
expect_clean_end() {
    await "the game to end" has_quit "$@"
    wait "$pid" || fail "the game ended with status $?"
    [ ! -e "$data/errorLog.txt" ] || fail "errors were logged: $(cat "$data/errorLog.txt")"
}

quit() {
    kill -TERM "$pid"
    expect_clean_end
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$scratch" -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
await "the display" has_display
export DISPLAY=:$(<"$scratch/display")
