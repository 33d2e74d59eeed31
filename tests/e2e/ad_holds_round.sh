#!/usr/bin/env bash
# The between-rounds interstitial holds the game: once the next round's ad is up, no game time
# passes and no fighter moves until its close button is pressed; then the round plays on.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

script="$scratch/ad.txt"
for t in $(seq 3 0.5 70); do echo "at $t log Corps"; echo "at $t log Tete (3)"; done >"$script"
cat >>"$script" <<'END'
at 70.2 expect-widget AdInterstitialClose
at 70.3 tap-widget AdInterstitialClose
END
for t in $(seq 71 0.5 76); do echo "at $t log Corps"; echo "at $t log Tete (3)"; done >>"$script"
echo "at 76.5 quit" >>"$script"

timeout 200 "$bin" --headless --no-draw --fight --autoplay --arena 0 --seed 3 \
  --data-dir "$scratch/data" --script "$script" >"$scratch/ad.out" 2>"$scratch/ad.err" ||
  fail_now "the run failed: $(tail -3 "$scratch/ad.err")"

python3 - "$scratch/ad.out" <<'PY' || failures=$((failures + 1))
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
pairs = list(zip(rows[0::2], rows[1::2]))
held = [i for i in range(1, len(pairs)) if pairs[i][0]["t"] == pairs[i - 1][0]["t"]]
if len(held) < 6:
    sys.exit("FAIL: the game clock never stood still (no ad between rounds?)")
start, end = held[0] - 1, held[-1]
for a, b in pairs[start:end + 1]:
    for ref, row in ((pairs[start][0], a), (pairs[start][1], b)):
        if (row["x"], row["y"], row["angle"]) != (ref["x"], ref["y"], ref["angle"]):
            sys.exit(f"FAIL: {row['name']} moved while the ad was up: {ref} -> {row}")
after = [a["t"] for a, _ in pairs[end + 1:]]
if len(after) < 8 or after[-1] - after[0] < 3:
    sys.exit(f"FAIL: the round did not go on after the ad was closed: {after}")
print(f"ad holds round: clock held for {len(held)} samples, then ran {after[-1] - after[0]:.1f} s")
PY
e2e_finish "ad holds round"
