#!/usr/bin/env bash
# A new arena is content only: a copy of the assets gains arena 41 as one template and one table
# row, passes `ragduel check`, and a headless fight and a simulated match are played on it. A row
# naming a template that does not exist fails the check with the file and JSON pointer of the row,
# once, a scene field naming an arena the table lacks fails it too, and --arena refuses a number the
# table does not hold.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

content="$scratch/assets"
cp -rL "$root/assets" "$content"
python3 - "$content" <<'PY'
import json, sys
root = sys.argv[1]
arena = json.load(open(f"{root}/prefabs/arenas/Map39.json"))
arena["name"] = "Map41"
arena["components"][0]["MapNum"] = 41
arena["components"][0]["title"] = "Harbour Roofs"
json.dump(arena, open(f"{root}/prefabs/arenas/Map41.json", "w"), indent=1)
path = f"{root}/arenas/table.json"
text = open(path).read()
last = '{"number": 40, "template": "ArenaTest", "background": 1, "clouds": true, "showcase": true}'
assert last in text
open(path, "w").write(text.replace(last, last + ',\n  {"number": 41, "template": "Map41", "background": 1}'))
PY

"$bin" check --assets "$content" >"$scratch/check.out" 2>&1 ||
  fail "check refused the content with arena 41: $(tail -5 "$scratch/check.out")"

printf 'at 3 expect-scene GamePlay\nat 3.1 log Map41\nat 3.5 quit\n' >"$scratch/fight.script"
timeout 120 "$bin" --assets "$content" --headless --no-draw --fight --arena 41 --autoplay --seed 5 \
  --data-dir "$scratch/data" --script "$scratch/fight.script" >"$scratch/fight.out" 2>"$scratch/fight.err" ||
  fail "the fight on arena 41 did not run: $(tail -3 "$scratch/fight.err")"
grep -q '"name":"Map41"' "$scratch/fight.out" || fail "the fight did not spawn arena 41's template"

timeout 200 "$bin" sim --assets "$content" --arena 41 --matches 1 --seed 3 --max-seconds 20 --jobs 1 \
  >"$scratch/sim.out" 2>"$scratch/sim.err" || fail "the simulated match on arena 41 failed: $(tail -3 "$scratch/sim.err")"
grep -q '"arena":41,' "$scratch/sim.out" || fail "the simulated match was not on arena 41: $(cat "$scratch/sim.out")"

# The shipped table has no arena 41: the same command line is refused, naming the table's range.
"$bin" --headless --fight --arena 41 --data-dir "$scratch/data2" >"$scratch/refused.out" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "--arena 41 on the shipped content exited $code, not 2"
grep -qF -- "--arena expects an arena of arenas/table.json (-1..40, 21 for a random one), got 41" "$scratch/refused.out" ||
  fail "--arena 41 was not refused by the table: $(cat "$scratch/refused.out")"

# A row whose template is missing: reported once, at the row's pointer.
python3 - "$content" <<'PY'
import sys
path = f"{sys.argv[1]}/arenas/table.json"
text = open(path).read()
row = '{"number": 41, "template": "Map41", "background": 1}'
open(path, "w").write(text.replace(row, row + ',\n  {"number": 42, "template": "Map42", "background": 2}'))
PY
expect_one_check_problem "$content" "a row naming a missing template" \
  'arenas/table\.json: /rows/42/template: no prefab arenas/Map42\.json'

# A scene's set-up asking for arenas from one past the table: the field is named, once.
python3 - "$content" <<'PY'
import sys
path = f"{sys.argv[1]}/arenas/table.json"
text = open(path).read()
open(path, "w").write(text.replace(',\n  {"number": 42, "template": "Map42", "background": 2}', ""))
path = f"{sys.argv[1]}/prefabs/scenes/Menu1.json"
text = open(path).read()
assert '"minMap": 0,' in text
open(path, "w").write(text.replace('"minMap": 0,', '"minMap": 42,', 1))
PY
expect_one_check_problem "$content" "a scene asking for arena 42" \
  'scenes/Menu1\.json: /children/[0-9]+/components/[0-9]+/minMap: no arena 42 in arenas/table\.json'

e2e_finish "arena from data"
