#!/usr/bin/env bash
# A new weapon is content only: a copy of the assets gains weapon 41 as one prefab and one
# catalogue row, passes `ragduel check`, and a simulated match is fought with it on both sides. A
# row naming a prefab that does not exist fails the check at the row's JSON pointer, and --weapons
# refuses a number the shipped catalogue does not hold.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

content="$scratch/assets"
cp -rL "$root/assets" "$content"
python3 - "$content" <<'PY'
import json, sys
root = sys.argv[1]
weapon = json.load(open(f"{root}/prefabs/weapons/sword.json"))
weapon["name"] = "Cutlass"
json.dump(weapon, open(f"{root}/prefabs/weapons/cutlass.json", "w"), indent=1)
path = f"{root}/catalogue/weapons.json"
text = open(path).read()
row = {"number": 41, "stem": "Cutlass", "name": "Cutlass", "blue": ["Cutlass1"], "red": ["Cutlass2"],
       "behaviour": "Sword", "prefab": "weapons/cutlass.json", "price": {"coin": 900, "gem": 12, "video": 3}}
assert text.rstrip().endswith("\n]}")
open(path, "w").write(text.rstrip()[:-3] + ",\n  " + json.dumps(row) + "\n]}\n")
PY

"$bin" check --assets "$content" >"$scratch/check.out" 2>&1 ||
  fail "check refused the content with weapon 41: $(tail -5 "$scratch/check.out")"

timeout 200 "$bin" sim --assets "$content" --weapons 41,41 --arena 3 --matches 1 --seed 2 --max-seconds 20 --jobs 1 \
  >"$scratch/sim.out" 2>"$scratch/sim.err" || fail "the match with weapon 41 failed: $(tail -3 "$scratch/sim.err")"
grep -q '"weapons":\[41,41\]' "$scratch/sim.out" || fail "the match was not fought with weapon 41: $(cat "$scratch/sim.out")"

"$bin" sim --weapons 41,1 --matches 1 >"$scratch/refused.out" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "--weapons 41 on the shipped content exited $code, not 2"
grep -qF -- "--weapons expects two numbers 0..40" "$scratch/refused.out" ||
  fail "--weapons 41 was not refused by the catalogue: $(cat "$scratch/refused.out")"

sed -i 's|"prefab": "weapons/cutlass.json"|"prefab": "weapons/cutlass2.json"|' "$content/catalogue/weapons.json"
expect_one_check_problem "$content" "a row naming a missing prefab" \
  'catalogue/weapons\.json: /weapons/40/prefab: no prefab weapons/cutlass2\.json'

e2e_finish "weapon from data"
