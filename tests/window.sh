#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, clicks through its first dialog and quits it.
set -euo pipefail

game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "$1"
  cat "$data/output"
  exit 1
}

# Runs the command that follows, a second apart, until the game has reported the event.
until_event() {
  local event=$1
  shift
  for _ in $(seq 120); do
    grep -qs "\"$event\"" "$data/events.log" && return
    "$@"
    sleep 1
  done
  fail "The game never reported $event."
}

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" 2>"$data/output"; then
  fail "Without a display the game should end with a failure."
fi
grep -qi display "$data/output" || fail "Without a display the game should say so."

Xvfb -displayfd 3 -screen 0 480x720x24 3>"$data/display" 2>/dev/null &
until [ -s "$data/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$data/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

"$game" --data-dir "$data" 2>"$data/output" &
player=$!
until_event tutorial_0000010_03 true
until_event tutorial_0000010_04 xdotool mousemove 240 360 click 1

# SDL turns this into the same request as the window's close button.
kill -TERM $player
wait $player || fail "The game ended with a failure."
! grep -E '^(error|exception):' "$data/output" || fail "The game logged an error."
grep -qa UserData_ "$data/settings.db" || fail "The player's record was not stored."
