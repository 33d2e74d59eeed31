#!/usr/bin/env bash
# A quick fight at its default level with player 1 autoplayed: the computer fires its weapon's
# special move by letting its stick fall still, so within half a minute the blue blaster's super
# shot must be seen in flight. (Below level 4 the computer almost never lets go, and a watched
# quick fight showed no special move at all.)
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

python3 - >"$scratch/watch.txt" <<'PY'
# The first super bullet, five times a second from the end of the countdown on.
for tenth in range(30, 300, 2):
    print(f"at {tenth / 10:.1f} log Super Balle 1")
print("at 30 quit")
PY

out="$scratch/watch.out"
if timeout 200 "$bin" --headless --no-draw --fight --autoplay --weapons 4,1 --arena 0 --seed 2 \
    --data-dir "$scratch/data" --script "$scratch/watch.txt" >"$out" 2>"$scratch/watch.err"; then
  python3 - "$out" <<'PY' || failures=$((failures + 1))
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
if not lines:
    sys.exit("FAIL: no log line for the blaster's super bullet")
if not any(line["active"] for line in lines):
    sys.exit(f"FAIL: the autoplayed blaster never fired its super shot in {len(lines)} looks")
PY
else
  fail "the fight failed: $(tail -3 "$scratch/watch.err")"
fi

e2e_finish "autoplay release move"
