#!/usr/bin/env bash
# The start-up on the desktop bridge: the boot screen shows the opening house ad and goes on to
# the game once it is closed; a first run then opens the tutorial fight. A bad analytics log path
# is refused before anything starts.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

printf 'at 1.4 expect-scene Splash\nat 2.6 expect-widget AdInterstitialClose\nat 2.7 screenshot opening_ad\nat 2.8 expect-scene Splash\nat 2.9 tap-widget AdInterstitialClose\nat 3.5 expect-scene GamePlay\nat 3.6 quit\n' \
  >"$scratch/boot.script"
timeout 120 xvfb-run -a "$bin" --data-dir "$scratch/data" --window 960x540 --screenshot-dir "$scratch/shots" \
  --analytics-log "$scratch/boot.jsonl" --script "$scratch/boot.script" >"$scratch/boot.out" 2>"$scratch/boot.err"
code=$?
[ "$code" -eq 0 ] || fail "boot exited $code: $(grep -v ALSA "$scratch/boot.err" | tail -3)"
[ -s "$scratch/shots/opening_ad.png" ] || fail "no screenshot of the opening ad"
grep -q '"user_property":"time_play"' "$scratch/boot.jsonl" || fail "the play time was not reported: $(cat "$scratch/boot.jsonl")"

"$bin" --headless --data-dir "$scratch/data2" --analytics-log /nonexistent-dir/a.jsonl >"$scratch/bad.out" 2>"$scratch/bad.err"
code=$?
[ "$code" -eq 2 ] || fail "an unwritable analytics log gave exit $code"
grep -q "/nonexistent-dir/a.jsonl" "$scratch/bad.err" || fail "the refusal does not name the file: $(cat "$scratch/bad.err")"

e2e_finish "ads startup"
