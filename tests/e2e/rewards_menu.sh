#!/usr/bin/env bash
# The free chest and the slot machine in the real program, headless on the simulated clock, from a
# profile past the tutorial: each is opened from the menu and paid once by coins and once by a
# rewarded video, and after each run the stored profile differs from the one before by exactly
# the charge and one prize. The first spin ever is three coins. Screenshots stay in the scratch
# folder.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

data="$scratch/data"
today=2026-06-01T12:00:00+00:00  # every run plays on this date

# run NAME SCRIPT-LINES...: a headless run of the lines after the opening ad is closed; 0 when it passed.
run() {
  local name="$1"
  shift
  { echo "at 3 tap-widget AdInterstitialClose"; printf '%s\n' "$@"; } >"$scratch/$name.txt"
  timeout 120 "$bin" --headless --no-draw --now "$today" --data-dir "$data" --window 1280x720 --service-url http://127.0.0.1:9 \
    --ad-video-seconds 1 --screenshot-dir "$scratch/shots_$name" --script "$scratch/$name.txt" \
    >"$scratch/$name.out" 2>"$scratch/$name.err"
}

dump() { "$bin" prefs --data-dir "$data" dump >"$scratch/$1.json"; }

# compare BEFORE AFTER WHAT CHARGE: the profiles differ by the charge and one prize of WHAT
# ("chest" or "slot"); the prize's size is the screen's own range.
compare() {
  python3 - "$scratch/$1.json" "$scratch/$2.json" "$3" "$4" <<'PY' || fail "$2: the stored profile is wrong"
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
what, charge = sys.argv[3], int(sys.argv[4])
a, b = json.loads(before["vorkel"]), json.loads(after["vorkel"])
coins = b["_coin"] - a["_coin"] + charge
gems = b["_gem"] - a["_gem"]
def owned(p):
    return {("weapon", i) for i, w in enumerate(p["weapons"]) if w["isUnlock"]} | \
           {("character", e["key"]) for e in p["tempDictionary"] if e["value"]["isUnlock"]} | \
           {("wing", i) for i, w in enumerate(p["wings"]) if w["isUnlock"]}
new = owned(b) - owned(a)
problems = []
if owned(a) - owned(b): problems.append("something owned was lost")
if what == "chest":
    kinds = [coins in (3000, 4000, 5000), gems in (10, 15, 20), len(new) == 1]
    # a duplicate item gives nothing at all
    if sum(kinds) != 1 and not (coins == 0 and gems == 0 and not new):
        problems.append("not one prize: %d coins, %d gems, new %s" % (coins, gems, sorted(new)))
else:
    small = 30 <= coins <= 750 and gems == 0 and not new
    jackpot = (5000 <= coins <= 10000 and gems == 0 and not new) or (coins == 0 and 50 <= gems <= 150 and not new) \
        or (coins == 0 and gems == 0 and len(new) <= 1)
    if not (small or jackpot): problems.append("not one spin's prize: %d coins, %d gems, new %s" % (coins, gems, sorted(new)))
if problems: sys.exit("; ".join(problems))
PY
}

# A profile past the tutorial with 10000 coins.
run seed "at 4 quit" || fail_now "seed run: $(tail -2 "$scratch/seed.err")"
python3 - "$data/prefs.sqlite3" <<'PY' || fail_now "could not prepare the profile"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
profile = json.loads(db.execute("select value from prefs where key = 'vorkel'").fetchone()[0])
profile["isFirstTut"] = True
profile["_coin"] = 10000
db.execute("update prefs set value = ? where key = 'vorkel'", (json.dumps(profile),))
db.commit()
PY
# The menu's own rating question, asked once at a later start, and the day's login reward are
# behind the player.
prompts_behind "$data" "$today"
dump start

# The chest by coins; the back key takes the result (or leaves a duplicate's second draw).
run chest_coin "at 4 tap-widget ButtonFreeChest" "at 5 screenshot chest" "at 5.2 tap-widget ButtonOpenCoin" \
  "at 6 screenshot chest_result" "at 6.2 key Escape" "at 7 key Escape" "at 8 quit" ||
  fail "chest by coins: $(tail -2 "$scratch/chest_coin.err")"
dump chest_coin
compare start chest_coin chest 2000

# The chest by video: no charge.
run chest_video "at 4 tap-widget ButtonFreeChest" "at 5 tap-widget ButtonOpenVideo" "at 7.5 tap-widget AdVideoFinish" \
  "at 8.5 screenshot chest_video_result" "at 8.7 key Escape" "at 9.5 quit" ||
  fail "chest by video: $(tail -2 "$scratch/chest_video.err")"
dump chest_video
compare chest_coin chest_video chest 0

# The first spin, by coins: three coins, 5000 to 10000 of them, stored before the reels stop.
run slot_coin "at 4 tap-widget ButtonSlotMachine" "at 5 screenshot slot" "at 5.2 tap-widget ButtonCoin" \
  "at 6.5 screenshot slot_spinning" "at 11.5 screenshot slot_prize" "at 11.7 expect-widget ButtonClaim" \
  "at 11.8 tap-widget ButtonClaim" "at 12.5 quit" || fail "slot by coins: $(tail -2 "$scratch/slot_coin.err")"
dump slot_coin
compare chest_video slot_coin slot 2000
python3 - "$scratch/chest_video.json" "$scratch/slot_coin.json" <<'PY' || fail "the first spin was not a coin jackpot"
import json, sys
a, b = (json.loads(json.load(open(p))["vorkel"])["_coin"] for p in sys.argv[1:3])
assert 5000 <= b - a + 2000 <= 10000, b - a
assert json.load(open(sys.argv[2]))["FirstSlotMachine"] == 1
PY

# A spin by video, the machine closed mid-spin: the prize is kept all the same.
run slot_video "at 4 tap-widget ButtonSlotMachine" "at 5 tap-widget ButtonAds" "at 7.5 tap-widget AdVideoFinish" \
  "at 8.5 screenshot slot_video_spinning" "at 8.7 key Escape" "at 8.8 tap-widget Close" "at 10 quit" ||
  fail "slot by video: $(tail -2 "$scratch/slot_video.err")"
dump slot_video
compare slot_coin slot_video slot 0

e2e_finish "rewards menu"
