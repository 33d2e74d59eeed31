#!/usr/bin/env bash
# A computer-against-computer round played to its end, headless: the deciding blow plays in slow
# motion (the game clock crawls against the script's real clock, then climbs back to normal speed)
# and the fight scene carries on into the next round. It plays on the tutorial's calm arena, where no
# hazard or moving platform shifts when the round ends. Two great swords, seed 2: the deciding blow
# falls at about 22 s (the axes, hitting softer since their balance, no longer end a round that soon).
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

script="$scratch/round.txt"
for t in $(seq 3 0.1 30); do echo "at $t log Corps"; done >"$script"
echo "at 30.1 expect-scene GamePlay" >>"$script"
echo "at 30.2 quit" >>"$script"

timeout 200 "$bin" --headless --fight --autoplay --weapons 37,37 --arena 22 --seed 2 \
  --data-dir "$scratch/data" --script "$script" >"$scratch/round.out" 2>"$scratch/round.err" ||
  fail_now "the run failed: $(tail -3 "$scratch/round.err")"

python3 - "$scratch/round.out" <<'PY' || failures=$((failures + 1))
import json, sys
times = [json.loads(l)["t"] for l in open(sys.argv[1]) if l.startswith("{")]
steps = [b - a for a, b in zip(times, times[1:])]  # game seconds per tenth of a real second
# A heavy blow's hit-stop dips the clock for a tenth (a clinch of heavy blows for a few tenths in a
# row); slow motion holds it down for longer, about two real seconds.
slow = [i for i in range(len(steps) - 5) if all(d < 0.09 for d in steps[i:i + 6])]
if not slow:
    sys.exit("FAIL: no round ended in slow motion")
first = slow[0]
if min(steps[first:first + 3]) > 0.03:
    sys.exit(f"FAIL: slow motion did not start at a crawl: {steps[first:first + 3]}")
# The clock climbs back over about two real seconds, then runs at normal speed again.
end = first
while end < len(steps) and steps[end] < 0.09:
    end += 1
if end - first > 22:
    sys.exit(f"FAIL: slow motion lasted {end - first} tenths of a second")
after = steps[end + 1:end + 5]
if len(after) < 4 or any(abs(d - 0.1) > 0.015 for d in after):
    sys.exit(f"FAIL: the clock did not come back to normal speed: {after}")
PY
e2e_finish "fight round end"
