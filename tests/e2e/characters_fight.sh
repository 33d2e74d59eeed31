#!/usr/bin/env bash
# Quick fights from the command line (headless, drawing only the screenshots) dress both fighters
# from the atlas: over several seeds (each drawing its own opponent) no body picture is ever missing
# and the fight screenshots are real pictures.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

printf 'at 2.5 expect-scene GamePlay\nat 3.5 screenshot fight\nat 3.6 quit\n' >"$scratch/fight.txt"
for seed in 1 2 3; do
  out="$scratch/seed_$seed"
  timeout 120 "$bin" --headless --no-draw --fight --seed "$seed" --window 960x540 --data-dir "$out/data" \
    --screenshot-dir "$out/shots" --script "$scratch/fight.txt" >"$out.log" 2>&1
  code=$?
  [ "$code" -eq 0 ] || fail "seed $seed: exited $code: $(tail -3 "$out.log")"
  grep -q "is not in the atlas" "$out.log" && fail "seed $seed: $(grep "is not in the atlas" "$out.log" | head -2)"
  png="$out/shots/fight.png"
  if [ -s "$png" ]; then
    colours=$(python3 "$root/tests/e2e/png_colours.py" "$png" 2>&1)
    [ "${colours:-0}" -ge 100 ] 2>/dev/null || fail "seed $seed: the fight picture looks empty ($colours colours)"
  else
    fail "seed $seed: no fight screenshot"
  fi
done

e2e_finish "characters fight"
