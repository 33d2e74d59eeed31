#!/usr/bin/env bash
# The collection screen in the real program, headless on the simulated clock: from a fresh data
# folder the autoplayed tutorial hands over to the menu, the first gift is closed, a weapon is
# bought with the starting coins and chosen, and a quick fight starts with it; the stored profile
# shows the purchase and the choice. The purchase is also checked on its own from a profile already
# past the tutorial, so a fault in the first run does not hide one in the screen. Screenshots stay
# in the scratch folder.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

# run NAME DATA SCRIPT [ARGS...]: a headless run of the script on the data folder (drawing only the
# screenshots); 0 when it passed.
run() {
  local name="$1" data="$2" script="$3"
  shift 3
  timeout 200 "$bin" --headless --no-draw --data-dir "$data" --window 1280x720 --service-url http://127.0.0.1:9 \
    --screenshot-dir "$scratch/shots_$name" --script "$script" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"
}

# The buying part, from the menu at time T: Blaster (weapon 4) costs exactly the 500 starting coins.
buy_and_fight() {
  local t="$1"
  cat <<SCRIPT
at $((t + 0)) tap-widget ButtonCollection
at $((t + 1)) screenshot collection_characters
at $((t + 1)).2 tap-widget TabWeapon
at $((t + 2)) screenshot collection_weapons
at $((t + 2)).2 tap-widget Weapon4
at $((t + 2)).8 expect-widget ButtonUnlockCoinWeapon
at $((t + 3)) tap-widget ButtonUnlockCoinWeapon
at $((t + 3)).6 tap-widget Weapon4
at $((t + 4)) screenshot collection_bought
at $((t + 4)).2 tap-widget TabWing
at $((t + 5)) screenshot collection_wings
at $((t + 5)).2 tap-widget ButtonCloseInfo
at $((t + 6)) tap-widget ButtonQuickPlay
at $((t + 20)) expect-scene GamePlay
at $((t + 20)).5 screenshot fight
at $((t + 21)) quit
SCRIPT
}

# check DATA: the stored profile holds the purchase and the choice.
check() {
  "$bin" prefs --data-dir "$1" dump | python3 -c '
import json, sys
p = json.loads(json.load(sys.stdin)["vorkel"])
problems = []
if not p["weapons"][3]["isUnlock"]: problems.append("weapon 4 is not unlocked")
if p["idWeapon"] != 3 or p["idWeaponGameplay"] != 4:
    problems.append("the chosen weapon is %d (number %d), not 3 (4)" % (p["idWeapon"], p["idWeaponGameplay"]))
if p["_coin"] != 0: problems.append("%d coins left, not 0" % p["_coin"])
if problems: sys.exit("; ".join(problems))
' || fail "$2: the stored profile is wrong"
}

# 1. The first run: tutorial by autoplay, the first gift, then the purchase.
{
  echo "at 3 tap-widget AdInterstitialClose"
  echo "at 8 tap-widget ButtonOneHand"
  echo "at 120 expect-scene Menu1"
  echo "at 120.5 tap-widget AdInterstitialClose"
  echo "at 121 screenshot menu_gift"
  echo "at 121.2 tap-widget ButtonClaim"
  buy_and_fight 123
} >"$scratch/first_run.txt"
if run first_run "$scratch/data_first" "$scratch/first_run.txt" --autoplay; then
  check "$scratch/data_first" "first run"
else
  fail "first run: $(tail -2 "$scratch/first_run.err")"
fi

# 2. A profile past the tutorial (as the first gift leaves it), straight into the purchase.
printf 'at 3 tap-widget AdInterstitialClose\nat 4 quit\n' >"$scratch/seed.txt"
run seed "$scratch/data_menu" "$scratch/seed.txt" || fail "seed run: $(tail -2 "$scratch/seed.err")"
python3 - "$scratch/data_menu/prefs.sqlite3" <<'PY' || fail "could not mark the tutorial done"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
profile = json.loads(db.execute("select value from prefs where key = 'vorkel'").fetchone()[0])
profile["isFirstTut"] = True
db.execute("update prefs set value = ? where key = 'vorkel'", (json.dumps(profile),))
db.commit()
PY
{
  echo "at 3 tap-widget AdInterstitialClose"
  buy_and_fight 5
} >"$scratch/purchase.txt"
if run purchase "$scratch/data_menu" "$scratch/purchase.txt"; then
  check "$scratch/data_menu" "purchase"
else
  fail "purchase: $(tail -2 "$scratch/purchase.err")"
fi

e2e_finish "collection purchase"
