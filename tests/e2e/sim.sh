#!/usr/bin/env bash
# Computer-against-computer matches: two runs with the same arguments must print the same lines,
# byte for byte, on one worker process or several; each line is one match with its rounds; a
# different seed plays other matches; malformed options are refused.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

sim() {
  local out="$1"
  shift
  timeout 600 "$bin" sim "$@" >"$scratch/$out" 2>"$scratch/$out.err"
  code=$?
}

args=(--matches 3 --seed 7 --weapons 1,2 --arena 3 --ai-levels 5,5 --max-seconds 30)
sim first.jsonl "${args[@]}" --jobs 1
[ "$code" -eq 0 ] || fail "first run exited $code: $(cat "$scratch/first.jsonl.err")"
sim second.jsonl "${args[@]}"
[ "$code" -eq 0 ] || fail "second run exited $code: $(cat "$scratch/second.jsonl.err")"
# The second run takes the default: a worker process per core.
cmp -s "$scratch/first.jsonl" "$scratch/second.jsonl" || fail "two runs with the same arguments differ"

python3 - "$scratch/first.jsonl" <<'PY' || failures=$((failures + 1))
import json, sys
lines = open(sys.argv[1]).read().splitlines()
if len(lines) != 3:
    sys.exit(f"FAIL: expected 3 match lines, got {len(lines)}")
for n, line in enumerate(lines):
    m = json.loads(line)
    if m["seed"] != 7 + n or m["weapons"] != [1, 2] or m["arena"] != 3:
        sys.exit(f"FAIL: line {n} does not echo its match: {line}")
    wins = [sum(r["winner"] == side for r in m["rounds"]) for side in ("blue", "red")]
    if m["score"] != wins or max(wins) != 2 or m["winner"] != ("blue" if wins[0] == 2 else "red"):
        sys.exit(f"FAIL: line {n} score does not follow its rounds: {line}")
    for r in m["rounds"]:
        if r["reason"] not in ("health", "zone", "timeout") or not 0 < r["steps"] <= 1500:
            sys.exit(f"FAIL: line {n} has a bad round: {r}")
        moves = r.get("moves")
        if not (isinstance(moves, list) and len(moves) == 2 and all(isinstance(k, int) and k >= 0 for k in moves)):
            sys.exit(f"FAIL: line {n} has a round without its special moves [blue, red]: {r}")
fired = [sum(r["moves"][side] for m in map(json.loads, lines) for r in m["rounds"]) for side in (0, 1)]
if min(fired) == 0:
    sys.exit(f"FAIL: the sword and the hammer never fired a dash in three matches: {fired}")
    if m["steps"] < sum(r["steps"] for r in m["rounds"]):
        sys.exit(f"FAIL: line {n} match steps below its rounds: {line}")
PY

sim other.jsonl --matches 3 --seed 8 --weapons 1,2 --arena 3 --ai-levels 5,5 --max-seconds 30
[ "$code" -eq 0 ] || fail "seed 8 exited $code"
# Seeds 8 and 9 are the first run's second and third matches, played again on their own.
[ "$(sed -n 1,2p "$scratch/other.jsonl")" = "$(sed -n 2,3p "$scratch/first.jsonl")" ] ||
  fail "a match replayed from its own seed differs"

# Spread over worker processes, the same matches print the same bytes in the same order.
sim jobs.jsonl "${args[@]}" --jobs 2
[ "$code" -eq 0 ] || fail "--jobs 2 exited $code: $(cat "$scratch/jobs.jsonl.err")"
cmp -s "$scratch/first.jsonl" "$scratch/jobs.jsonl" || fail "--jobs 2 prints other lines than one process"

# The wait after each round runs in long frames unless asked to go frame by frame as the game
# does; the fights must come out the same either way: same weapons, arenas, winners, reasons and
# steps of every round (only the match's total, which counts the waits, may differ). Random
# weapons and arenas, so each round's set-up draws too; the seeds include matches that went to a
# third round and rounds cut by the cap.
for seeds in "100 6" "205 3" "731 3"; do
  read -r seed count <<<"$seeds"
  sim paced.jsonl --matches "$count" --seed "$seed" --max-seconds 20 --jobs 2 --frame-by-frame
  [ "$code" -eq 0 ] || fail "frame by frame from seed $seed exited $code: $(cat "$scratch/paced.jsonl.err")"
  sim skipped.jsonl --matches "$count" --seed "$seed" --max-seconds 20 --jobs 2
  [ "$code" -eq 0 ] || fail "long waits from seed $seed exited $code: $(cat "$scratch/skipped.jsonl.err")"
  fights() { sed 's/,"steps":[0-9]*}$/}/' "$scratch/$1"; }
  [ -s "$scratch/paced.jsonl" ] && [ "$(fights paced.jsonl)" = "$(fights skipped.jsonl)" ] ||
    fail "from seed $seed the fights differ when the waits are not run frame by frame:
$(diff <(fights paced.jsonl) <(fights skipped.jsonl) | head -4)"
done

# With wings on both sides each line names them, and a heal never lifts a beaten fighter: a round
# decided on health leaves the loser's bar empty.
sim wings.jsonl --matches 2 --seed 3 --weapons 1,1 --wings 4,2 --arena 0 --ai-levels 5,5 --max-seconds 30 --jobs 2
[ "$code" -eq 0 ] || fail "--wings 4,2 exited $code: $(cat "$scratch/wings.jsonl.err")"
python3 - "$scratch/wings.jsonl" <<'PY' || failures=$((failures + 1))
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
if len(lines) != 2 or any(m.get("wings") != [4, 2] for m in lines):
    sys.exit(f"FAIL: the match lines do not name the wings worn: {lines}")
for m in lines:
    for r in m["rounds"]:
        loser = 1 if r["winner"] == "blue" else 0
        if r["reason"] == "health" and r["health"][loser] != 0:
            sys.exit(f"FAIL: a round won on health left the loser's bar above zero: {r}")
PY

for bad in "--ai-levels 5,0" "--ai-levels 5" "--weapons 41,1" "--wings 1" "--wings 0,99" "--matches 0" "--max-seconds x" "--jobs 0"; do
  # shellcheck disable=SC2086
  sim bad.jsonl $bad
  [ "$code" -eq 2 ] || fail "sim $bad exited $code, expected 2"
  [ -s "$scratch/bad.jsonl" ] && fail "sim $bad printed matches"
done

e2e_finish "sim"
