#!/usr/bin/env bash
# Hostile input given to gin-rummy as a script would give it: lines nesting brackets 80,000 deep,
# a megabyte in one token, terminal escape sequences, numbers no player means, a trace nobody can
# write. Each must get one short, printable message and its exit code, never a crash or a hang.
set -u
bin=$1
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Fails `name` unless `file` is `lines` lines, each at most 300 bytes with no control character.
short_printable() {  # name, file, lines
  local count
  count=$(wc -l <"$2")
  [ "$count" -eq "$3" ] || fail "$1: $count lines, not $3"
  if [ "$(awk 'length($0) > 300' "$2" | wc -l)" -ne 0 ]; then fail "$1: a line longer than 300 bytes"; fi
  if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$2"; then fail "$1: a control character"; fi
}

deep=$(head -c 80000 /dev/zero | tr '\0' '[')$(head -c 80000 /dev/zero | tr '\0' ']')
big=$(head -c 1000000 /dev/zero | tr '\0' 'Q')
arg=${big:0:100000}  # one argument can hold no more than 128 KB
esc=$'\e[2J\e]0;owned\a'
knocker='"knocker":["AH","2S","2H","2C","2D","3C","4D","6S","7S","8S","QD"]'

printf '%s\n' "{\"hand\":$deep}" "{\"hand\":[\"$big\"]}" "{\"hand\":[\"$esc\"]}" \
  "{\"hand\":$big}" "$big" "{\"hand\":[\"2S\"],\"AIScore\":[$esc]}" >"$dir/decide.in"
ten=$(printf '"%s",' AH 2S 2H 2C 2D 3C 4D 6S 7S 8S)
printf '%s\n' "{\"knocker\":[$ten$deep],\"defender\":[]}" "{$knocker,\"defender\":{\"a\":$deep}}" "{\"knocker\":[\"$big\"],\"defender\":[]}" \
  "{\"knocker\":[$ten\"$esc\"],\"defender\":[]}" \
  "{\"knocker\":\"$esc\",\"defender\":[]}" >"$dir/showdown.in"
printf '%s\n' "$big" "5S $esc" "$deep" >"$dir/meld.in"
for command in decide showdown meld; do
  for json in "" --json; do
    name="$command $json"
    "$bin" $command $json <"$dir/$command.in" >"$dir/out" 2>"$dir/err"; rc=$?
    [ "$rc" -eq 2 ] || fail "$name: exit code $rc, not 2"
    short_printable "$name" "$dir/out" "$(wc -l <"$dir/$command.in")"
    pattern='^error: line [0-9]+: '
    [ -n "$json" ] && pattern='^\{"error":"line [0-9]+: .*"\}$'
    if grep -Evq "$pattern" "$dir/out"; then fail "$name: a line that is not its error"; fi
  done
done
grep -q 'nest deeper than 16' <("$bin" decide --json <"$dir/decide.in") ||
  fail "decide: the deep line is not named as too deep"

# Refused flags: exit 2, one short printable line naming the range in words.
flag_case() {  # expected text, args...
  local want=$1
  shift
  # Never a window, and a value that would run for ever fails here instead of hanging the suite.
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$bin" "$@" >"$dir/out" 2>"$dir/err" \
    </dev/null; rc=$?
  local name="gin-rummy $(printf '%.40s ' "$@")"
  [ "$rc" -eq 2 ] || fail "$name: exit code $rc, not 2"
  short_printable "$name" "$dir/err" 1
  grep -qF -- "$want" "$dir/err" || fail "$name: no \"$want\" in: $(head -c 300 "$dir/err")"
}
flag_case "from 1 to 1000000" sim --games 0
flag_case "from 1 to 1000000" sim --games 99999999999999999999
flag_case "from 1 to 1000000" sim --games "$arg"
flag_case "from 0 to 4294967295" sim --seed -1
flag_case '\x1b' sim --levels "$esc"
flag_case "from 0.05 to 4" pictures --sheet "$dir/s.png" --scale nan
flag_case "from 0.05 to 4" pictures --sheet "$dir/s.png" --scale 1e-300
flag_case "from 0.1 to 100" play --speed 1e-300
flag_case "from 0.1 to 100" play --speed 1e-30 --screenshot "$dir/x.png" --at 0.5
flag_case "from 0 to 3600" play --screenshot "$dir/x.png" --at 1e308
flag_case "from 64 to 16384" play --window "$esc"
flag_case "from 0 to 1000" play --safe-insets 80,99999
flag_case "--speed" --speed "$arg"
flag_case "unexpected argument" sim "$arg" "$arg"
flag_case '\x1b' "$esc"
flag_case '\x1b' pictures --sheet "$dir/s.png" --only "$esc"
flag_case "from 1 to 1000000" arena --levels Hard,Easy --games 0
flag_case "from 1 to 1024" arena --levels Hard,Easy --jobs 0
flag_case "two strengths as A,B" arena --levels Hard
flag_case '\x1b' arena --levels "Hard,$esc"

# A trace that cannot be written fails the run.
"$bin" sim --games 1 --seed 3 --trace /dev/full >"$dir/out" 2>"$dir/err"; rc=$?
[ "$rc" -eq 1 ] || fail "sim --trace /dev/full: exit code $rc, not 1"
grep -q "trace could not be written" "$dir/err" || fail "sim --trace /dev/full: $(cat "$dir/err")"

if [ "$failures" -eq 0 ]; then echo "bad input: all checks passed"; fi
exit $((failures > 0))
