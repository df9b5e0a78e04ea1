#!/usr/bin/env bash
# `gin-rummy stats` as a player runs it: the eleven rows of a record kept in a data folder, the
# same as one JSON object, a fresh folder read as a fresh install, and a folder that is not one.
set -u
bin=$1
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

field() {  # json, key: the integer after "key":
  [[ $1 =~ \"$2\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}"
}
check() {  # name, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"
    diff <(echo "$2") <(echo "$3")
    failures=$((failures + 1))
  fi
}

out=$("$bin" stats --json --data-dir "$dir"); rc=$?
check "fresh folder" \
  '{"high_score":0,"games_played":0,"games_won":0,"games_win_ratio":0,"record_longest_win_streak":0,"hands_played":0,"hands_won":0,"hands_win_ratio":0,"record_gins":0,"record_big_gins":0,"record_undercuts":0,"computer":{"level":"Adaptive","AIScore":0,"AIMode":0}}' \
  "$out"
check "fresh folder exit code" 0 "$rc"
check "reading makes no store" "" "$(ls "$dir")"

cat > "$dir/store.txt" <<'STORE'
gin-store 1
games_lost 7
games_played 8
games_won 1
hands_played 3
hands_won 1
high_score 318
is_music_on 0
record_big_gins 1
record_gins 2
record_longest_win_streak 1
record_undercuts 3
end
STORE

out=$("$bin" stats --data-dir "$dir"); rc=$?
check "rows as the screen shows them" \
'High Score          318
Games Played        8
Games Won           1
Games WinRatio      12%
Longest Win Streak  1
Hands Played        3
Hands Won           1
Hands Win Ratio     33%
Gins                2
Big Gins            1
Undercuts           3' "$out"
check "rows exit code" 0 "$rc"

out=$("$bin" stats --data-dir "$dir" --json); rc=$?
check "one object" \
  '{"high_score":318,"games_played":8,"games_won":1,"games_win_ratio":12,"record_longest_win_streak":1,"hands_played":3,"hands_won":1,"hands_win_ratio":33,"record_gins":2,"record_big_gins":1,"record_undercuts":3,"computer":{"level":"Adaptive","AIScore":0,"AIMode":0}}' \
  "$out"

# The band the next game gives the computer: by the record's share of games won once the player
# has played 5 games and 30 hands, and none for a fixed level.
band="$dir/band"
mkdir "$band"
computer_for() {  # store lines after the header: the "computer" object stats prints for them
  printf 'gin-store 1\n%s\nend\n' "$1" > "$band/store.txt"
  "$bin" stats --json --data-dir "$band" | grep -o '"computer":{[^}]*}'
}
check "the strongest band at 5 of 9" '"computer":{"level":"Adaptive","AIScore":8,"AIMode":8}' \
  "$(computer_for $'games_played 9\ngames_won 5\nhands_played 40')"
check "a band between at 9 of 20" '"computer":{"level":"Adaptive","AIScore":6,"AIMode":6}' \
  "$(computer_for $'games_played 20\ngames_won 9\nhands_played 40')"
check "too few hands yet" '"computer":{"level":"Adaptive","AIScore":0,"AIMode":0}' \
  "$(computer_for $'games_played 9\ngames_won 9\nhands_played 29')"
check "a fixed level" '"computer":{"level":"Expert","AIScore":null,"AIMode":null}' \
  "$(computer_for $'computer_level 4\ngames_played 20\ngames_won 9\nhands_played 40')"

out=$("$bin" stats --data-dir "$dir/missing" 2>&1); rc=$?
check "missing folder exit code" 1 "$rc"
check "missing folder message" "gin-rummy stats: $dir/missing is not a folder of the game's data" \
  "$out"

# It only reads: an unreadable store is shown as a fresh record and left as it was.
unreadable="$dir/unreadable"
mkdir "$unreadable"
printf 'gin-store 1\ngames_played 8\n' > "$unreadable/store.txt"
out=$("$bin" stats --json --data-dir "$unreadable" 2>/dev/null); rc=$?
check "unreadable store exit code" 0 "$rc"
check "unreadable store read as fresh" 0 "$(field "$out" games_played)"
check "unreadable store left where it is" "store.txt" "$(ls "$unreadable")"
check "unreadable store unchanged" "$(printf 'gin-store 1\ngames_played 8\n')" \
  "$(cat "$unreadable/store.txt")"

# A record that cannot be true is shown as the nearest true one, never as a negative or above-100
# percentage, and the file is not changed for it.
untrue="$dir/untrue"
mkdir "$untrue"
printf 'gin-store 1\ngames_played 1\ngames_won 2000000000\nhands_played 4\nhands_won 10\nrecord_gins -3\nend\n' \
  > "$untrue/store.txt"
before=$(cat "$untrue/store.txt")
out=$("$bin" stats --json --data-dir "$untrue" 2>/dev/null)
check "untrue record" \
  '{"high_score":0,"games_played":1,"games_won":1,"games_win_ratio":100,"record_longest_win_streak":0,"hands_played":4,"hands_won":4,"hands_win_ratio":100,"record_gins":0,"record_big_gins":0,"record_undercuts":0,"computer":{"level":"Adaptive","AIScore":0,"AIMode":0}}' \
  "$out"
check "untrue record file unchanged" "$before" "$(cat "$untrue/store.txt")"

# Games played by the computer on both seats land in the record the command reads.
played="$dir/played"
summary=$("$bin" sim --games 2 --seed 3 --data-dir "$played" --json)
record=$("$bin" stats --json --data-dir "$played")
check "games played as the sim counted them" "$(field "$summary" games)" \
  "$(field "$record" games_played)"
check "hands played as the sim counted them" "$(field "$summary" hands)" \
  "$(field "$record" hands_played)"
check "games won by the human's seat" "$(field "$summary" human)" "$(field "$record" games_won)"

exit $((failures > 0))
