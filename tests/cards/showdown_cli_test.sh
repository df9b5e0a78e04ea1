#!/usr/bin/env bash
# The showdown command as a player runs it: one answer line per input line, errors on the line
# they belong to, exit code 2 when any line was bad.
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

knocker='"knocker":["AH","2S","2H","2C","2D","3C","4D","6S","7S","8S","QD"]'
defender='"defender":["3H","4H","5H","6H","8H","8C","8D","9S","TS","KD"]'

out=$(printf '%s\n' "{$knocker,$defender}" | "$bin" showdown --json); rc=$?
check "showdown with a lay-off" \
'{"discard":"QD","knockerGroups":[["2S","2H","2C","2D"],["6S","7S","8S"],["AH","3C","4D"]],"knockerDeadwood":8,"defenderGroups":[["3H","4H","5H","6H"],["8H","8C","8D"],["9S","TS","KD"]],"defenderDeadwood":29,"layoff":[[],["9S","TS"]],"defenderGroupsAfter":[["3H","4H","5H","6H"],["8H","8C","8D"],["KD"]],"defenderDeadwoodAfter":10}' \
  "$out"
check "showdown exit code" 0 "$rc"

out=$(printf '%s\n' "{$knocker,$defender}" | "$bin" showdown); rc=$?
check "showdown readable" \
  'discard QD; knocker [2S 2H 2C 2D] [6S 7S 8S] deadwood AH 3C 4D = 8; defender [3H 4H 5H 6H] [8H 8C 8D] deadwood 9S TS KD = 29; lay-off [] [9S TS]; defender after [3H 4H 5H 6H] [8H 8C 8D] deadwood KD = 10' \
  "$out"

out=$(printf '%s\n' \
  '{"knocker":["AS","2S","3S","4S","5H","5C","5D","9C","TC","JC","QC"],"defender":["6H","7H","8H","KD","KS","KH","2D","3D","4H","9D"]}' \
  'not json' \
  '{"knocker":["AH","2S"],"defender":[]}' \
  "{$knocker,\"defender\":[\"AH\",\"4H\",\"5H\",\"6H\",\"8H\",\"8C\",\"8D\",\"9S\",\"TS\",\"KD\"]}" \
  "{$knocker,\"defender\":[\"ZZ\",\"4H\",\"5H\",\"6H\",\"8H\",\"8C\",\"8D\",\"9S\",\"TS\",\"KD\"]}" \
  "{$knocker}" \
  '{"knocker":"AS","defender":[]}' \
  "{$knocker,$defender}" \
  | "$bin" showdown --json); rc=$?
check "showdown from stdin" \
'{"discard":null,"knockerGroups":[["AS","2S","3S","4S"],["5H","5C","5D"],["9C","TC","JC","QC"],[]],"knockerDeadwood":0,"defenderGroups":[["6H","7H","8H"],["KS","KH","KD"],["2D","3D","4H","9D"]],"defenderDeadwood":18,"layoff":[[],[],[]],"defenderGroupsAfter":[["6H","7H","8H"],["KS","KH","KD"],["2D","3D","4H","9D"]],"defenderDeadwoodAfter":18}
{"error":"line 2: not a JSON object: not json"}
{"error":"line 3: field \"knocker\" must hold 11 cards, not 2"}
{"error":"line 4: card AH is in both hands"}
{"error":"line 5: field \"defender\": unknown card \"ZZ\" (a card is a rank A 2-9 T J Q K then a suit S H C D, as in 5S or TH)"}
{"error":"line 6: missing field \"defender\""}
{"error":"line 7: field \"knocker\" must be a list of cards, not \"AS\""}
{"discard":"QD","knockerGroups":[["2S","2H","2C","2D"],["6S","7S","8S"],["AH","3C","4D"]],"knockerDeadwood":8,"defenderGroups":[["3H","4H","5H","6H"],["8H","8C","8D"],["9S","TS","KD"]],"defenderDeadwood":29,"layoff":[[],["9S","TS"]],"defenderGroupsAfter":[["3H","4H","5H","6H"],["8H","8C","8D"],["KD"]],"defenderDeadwoodAfter":10}' \
  "$out"
check "showdown exit code after bad lines" 2 "$rc"

# Gin and big gin allow no lay-off: the defender's cards that would fit stay in its deadwood.
big_gin='"knocker":["AS","2S","3S","4S","5H","5C","5D","9C","TC","JC","QC"]'
gin='"knocker":["AS","2S","3S","4S","5H","5C","5D","9C","TC","JC","KH"]'
fits='"defender":["5S","KC","8C","2H","4H","6H","8H","TH","QH","KD"]'
out=$(printf '%s\n' "{$big_gin,$fits}" "{$gin,$fits}" | "$bin" showdown --json); rc=$?
check "no lay-off at gin or big gin" \
'{"discard":null,"knockerGroups":[["AS","2S","3S","4S"],["5H","5C","5D"],["9C","TC","JC","QC"],[]],"knockerDeadwood":0,"defenderGroups":[["2H","4H","5S","6H","8H","8C","TH","QH","KC","KD"]],"defenderDeadwood":73,"layoff":[[],[],[]],"defenderGroupsAfter":[["2H","4H","5S","6H","8H","8C","TH","QH","KC","KD"]],"defenderDeadwoodAfter":73}
{"discard":"KH","knockerGroups":[["AS","2S","3S","4S"],["5H","5C","5D"],["9C","TC","JC"]],"knockerDeadwood":0,"defenderGroups":[["2H","4H","5S","6H","8H","8C","TH","QH","KC","KD"]],"defenderDeadwood":73,"layoff":[[],[],[]],"defenderGroupsAfter":[["2H","4H","5S","6H","8H","8C","TH","QH","KC","KD"]],"defenderDeadwoodAfter":73}' \
  "$out"
check "no lay-off exit code" 0 "$rc"

if [ "$failures" -eq 0 ]; then echo "showdown cli: all checks passed"; fi
exit $((failures > 0))
