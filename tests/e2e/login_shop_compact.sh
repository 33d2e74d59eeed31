#!/usr/bin/env bash
# The seven-day login reward, the shop's free weapon and the compact layout in the real program,
# headless on the simulated clock, on one profile past the tutorial:
#  1. seven starts on seven dates (`--now`) each claim the day's reward with the popup's claim
#     button; a second start on the last date offers nothing; the stored profile holds each
#     payment exactly once;
#  2. the shop pays a featured weapon after its videos, with the coin bonus;
#  3. the compact layout (chosen in the settings) starts an offline quick fight, a survival run and a two-player
#     fight with the two characters the login days gave.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

data="$scratch/data"

# run NAME SCRIPT [ARGS...]: a headless run of the script on the profile; 0 when it passed.
run() {
  local name="$1" script="$2"
  shift 2
  timeout 120 "$bin" --headless --no-draw --data-dir "$data" --window 1280x720 --service-url http://127.0.0.1:9 \
    --screenshot-dir "$scratch/shots_$name" --script "$script" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"
}

# profile PYTHON: runs PYTHON with `p` the stored profile and `prefs` every stored key; it ends
# with sys.exit(problem) on a problem.
profile() {
  "$bin" prefs --data-dir "$data" dump | python3 -c "
import json, sys
prefs = json.load(sys.stdin)
p = json.loads(prefs['vorkel'])
$1"
}

# A profile past the tutorial and its first menu entry, with the rating prompt behind it.
printf 'at 3 tap-widget AdInterstitialClose\nat 4 quit\n' >"$scratch/seed.txt"
run seed "$scratch/seed.txt" || fail_now "seed run: $(tail -2 "$scratch/seed.err")"
python3 - "$data/prefs.sqlite3" <<'PY' || fail_now "could not prepare the profile"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
profile = json.loads(db.execute("select value from prefs where key = 'vorkel'").fetchone()[0])
profile["isFirstTut"] = True
profile["isFirstLogin7Day"] = True
db.execute("update prefs set value = ? where key = 'vorkel'", (json.dumps(profile),))
db.commit()
PY
"$bin" prefs --data-dir "$data" set FirstRateCount int 2 >/dev/null || fail_now "could not set the rating count"
start=$(profile 'print(p["_coin"], p["_gem"])') || fail_now "no profile"
read -r coins0 gems0 <<<"$start"

# 1. Seven days, one start each, the evening of each date: the popup opens by itself.
cat >"$scratch/claim.txt" <<'SCRIPT'
at 3 tap-widget AdInterstitialClose
at 4 expect-widget ButtonClaimDay
at 4.2 screenshot login
at 4.4 tap-widget ButtonClaimDay
at 6 expect-no-widget ButtonClaimDay
at 6.5 quit
SCRIPT
for day in 1 2 3 4 5 6 7; do
  run "day$day" "$scratch/claim.txt" --now "2026-03-0${day}T21:30:00+01:00" || fail "day $day: $(tail -2 "$scratch/day$day.err")"
  profile "sys.exit(None if prefs['count_login'] == $day and prefs['login_7_claimed'] == 1 else 'day $day stored count %s, claimed %s' % (prefs['count_login'], prefs['login_7_claimed']))" ||
    fail "day $day was not claimed"
done
printf 'at 3 tap-widget AdInterstitialClose\nat 5 expect-no-widget ButtonClaimDay\nat 5.5 quit\n' >"$scratch/again.txt"
run again "$scratch/again.txt" --now "2026-03-07T23:00:00+01:00" || fail "the same date offered a reward again: $(tail -2 "$scratch/again.err")"
profile "
problems = []
if p['_coin'] != $coins0 + 2000 + 3000 + 5000: problems.append('coins %d, not $coins0 + 10000' % p['_coin'])
if p['_gem'] != $gems0 + 50 + 100: problems.append('gems %d, not $gems0 + 150' % p['_gem'])
owned = {e['key'] for e in p['tempDictionary'] if e['value']['isUnlock']}
for gift in ('char_venom', 'char_ironman'):
    if gift not in owned: problems.append(gift + ' not given')
sys.exit('; '.join(problems) or None)" || fail "the seven days paid wrong"

# 2. The shop: the seed draws the Unicorn (four videos); it and the bonus are paid once.
{
  echo "at 3 tap-widget AdInterstitialClose"
  echo "at 4 tap-widget ButtonShop"
  echo "at 5 expect-widget ButtonWatchFreeWeapon"
  for i in 0 1 2 3; do
    echo "at $((5 + 2 * i)).2 tap-widget ButtonWatchFreeWeapon"
    echo "at $((6 + 2 * i)).4 tap-widget AdVideoFinish"
  done
  echo "at 13.5 screenshot shop_gift"
  echo "at 14 quit"
} >"$scratch/shop.txt"
before=$(profile 'print(p["_coin"])')
run shop "$scratch/shop.txt" --now 2026-03-07T23:10:00+01:00 --seed 3 --ad-video-seconds 0.5 ||
  fail "shop: $(tail -2 "$scratch/shop.err")"
profile "
featured = [32, 33, 34, 36, 38]
earned = [i for i in featured if p['weapons'][i]['isUnlock']]
problems = []
if earned != [38]: problems.append('earned %s, not the Unicorn (38)' % earned)
if p['weapons'][38]['countVideo'] != 4: problems.append('%d videos counted' % p['weapons'][38]['countVideo'])
if p['_coin'] != $before + 5000: problems.append('coins %d, not $before + 5000' % p['_coin'])
sys.exit('; '.join(problems) or None)" || fail "the shop paid wrong"

# 3. The compact layout, switched on in the settings: an offline quick fight, then two players
#    on the login days' characters (roster positions 2 and 4).
cat >"$scratch/compact_quick.txt" <<'SCRIPT'
at 3 tap-widget AdInterstitialClose
at 3.5 tap-widget ButtonSetting
at 4.5 tap-widget ButtonLayout
at 5 key Escape
at 6 tap-widget Button1Player_Menu2
at 7 screenshot compact_quick
at 7.2 tap-widget ButtonCompactFight
at 12 expect-scene GamePlay
at 12.5 quit
SCRIPT
run compact_quick "$scratch/compact_quick.txt" --offline || fail "compact quick fight: $(tail -2 "$scratch/compact_quick.err")"
profile "sys.exit(None if prefs.get('menu_layout_compact') == 1 else 'the layout choice was not stored')" || fail "layout"
{
  echo "at 3 tap-widget AdInterstitialClose"
  echo "at 4 tap-widget Button2Player_Menu2"
  echo "at 5 tap-widget Right1"
  echo "at 5.3 tap-widget Right1"
  for i in 1 2 3 4; do echo "at 5.$((5 + i)) tap-widget Right2"; done
  echo "at 6.5 screenshot compact_two"
  echo "at 6.7 tap-widget ButtonCompactFight"
  echo "at 12 expect-scene GamePlay"
  echo "at 12.5 quit"
} >"$scratch/compact_two.txt"
run compact_two "$scratch/compact_two.txt" --offline || fail "compact two-player fight: $(tail -2 "$scratch/compact_two.err")"
profile "sys.exit(None if (p['idCharacter'], p['idCharacter2']) == ('char_ironman', 'char_venom') else 'fighters %s and %s' % (p['idCharacter'], p['idCharacter2']))" ||
  fail "the two-player fight has the wrong fighters"
# Survival from the compact layout: its mode button, then FIGHT, opens a survival run.
cat >"$scratch/compact_survival.txt" <<'SCRIPT'
at 3 tap-widget AdInterstitialClose
at 4 tap-widget ButtonSurvival_Menu2
at 5 tap-widget ButtonCompactFight
at 11 expect-scene GamePlay
at 11 expect-widget HealthPlayer
at 11.5 quit
SCRIPT
run compact_survival "$scratch/compact_survival.txt" --offline || fail "compact survival: $(tail -2 "$scratch/compact_survival.err")"

e2e_finish "login, shop and compact layout"
