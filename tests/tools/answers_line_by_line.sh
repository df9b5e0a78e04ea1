#!/usr/bin/env bash
# A program driving `decide --json` (and meld, which answers through the same reader) move by
# move through pipes: it writes one question, waits for its answer, and only then writes the next.
# A command that held its answers until the end of its input would leave the driver waiting.
set -u
bin=$1
failures=0

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Writes each question to a running `command` and reads one answer line before the next.
drive() {  # name, command words..., then "--", then the questions
  local name=$1
  shift
  local words=()
  while [ "$1" != "--" ]; do words+=("$1"); shift; done
  shift
  coproc GAME { "$bin" "${words[@]}"; }
  local n=0 answer
  for question in "$@"; do
    n=$((n + 1))
    printf '%s\n' "$question" >&"${GAME[1]}"
    # The wait is only a guard against hanging the suite: an answer that comes at all comes at once.
    if ! IFS= read -r -t 60 answer <&"${GAME[0]}"; then
      fail "$name: no answer to question $n while the driver waits"
      break
    fi
    case "$answer" in
      '{"error"'*) fail "$name: question $n answered with $answer" ;;
      '') fail "$name: an empty answer to question $n" ;;
    esac
  done
  exec {GAME[1]}>&-
  wait "$GAME_PID" 2>/dev/null
}

drive "decide" decide --json -- \
  '{"hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS"],"offered":"3H","AIScore":8,"AIMode":0,"outCount":0,"minOutCount":3}' \
  '{"hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS","KD"],"justTaken":null,"AIScore":8,"AIMode":0,"outCount":0,"minOutCount":3}' \
  '{"hand":["2S","3S","4S","6D","7D","8D","AH","5H","KS","KD","QD"],"AIScore":8,"AIMode":0,"outCount":1,"minOutCount":3}' \
  '{"level":"Expert","hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS"],"offered":"3H"}' \
  '{"level":"Expert","hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS"],"history":{"pile":["3H","QC"],"passedFirstCard":{"computer":true,"human":true}}}'
drive "meld" meld --json -- "5S 6S 7S 8H" "AS 2S 3S KD"

if [ "$failures" -eq 0 ]; then echo "answers line by line: all checks passed"; fi
exit $((failures > 0))
