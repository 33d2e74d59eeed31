#!/usr/bin/env bash
# The fighter's abilities by stick, in both control schemes: holding the stick down raises the
# shield bubble at the torso in either scheme; holding it up fires the power jump with one hand
# (two-player matches use that scheme) but only climbs with two hands. A windowed run keeps
# screenshots of the shield and the jump for review.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

cat >"$scratch/abilities.txt" <<'SCRIPT'
at 3.9 expect-scene GamePlay
at 4.0 log Bouclier
at 4.0 keydown Down
at 5.2 log Corps
at 5.2 log Bouclier
at 5.3 keyup Down
at 8.0 keydown Up
at 8.9 log Corps
at 9.2 log Corps
at 9.3 keyup Up
at 9.4 quit
SCRIPT

for scheme in two_hand one_hand; do
  mode=""
  [ "$scheme" = one_hand ] && mode="--two-player"
  out="$scratch/$scheme.out"
  if ! timeout 120 "$bin" --headless --fight $mode --weapons 1,1 --arena 0 --seed 3 \
      --data-dir "$scratch/data_$scheme" --script "$scratch/abilities.txt" >"$out" 2>"$scratch/$scheme.err"; then
    fail "$scheme: the run failed: $(tail -3 "$scratch/$scheme.err")"
    continue
  fi
  python3 - "$out" "$scheme" <<'PY' || failures=$((failures + 1))
import json, sys
logs = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
scheme = sys.argv[2]
if len(logs) != 5:
    sys.exit(f"FAIL: {scheme}: expected five logs, got {len(logs)}")
idle, torso, raised, before_jump, after_jump = logs
if abs(idle["y"] - raised["y"]) < 0.3:
    sys.exit(f"FAIL: {scheme}: the shield bubble never left its rest place")
if abs(raised["x"] - torso["x"]) > 0.3 or abs(raised["y"] - torso["y"]) > 0.3:
    sys.exit(f"FAIL: {scheme}: the shield was not raised at the torso ({raised} vs {torso})")
rise = after_jump["y"] - before_jump["y"]
if scheme == "one_hand" and rise < 1.8:
    sys.exit(f"FAIL: one hand: holding up did not fire the power jump (rose {rise:.2f} in 0.3 s)")
if scheme == "two_hand" and rise > 1.5:
    sys.exit(f"FAIL: two hands: holding up fired a power jump (rose {rise:.2f} in 0.3 s)")
PY
done

# The same moves in a window, for the eye.
cat >"$scratch/look.txt" <<'SCRIPT'
at 4.0 keydown Down
at 5.0 screenshot fight_shield_raised
at 5.3 keyup Down
at 8.0 keydown Up
at 9.1 screenshot fight_power_jump
at 9.3 keyup Up
at 9.4 quit
SCRIPT
if ! timeout 120 xvfb-run -a "$bin" --fight --two-player --weapons 8,22 --arena 0 --seed 3 --window 1280x720 \
    --data-dir "$scratch/data_look" --script "$scratch/look.txt" --screenshot-dir "$scratch/shots" \
    >"$scratch/look.out" 2>"$scratch/look.err"; then
  fail "windowed run: $(tail -3 "$scratch/look.err")"
fi
for shot in fight_shield_raised fight_power_jump; do
  [ -s "$scratch/shots/$shot.png" ] || fail "no screenshot $shot"
done

e2e_finish "fight shield and jump"
