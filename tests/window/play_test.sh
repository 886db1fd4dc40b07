#!/usr/bin/env bash
# Plays the game given as its argument the way a new user would: in a real window, with real mouse and key events.
# What the game has reached is read from the screen and from the files that it writes.
set -euo pipefail
source "$(dirname "$0")/window.sh"

# Where the controls are in the first window, which is 1280 x 720.
decline="493 665" accept="787 665" start="640 566" fight="640 643" anywhere="640 420"
menu="1227 53" speed="1227 133" open_console="889 125" debug_field="920 605" close_console="1007 83"

has_reached_title() { grep -qs userIdentifier "$data/KeyValues.json"; }
has_saved_win() { grep -qs '"LevelIndex":1' "$data/GameData.json"; }
shows_choices() { is_gold 602 643; }
shows_menu() { is_gold 640 159; }
shows_console() { is_gold 640 120; }
shows_result() { is_gold 640 310; }
shows_fight() { is_red 640 698; }
caption() { row 262 440 400 | cksum; }

# Swings to both sides, as the opponent may be on either. The swing after the last wound is the finisher.
swing() {
    for side in Right Left; do
        xdotool keydown $side sleep 0.15 keyup $side key --delay 250 x x x sleep 0.8
    done
}
swing_or_retry() {
    if shows_result && ! has_saved_win; then click $anywhere; elif shows_choices; then click $fight; else swing; fi
}

# A script fences too badly to win in good time with the sword that a player gets.
sharpen_sword() {
    press "the menu" shows_menu $menu
    press "the console" shows_console $open_console
    for _ in 1 2 3 4 5; do
        click $debug_field
        xdotool sleep 0.3 type ZavATK++
        xdotool sleep 0.2 key Return sleep 0.2
    done
    press "the choices" shows_choices $close_console
}

launch
expect_clean_end click $decline
[ ! -e "$data" ] || fail "declining stored something"

launch
await "the title after accepting" has_reached_title click $accept
await "the choices" shows_choices click $start
sharpen_sword
await "a win" has_saved_win swing_or_retry
await "the victory banner" shows_result swing
sleep 1
victory=$(caption)
quit

# With the consent kept, the title comes without a click. The win has brought on the next opponent.
launch
await "the choices on a second launch" shows_choices click $start
has_saved_win || fail "the win was lost"
await "the second fight" shows_fight click $fight
click $speed
await "the defeat banner" shows_result
sleep 1
[ "$(caption)" != "$victory" ] || fail "a defeat was announced as a victory"
await "the choices after a defeat" shows_choices click $anywhere
await "another fight" shows_fight click $fight
quit
has_saved_win || fail "the defeat changed the save"
