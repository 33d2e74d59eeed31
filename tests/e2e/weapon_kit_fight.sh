#!/usr/bin/env bash
# A headless fight seen from outside through the script's log: the blue bow and its arrow pool sit
# on the blue weapon layer (the arrows hidden until shot), and the red grapple, a two-hand pair,
# shows both its objects on the red weapon layer at the same scale.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

cat >"$scratch/look.txt" <<'SCRIPT'
at 2.5 expect-scene GamePlay
at 2.6 log Arc1
at 2.6 log FlecheBLeu 1
at 2.6 log Grappin2
at 2.6 log Grappin22
at 3 quit
SCRIPT

out="$scratch/look.out"
if timeout 120 "$bin" --headless --no-draw --fight --weapons 7,3 --arena 3 --seed 4 --data-dir "$scratch/data" \
    --script "$scratch/look.txt" >"$out" 2>"$scratch/look.err"; then
  python3 - "$out" <<'PY' || failures=$((failures + 1))
import json, sys
logs = {l["name"]: l for l in map(json.loads, (x for x in open(sys.argv[1]) if x.startswith("{")))}
expected = {"Arc1": (True, 9), "FlecheBLeu 1": (False, 9), "Grappin2": (True, 12), "Grappin22": (True, 12)}
for name, (active, layer) in expected.items():
    line = logs.get(name)
    if not line:
        sys.exit(f"FAIL: no log line for {name}: {sorted(logs)}")
    if line["active"] != active or line["layer"] != layer or len(line.get("scale", [])) != 2:
        sys.exit(f"FAIL: {name} should be active={active} on layer {layer} with a scale: {line}")
if logs["Grappin2"]["scale"] != logs["Grappin22"]["scale"]:
    sys.exit(f"FAIL: the grapple's two objects differ in scale: {logs['Grappin2']} {logs['Grappin22']}")
PY
else
  fail "the fight failed: $(tail -3 "$scratch/look.err")"
fi

e2e_finish "weapon kit fight"
