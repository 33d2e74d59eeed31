#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end a game like a closed window: it books its play time, saves and
# exits with 128 + the signal's number.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

printf 'at 100000 quit\n' >"$scratch/long.txt"
for signal in INT:2 TERM:15 HUP:1; do
  name="${signal%%:*}"
  number="${signal##*:}"
  data="$scratch/$name"
  "$bin" --headless --no-draw --data-dir "$data" --script "$scratch/long.txt" >"$scratch/$name.out" 2>"$scratch/$name.err" &
  game=$!
  # Until the profile has been made and some play time has passed on the simulated clock.
  for _ in $(seq 300); do
    "$bin" prefs --data-dir "$data" dump 2>/dev/null | grep -q vorkel && break
    sleep 0.1
  done
  sleep 0.5
  kill -s "$name" "$game"
  wait "$game"
  code=$?
  [ "$code" -eq $((128 + number)) ] || fail "SIG$name: exit $code, not $((128 + number)): $(tail -3 "$scratch/$name.err")"
  played="$("$bin" prefs --data-dir "$data" dump | sed -nE 's/.*\\"_timePlay\\":([0-9]+).*/\1/p')"
  [ "${played:-0}" -gt 0 ] || fail "SIG$name: no play time saved (_timePlay ${played:-missing})"
done

e2e_finish "stop signals"
