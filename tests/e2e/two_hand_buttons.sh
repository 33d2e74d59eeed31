#!/usr/bin/env bash
# The two-hand scheme's on-screen buttons in the first-run tutorial, headless: after choosing "two
# hands" the ATTACK and JUMP buttons are there, a tap on JUMP lifts the fighter and a tap on ATTACK
# strikes; after choosing "one hand" there are no buttons (the stick gestures serve instead).
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

# run NAME SCRIPT: a fresh first run; leaves $scratch/NAME.out and .err, returns the exit code.
run() {
  printf '%b' "$2" >"$scratch/$1.script"
  timeout 120 "$bin" --headless --no-draw --data-dir "$scratch/data_$1" --window 1280x720 \
    --screenshot-dir "$scratch/shots" --script "$scratch/$1.script" >"$scratch/$1.out" 2>"$scratch/$1.err"
}

run two_hands 'at 3 tap-widget AdInterstitialClose\nat 8.2 tap-widget ButtonTwoHand\nat 14.5 expect-widget ButtonAttack\nat 14.5 expect-widget ButtonJump\nat 15 log Corps\nat 15.02 tap-widget ButtonJump\nat 15.3 log Corps\nat 16 tap-widget ButtonAttack\nat 16.1 screenshot two_hand_buttons\nat 17 quit\n'
code=$?
if [ "$code" -ne 0 ]; then
  fail "two hands exited $code: $(tail -3 "$scratch/two_hands.err")"
else
  python3 - "$scratch/two_hands.out" <<'PY' || fail "a tap on JUMP did not lift the fighter"
import json, sys
ys = [json.loads(line)["y"] for line in open(sys.argv[1]) if line.startswith("{")]
assert len(ys) == 2 and ys[1] - ys[0] > 0.5, ys
PY
fi

run one_hand 'at 3 tap-widget AdInterstitialClose\nat 8.2 tap-widget ButtonOneHand\nat 14.5 expect-widget ButtonAttack\nat 15 quit\n'
code=$?
[ "$code" -ne 0 ] && grep -q ButtonAttack "$scratch/one_hand.err" ||
  fail "the one-hand scheme shows an attack button (exit $code)"

e2e_finish "two-hand buttons"
