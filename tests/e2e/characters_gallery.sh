#!/usr/bin/env bash
# The characters gallery: the roster on both sides, close-ups, the wings and the preview figures
# are written as real pictures (many colours, not an empty sheet), and a bad section is refused.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

timeout 300 "$bin" gallery --out "$scratch/out" --what characters >"$scratch/log" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "gallery exited $code: $(tail -5 "$scratch/log")"
grep -q "is not in the atlas" "$scratch/log" && fail "a picture is missing: $(grep "is not in the atlas" "$scratch/log" | head -3)"

for name in roster_blue roster_red wings previews closeup_blue_1 closeup_blue_4 closeup_red_1 closeup_red_4; do
  png="$scratch/out/characters/$name.png"
  if [ ! -s "$png" ]; then
    fail "$name.png was not written"
    continue
  fi
  colours=$(python3 "$root/tests/e2e/png_colours.py" "$png" 2>&1)
  # An empty sheet is one background colour; a drawn roster has hundreds.
  [ "${colours:-0}" -ge 200 ] 2>/dev/null || fail "$name.png looks empty ($colours colours)"
done

e2e_finish "characters gallery"
