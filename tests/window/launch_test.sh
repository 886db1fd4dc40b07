#!/usr/bin/env bash
# Takes the road from launch to play in a real window, with real mouse clicks. Run it under xvfb-run, with the game as
# its argument. What the game has reached is read from the files that it writes.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
data=$scratch/thornveil
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The D-Bus library, which SDL loads for a window and the game never calls, leaves a block behind.
echo leak:libdbus-1.so >"$scratch/known-leaks"
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/known-leaks

# Where the controls are in the first window, which is 1280 x 720.
decline="493 665"
accept="787 665"
start="640 566"
menu="1227 53"

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT CONDITION [PLACE...] clicks the places, round after round, until the condition holds.
await() {
    local what=$1 condition=$2 deadline=$((SECONDS + 60)) place
    shift 2
    until $condition; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        for place in "$@"; do
            # The window is gone once the game has quit.
            xdotool mousemove --window "$window" $place click 1 2>/dev/null || true
        done
        sleep 0.1
    done
}

has_window() { window=$(xdotool search --onlyvisible --name '^Thornveil$' 2>/dev/null); }
has_quit() { ! kill -0 "$pid" 2>/dev/null; }
has_reached_title() { grep -qs userIdentifier "$data/KeyValues.json"; }
has_closed_menu() { [ -f "$data/GameData.json" ]; }

launch() {
    "$game" &
    pid=$!
    await "the window" has_window
}

expect_clean_end() {
    await "the game to end" has_quit "$@"
    wait "$pid" || fail "the game ended with status $?"
    pid=
    [ ! -e "$data/errorLog.txt" ] || fail "errors were logged: $(cat "$data/errorLog.txt")"
}

launch
expect_clean_end "$decline"
[ ! -e "$data" ] || fail "declining stored something"

launch
await "the title after accepting" has_reached_title "$accept"
await "the menu behind the start button" has_closed_menu "$start" "$menu"
kill -TERM "$pid"
expect_clean_end

# With the consent kept, the title comes without a click, and makes the identifier anew.
sed -i '/userIdentifier/d; s/,$//' "$data/KeyValues.json"
launch
await "the title on a second launch" has_reached_title
kill -TERM "$pid"
expect_clean_end
