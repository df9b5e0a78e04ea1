#!/usr/bin/env bash
# A sim stopped by SIGINT or SIGTERM stops at the end of the hand under way: it prints the
# summary so far, keeps the store of --data-dir, leaves no temporary folder behind and exits with
# 128 + the signal. Usage: sim_interrupted.sh GAME WORK_FOLDER
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tmp"

fail() { echo "$*" >&2; [ -f "$work/err" ] && cat "$work/err" >&2; exit 1; }

# Waits, a minute at most, for a path matching the pattern $1: the run's sign that it is under way
# with its signal handlers in place (they come before any folder of its own).
wait_for() {
  for _ in $(seq 6000); do
    compgen -G "$1" >/dev/null && return 0
    sleep 0.01
  done
  fail "no $1 appeared"
}

# stop SIGNAL EXIT_CODE READY_PATTERN [SIM FLAGS...]: a long run, stopped by SIGNAL once READY
# exists; sets `hands` to the hands its summary counts.
stop() {
  local signal=$1 code=$2 ready=$3
  shift 3
  TMPDIR="$work/tmp" "$game" sim --games 1000000 --seed 1 --json "$@" >"$work/out" 2>"$work/err" &
  local pid=$!
  wait_for "$ready"
  kill -s "$signal" "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq "$code" ] || fail "SIG$signal: exit code $rc, not $code"
  grep -q '"interrupted":true' "$work/out" || fail "SIG$signal: no summary: $(cat "$work/out")"
  hands=$(sed -n 's/.*"hands":\([0-9]*\).*/\1/p' "$work/out")
  [ "${hands:-0}" -ge 1 ] || fail "SIG$signal: the summary counts no hand: $(cat "$work/out")"
}

stop INT 130 "$work/tmp/gin-rummy-sim-*"
[ -z "$(ls -A "$work/tmp")" ] || fail "the temporary folder was left behind: $(ls "$work/tmp")"

stop TERM 143 "$work/data" --data-dir "$work/data"
grep -qx "hands_played $hands" "$work/data/store.txt" ||
  fail "the store does not hold the $hands hands played: $(cat "$work/data/store.txt")"
