#!/usr/bin/env bash
# Boots straight into a fight headless, on several arenas: the fight scene must come up, and
# holding Right must carry player 1's torso to the right while it stays on its feet.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

cat >"$scratch/walk.txt" <<'SCRIPT'
at 2.5 expect-scene GamePlay
at 2.6 log Corps
at 2.7 keydown Right
at 5.7 log Corps
at 5.8 keyup Right
at 6 quit
SCRIPT

for arena in 0 12 22 28 -1; do
  out="$scratch/arena_$arena.out"
  if ! timeout 120 "$bin" --headless --fight --arena "$arena" --seed 3 --data-dir "$scratch/data_$arena" \
      --script "$scratch/walk.txt" >"$out" 2>"$scratch/arena_$arena.err"; then
    fail "arena $arena: the run failed: $(tail -3 "$scratch/arena_$arena.err")"
    continue
  fi
  # The two log lines are the torso before and after walking.
  python3 - "$out" "$arena" <<'PY' || failures=$((failures + 1))
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
if len(lines) != 2:
    sys.exit(f"FAIL: arena {sys.argv[2]}: expected two torso logs, got {len(lines)}")
before, after = lines
if after["x"] - before["x"] < 1.5:
    sys.exit(f"FAIL: arena {sys.argv[2]}: the fighter did not walk right ({before['x']:.2f} -> {after['x']:.2f})")
if after["y"] < before["y"] - 3:
    sys.exit(f"FAIL: arena {sys.argv[2]}: the fighter fell ({before['y']:.2f} -> {after['y']:.2f})")
PY
done

e2e_finish "quick fight"
