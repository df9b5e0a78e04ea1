#!/usr/bin/env bash
# The meld and decide commands as a player runs them: one answer line per input line, errors on
# the line they belong to, exit code 2 when any line was bad.
set -u
bin=$1
failures=0

check() {  # name, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"
    diff <(echo "$2") <(echo "$3")
    failures=$((failures + 1))
  fi
}

out=$("$bin" meld 5S 6S 7S 8S 8H 8C 2D 3D 4D KH --json); rc=$?
check "meld on the command line" \
  '{"groups":[["2D","3D","4D"],["8S","8H","8C"],["5S","6S","7S"],["KH"]],"deadwood":10}' "$out"
check "meld exit code" 0 "$rc"

out=$("$bin" meld 5s 6s 7s 8s 8h 8c 2d 3d 4d kh); rc=$?
check "meld readable" '[2D 3D 4D] [8S 8H 8C] [5S 6S 7S] deadwood KH = 10' "$out"

out=$(printf 'AS 2S 3S 4H 5H 6H 7D 8D 9D 10D\n5S QQ\n5S 5S\n\n7S 7H 7C 7D 8S 9S 2H 3C QD KD\n' \
      | "$bin" meld --json); rc=$?
check "meld from stdin" \
'{"groups":[["AS","2S","3S"],["4H","5H","6H"],["7D","8D","9D","TD"],[]],"deadwood":0}
{"error":"line 2: unknown card \"QQ\" (a card is a rank A 2-9 T J Q K then a suit S H C D, as in 5S or TH)"}
{"error":"line 3: card \"5S\" appears twice"}
{"error":"line 4: no cards: a hand holds 1 to 11"}
{"groups":[["7S","8S","9S"],["7H","7C","7D"],["2H","3C","QD","KD"]],"deadwood":25}' "$out"
check "meld exit code after bad lines" 2 "$rc"

out=$(printf '%s\n' \
  '{"hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS","KD"],"justTaken":"KD","offered":null,"AIScore":0,"AIMode":0,"outCount":3,"minOutCount":3}' \
  '{"hand":["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS"],"offered":"3H","AIScore":8,"AIMode":0,"outCount":3,"minOutCount":3}' \
  '{"hand":["2S"],"AIScore":"high","AIMode":0,"outCount":0,"minOutCount":3}' \
  '{"hand":["2S"],"AIScore":0,"outCount":0,"minOutCount":3}' \
  '{"hand":["2S","XS"],"AIScore":0,"AIMode":0,"outCount":0,"minOutCount":3}' \
  '{"hand":["2S"],"justTaken":"3S","AIScore":0,"AIMode":0,"outCount":0,"minOutCount":3}' \
  'not json' \
  | "$bin" decide --json); rc=$?
check "decide" \
'{"groups":[["2S","3S","4S"],["6D","7D","8D"],["AH","5H","9C","KS","KD"]],"deadwood":35,"canBigGin":false,"canGin":false,"canKnock":false,"needKnock":false,"outCard":"9C","needPass":null}
{"groups":[["2S","3S","4S"],["6D","7D","8D"],["AH","5H","9C","KS"]],"deadwood":25,"canBigGin":false,"canGin":false,"canKnock":false,"needKnock":false,"outCard":"KS","needPass":true}
{"error":"line 3: field \"AIScore\" must be a number, not \"high\""}
{"error":"line 4: missing field \"AIMode\""}
{"error":"line 5: field \"hand\": unknown card \"XS\" (a card is a rank A 2-9 T J Q K then a suit S H C D, as in 5S or TH)"}
{"error":"line 6: \"justTaken\" 3S is not in the hand"}
{"error":"line 7: not a JSON object: not json"}' "$out"
check "decide exit code after bad lines" 2 "$rc"

# With a level, the level answers from the computer's view: the table's own play at a band, here
# with a history that agrees with the hand, and a history that does not.
out=$(printf '%s\n' \
  '{"level":"6:8","hand":["2S","3S","4S","6D","7D","8D","AH","2H","3H","4H"],"history":{"pile":["QC","9C"]}}' \
  '{"level":"2","hand":["2S","3S","4S","6D","7D","8D","AH","2H","3H","4H","KC"],"outCount":3}' \
  '{"level":"Expert","hand":["2S","3S","4S","6D","7D","8D","AH","2H","3H","4H"],"history":{"pile":["QC","4H"]}}' \
  | "$bin" decide --json); rc=$?
check "decide with a level" \
'{"level":"Adaptive 6:8","action":"drawStock","card":null}
{"level":"Adaptive 2:2","action":"gin","card":null}
{"error":"line 3: 4H is both in the hand and on the pile"}' "$out"
check "decide with a level exit code" 2 "$rc"

if [ "$failures" -eq 0 ]; then echo "cli: all checks passed"; fi
exit $((failures > 0))
