#!/usr/bin/env bash
# One game per data folder: while a game runs on a folder a second one refuses it with exit code 4
# (each saves its whole profile, so the last writer would undo the other's progress), or plays
# without saving when started with --read-only; a killed game leaves the folder free; a read-only
# run and a dump leave the folder's files exactly as they were.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"

printf 'at 1 quit\n' >"$scratch/quick.txt"
printf 'at 100000 quit\n' >"$scratch/long.txt"

# run NAME ARGS...: a headless quick run; leaves $code, its stderr in $scratch/NAME.err.
run() {
  local name="$1"
  shift
  timeout 120 "$bin" --headless --no-draw --data-dir "$data" --script "$scratch/quick.txt" "$@" \
    >"$scratch/$name.out" 2>"$scratch/$name.err"
  code=$?
}

# The files of the data folder with their sizes and contents' checksums.
snapshot() { (cd "$data" && for f in *; do echo "$f $(md5sum <"$f")"; done); }

"$bin" --headless --no-draw --data-dir "$data" --script "$scratch/long.txt" \
  >"$scratch/holder.out" 2>"$scratch/holder.err" &
holder=$!
trap 'kill -KILL "$holder" 2>/dev/null' EXIT
# Its profile is stored after the lock is taken. (Polling the lock itself would hold it for a moment
# and could turn the starting game away.)
for _ in $(seq 300); do
  "$bin" prefs --data-dir "$data" dump 2>/dev/null | grep -q vorkel && break
  sleep 0.1
done
flock -n "$data/ragduel.lock" true && fail "the running game holds no lock on its folder"

run second
[ "$code" -eq 4 ] || fail "a second game on a folder in use exited $code, not 4"
grep -q "in use by another running ragduel" "$scratch/second.err" ||
  fail "the refusal does not say the folder is in use: $(cat "$scratch/second.err")"

run readonly --read-only
[ "$code" -eq 0 ] || fail "a --read-only game beside a running one exited $code: $(cat "$scratch/readonly.err")"
grep -q "nothing will be saved" "$scratch/readonly.err" || fail "a --read-only game does not say it saves nothing"

"$bin" prefs --data-dir "$data" dump >"$scratch/dump.json" 2>"$scratch/dump.err" ||
  fail "prefs dump of a folder in use failed: $(cat "$scratch/dump.err")"
grep -q '"vorkel"' "$scratch/dump.json" || fail "the dump of a folder in use shows no profile"

kill -KILL "$holder"
wait "$holder" 2>/dev/null
run after
[ "$code" -eq 0 ] || fail "the folder of a killed game stays refused: exit $code, $(cat "$scratch/after.err")"

before="$(snapshot)"
run idle --read-only
[ "$code" -eq 0 ] || fail "a --read-only game exited $code"
"$bin" prefs --data-dir "$data" dump >/dev/null || fail "prefs dump failed"
[ "$(snapshot)" = "$before" ] || fail "a --read-only run or a dump changed the folder"

"$bin" prefs --data-dir "$scratch/nowhere" dump >/dev/null 2>"$scratch/nowhere.err" &&
  fail "a dump of a missing folder succeeded"
grep -q "no data folder" "$scratch/nowhere.err" || fail "a dump of a missing folder does not say so"
mkdir -p "$scratch/empty"
"$bin" prefs --data-dir "$scratch/empty" dump >/dev/null 2>"$scratch/empty.err" &&
  fail "a dump of a folder without a store succeeded"
[ -z "$(ls -A "$scratch/empty")" ] || fail "a dump created files in an empty folder"

e2e_finish "data folder lock"
