#!/usr/bin/env bash
# `ragduel check` passes on the shipped content and names the file and JSON pointer of each fault
# planted in a copy of it (a table row naming a missing template, a row whose template is another
# arena, a string key the English table lacks, a sprite the atlas lacks, a story reward track whose
# targets fall, a weapon picture and a prize picture the atlas lacks). The program finds its
# content beside itself: an installed copy, started from another folder, plays a headless fight.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

"$bin" check >"$scratch/shipped.out" 2>&1 || fail "check on the shipped content: $(tail -5 "$scratch/shipped.out")"

broken="$scratch/broken"
cp -rL "$root/assets" "$broken"
python3 - "$broken" <<'PY'
import sys
root = sys.argv[1]
def edit(path, old, new):
    text = open(f"{root}/{path}").read()
    assert old in text, (path, old)
    open(f"{root}/{path}", "w").write(text.replace(old, new, 1))
edit("arenas/table.json", '"template": "Map4"', '"template": "Map99"')
edit("arenas/table.json", '"template": "Map5"', '"template": "Map6"')
edit("prefabs/ui/menu_main.json", '"key": "menu_free_chest"', '"key": "menu_no_such_key"')
edit("prefabs/weapons/sword.json", '"sprite": "weapon_sword"', '"sprite": "weapon_no_such_sprite"')
edit("story/story.json", '"target": 6', '"target": 2')
edit("catalogue/weapon_pictures.json", '"sprite": "weapon_hammer"', '"sprite": "weapon_no_hammer"')
edit("catalogue/rewards.json", '"sprite": "weapon_hammer"', '"sprite": "weapon_no_such_picture"')
PY
"$bin" check --assets "$broken" >"$scratch/broken.out" 2>&1
code=$?
[ "$code" -eq 1 ] || fail "check on broken content exited $code, not 1"
expected=(
  'arenas/table.json: /rows/4/template: no prefab arenas/Map99.json'
  'arenas/table.json: /rows/5/template: arenas/Map6.json is not arena 4'
  'ui/menu_main.json: /children/8/children/1/components/2/key: no English string "menu_no_such_key"'
  'weapons/sword.json: /children/0/components/0/sprite: no sprite "weapon_no_such_sprite"'
  'story/story.json: /listDataRewards/1/target: targets must rise from 1'
  'catalogue/weapon_pictures.json: /pictures/1/sprite: no sprite "weapon_no_hammer"'
  'catalogue/rewards.json: /weaponPictures/1/sprite: no sprite "weapon_no_such_picture"')
for line in "${expected[@]}"; do
  grep -qF "$line" "$scratch/broken.out" || fail "check did not report: $line"
done
[ "$(wc -l <"$scratch/broken.out")" -eq "${#expected[@]}" ] ||
  fail "check reported more than the ${#expected[@]} planted faults: $(cat "$scratch/broken.out")"

"$bin" check --assets "$scratch/nowhere" >"$scratch/nowhere.out" 2>&1
[ $? -eq 2 ] || fail "a folder without content is not refused with code 2"

# An installed copy finds its content under <prefix>/share/ragduel, wherever it is started from.
build=$(dirname "$bin")
if cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.out" 2>&1; then
  [ -f "$scratch/prefix/share/applications/ragduel.desktop" ] || fail "no .desktop file installed"
  printf 'at 3 expect-scene GamePlay\nat 3.5 quit\n' >"$scratch/fight.script"
  (cd "$scratch" && timeout 120 "$scratch/prefix/bin/ragduel" --headless --no-draw --fight --autoplay \
    --data-dir "$scratch/data" --script "$scratch/fight.script" >"$scratch/installed.out" 2>&1) ||
    fail "the installed copy did not play a fight: $(tail -3 "$scratch/installed.out")"
else
  fail "cmake --install failed: $(tail -3 "$scratch/install.out")"
fi

e2e_finish "content check"
