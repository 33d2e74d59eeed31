#!/usr/bin/env bash
# Boots the game headless with a script: it must reach "Splash" and quit cleanly when told, and a
# failed expectation or an unknown command must fail the run with a message naming the line.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
mkdir -p "$scratch/data"

# run NAME: runs the script $scratch/NAME.txt; leaves the exit code in $code, stderr in NAME.err.
run() {
  timeout 120 "$bin" --headless --data-dir "$scratch/data" --script "$scratch/$1.txt" \
    >"$scratch/$1.out" 2>"$scratch/$1.err"
  code=$?
}

printf 'at 0.5 expect-scene Splash\nat 1 quit\n' >"$scratch/boot.txt"
run boot
[ "$code" -eq 0 ] || fail "boot script exited $code: $(cat "$scratch/boot.err")"

printf 'at 0.5 expect-scene Splash\nat 0.6 expect-scene NoSuchScene\nat 1 quit\n' >"$scratch/wrong_scene.txt"
run wrong_scene
[ "$code" -ne 0 ] || fail "a failed expectation exited 0"
grep -q 'wrong_scene.txt:2' "$scratch/wrong_scene.err" ||
  fail "the failed expectation does not name line 2: $(cat "$scratch/wrong_scene.err")"

printf 'at 0.1 expect-scene Splash\nat 0.2 expect-scene Splash\nat 0.3 dance\nat 1 quit\n' >"$scratch/unknown.txt"
run unknown
[ "$code" -ne 0 ] || fail "an unknown command exited 0"
grep -q 'unknown.txt:3' "$scratch/unknown.err" || fail "the unknown command does not name line 3: $(cat "$scratch/unknown.err")"

e2e_finish "headless boot"
