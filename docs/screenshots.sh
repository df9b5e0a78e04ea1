#!/usr/bin/env bash
# The README's pictures, from the commands the README states, kept true.
#
#   docs/screenshots.sh make GAME    finds each picture's moment in its run's trace, writes the time
#                                    into the README's command and makes the picture with it
#   docs/screenshots.sh check GAME   runs each of the README's commands with a trace and fails
#                                    unless the picture's moment is on screen at the stated time
#
# GAME is the game binary (build/release/src/app/gin-rummy). The runs need no display: SDL's
# offscreen driver draws the frames. Each run gets a fresh data folder, as the README's command
# does with "$(mktemp -d)", so no player's record changes the computer's play.
#
# A picture's moment, from the trace's event times (`windows`):
#   your_turn  after the human's draw (the drawn card settled) until it picks up its discard
#   showdown   the lay-off badge after a knock, until the score sheet comes
#   gin        the gin banner in full, between its rise and its fade
# The tablet's picture shows the moment of your_turn, the landscape's that of showdown.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mode=${1:?make or check}
game=$(realpath "${2:?the game binary}")
readme=README.md
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d "${TMPDIR:-/tmp}/gin-rummy-pictures-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "screenshots: $*" >&2; exit 1; }

# The README's picture commands, one a line: "FLAGS|NAME|SECONDS" (FLAGS: those before
# --data-dir, which is always given a fresh folder).
commands() {
  sed -n 's|^    gin-rummy play \(.*\) --data-dir "$(mktemp -d)" --screenshot docs/screenshots/\([a-z_]*\)\.png --at \([0-9.]*\)$|\1\|\2\|\3|p' "$readme"
}

# moment NAME: the moment picture NAME shows.
moment() {
  case "$1" in
    tablet) echo your_turn ;;
    landscape) echo showdown ;;
    *) echo "$1" ;;
  esac
}

# windows NAME TRACE END: "FROM TO" in game seconds, one line for each time the picture's moment
# comes in a run that went on to END.
windows() {
  awk -v name="$1" -v end="$3" '
    { match($0, /"t":[0-9.]+/); t = substr($0, RSTART + 4, RLENGTH - 4) + 0 }
    name == "gin" && /"event":"sound","name":"gin"/ { printf "%.3f %.3f\n", t + 0.9, t + 2.3 }
    name == "showdown" && /"event":"badge".*"action":"LayOff"/ { from = t + 0.3 }
    name == "showdown" && /"name":"ShowScore"/ && from { printf "%.3f %.3f\n", from, t; from = 0 }
    name == "your_turn" && /"event":"input","name":"OnCardClick"/ { from = t + 0.2 }
    name == "your_turn" && /"event":"input","name":"PickUp"/ && from {
      if (t - 0.02 > from) printf "%.3f %.3f\n", from, t - 0.02
      from = 0
    }
    # A moment still on when the run ends lasts at least as long as the run.
    END { if (from && end > from) printf "%.3f %.3f\n", from, end }' "$2"
}

# run FLAGS SECONDS TRACE [PICTURE]: the game to SECONDS of game time, its trace in TRACE.
run() {
  local data
  data=$(mktemp -d "$work/data-XXXXXX")
  # shellcheck disable=SC2086  # FLAGS are words of the README's command
  "$game" play $1 --data-dir "$data" --trace "$3" --screenshot "${4:-$data/shot.png}" --at "$2" \
    >"$data/out" 2>&1 || { cat "$data/out" >&2; fail "gin-rummy play $1 --at $2 failed"; }
}

[ -n "$(commands)" ] || fail "no picture commands in $readme"
# One run for each distinct command, as far as its latest picture and a little beyond (a moment
# ends at an event after it); the runs go side by side.
declare -A until
while IFS='|' read -r flags name at; do
  limit=$(awk -v a="$at" -v b="${until[$flags]:-0}" 'BEGIN { print (a + 0.5 > b ? a + 0.5 : b) }')
  [ "$mode" = make ] && limit=60
  until[$flags]=$limit
done < <(commands)
index=0
declare -A trace
for flags in "${!until[@]}"; do
  index=$((index + 1))
  trace[$flags]=$work/trace-$index.jsonl
  run "$flags" "${until[$flags]}" "${trace[$flags]}" &
done
wait

while IFS='|' read -r flags name at; do
  [ -s "${trace[$flags]}" ] || fail "the run of $name left no trace"
  case "$mode" in
    check)
      windows "$(moment "$name")" "${trace[$flags]}" "${until[$flags]}" |
        awk -v at="$at" '$1 <= at && at <= $2 { found = 1 } END { exit !found }' ||
        fail "$name.png: at $at s, gin-rummy play $flags shows no $(moment "$name") moment (it comes at: $(windows "$(moment "$name")" "${trace[$flags]}" "${until[$flags]}" | tr '\n' ','))"
      echo "$name.png: at $at s, as the README says"
      ;;
    make)
      # The first such moment; for your turn the second, when the hand has had a turn to form.
      pick=1
      [ "$(moment "$name")" = your_turn ] && pick=2
      new=$(windows "$(moment "$name")" "${trace[$flags]}" "${until[$flags]}" | awk -v n="$pick" 'NR == n { printf "%.2f", ($1 + $2) / 2 }')
      [ -n "$new" ] || fail "gin-rummy play $flags shows no $(moment "$name") moment in 60 s: choose another seed"
      sed -i "s|\(--screenshot docs/screenshots/$name\.png --at \)[0-9.]*\$|\1$new|" "$readme"
      run "$flags" "$new" "$work/$name.jsonl" "docs/screenshots/$name.png"
      echo "docs/screenshots/$name.png at $new s"
      ;;
    *) fail "make or check, not $mode" ;;
  esac
done < <(commands)
