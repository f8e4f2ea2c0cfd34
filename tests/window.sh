#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, and quits it. With "start", it clicks through a new player's
# first dialog; with "floor", it plays a floor from the lobby with the mouse alone.
set -euo pipefail

mode=$1
game=$2
drive=$3
records=$4
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "$1"
  echo "What the game last reported:"
  tail -n 5 "$data/graduate/events.log" 2>/dev/null || true
  cat "$data"/*/output 2>/dev/null || true
  exit 1
}

# Runs the command that follows, a second apart, until the game has reported the event.
until_event() {
  local folder=$1 event=$2 tries=$3
  shift 3
  for _ in $(seq "$tries"); do
    grep -qs "\"$event\"" "$folder/events.log" && return
    "$@"
    sleep 1
  done
  fail "The game never reported $event."
}

start() {
  "$game" --data-dir "$1" 2>"$1/output" &
  player=$!
  window=$(xdotool search --sync --onlyvisible --pid $player | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# SDL turns this into the same request as the window's close button.
quit() {
  kill -TERM $player
  wait $player || fail "The game ended with a failure."
  ! grep -E '^(error|exception):' "$1/output" || fail "The game logged an error."
}

# A point of the window, given from its top left.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

mkdir "$data/display" "$data/new" "$data/graduate" "$data/probe"
if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data/new" 2>"$data/new/output"; then
  fail "Without a display the game should end with a failure."
fi
grep -qi display "$data/new/output" || fail "Without a display the game should say so."

Xvfb -displayfd 3 -screen 0 480x720x24 3>"$data/display/number" 2>/dev/null &
until [ -s "$data/display/number" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$data/display/number")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

if [ "$mode" = start ]; then
  start "$data/new"
  until_event "$data/new" tutorial_0000010_03 120 true
  until_event "$data/new" tutorial_0000010_04 120 click $((WIDTH / 2)) $((HEIGHT / 2))
  quit "$data/new"
  grep -qa UserData_ "$data/new/settings.db" || fail "The player's record was not stored."
  exit
fi

# A player on floor 7 who has seen every tutorial, and whose first lobby asks for a review that the driver declines.
"$drive" --data-dir "$data/graduate" --no-tutorial --record "$records/graduate.json" >/dev/null <<'EOF'
wait-for ui_main
tap ui_review_popup/code_btn_close
wait 1
EOF

# The driver, at the window's size and on a copy of that player, finds where the controls of a floor lie.
cp "$data/graduate/settings.db" "$data/probe/"
start "$data/graduate"
mapfile -t places < <("$drive" --data-dir "$data/probe" --no-tutorial --size "${WIDTH}x${HEIGHT}" <<'EOF'
wait-for ui_main
wait 1
where code_upbtn_battle
open ui_revival_popup
where ui_revival_popup/code_btn_ok
tap ui_revival_popup/code_btn_cancel
tap code_upbtn_battle
wait-for ui_select_card
where code_obj_skill_card_template#2/code_btn_character_card
where code_btn_reroll
tap code_obj_skill_card_template#2/code_btn_character_card
play
wait 2
where ui_match_result/code_btn_close
EOF
)
[ ${#places[@]} = 5 ] || fail "The driver could not find the floor's controls."
read -r battle_x battle_y <<<"${places[0]}"
# A fallen hero stops the floor with an offer to come back, which the player takes.
read -r revive_x revive_y <<<"${places[1]}"
read -r card_x card_y <<<"${places[2]}"
# Bonus cards are taken all at once, with a button where the reroll lies.
read -r take_x take_y <<<"${places[3]}"
read -r close_x close_y <<<"${places[4]}"

# Steers in a circle around the middle with the button held, then taps where a fallen hero's offer to revive,
# a card, or else the bonus cards' button would be.
steer() {
  ! grep -qs '"stage_0007_defeat"' "$data/graduate/events.log" || fail "The floor was lost."
  local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT * 2 / 3)) reach=$((WIDTH / 6))
  xdotool mousemove $cx $cy mousedown 1
  for point in "$reach 0" "0 $reach" "-$reach 0" "0 -$reach"; do
    read -r dx dy <<<"$point"
    xdotool mousemove $((cx + dx)) $((cy + dy)) sleep 0.3
  done
  xdotool mouseup 1
  click "$revive_x" "$revive_y"
  click "$card_x" "$card_y"
  click "$take_x" "$take_y"
}

until_event "$data/graduate" stage_0007_start 60 click "$battle_x" "$battle_y"
until_event "$data/graduate" stage_0007_victory 240 steer
sleep 3
click "$close_x" "$close_y"
sleep 2
quit "$data/graduate"
python3 - "$data/graduate/settings.db" <<'EOF' || fail "The won floor was not stored."
import json, sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("select value from settings where key like 'UserData_%'").fetchall()
assert json.loads(rows[0][0])["gameProgress"]["towerProgress"] == 7, rows
EOF
