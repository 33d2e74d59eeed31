#!/usr/bin/env bash
# A survival run from the command line, headless: the computer-driven player clears waves until it
# dies. A first run finds the moment of that death; two replays of the same seeded run then answer
# the revival offer: one refuses it and must reach the end screen, pay coins for the score and
# count the run (and its round) in the play statistics; the other watches the video and must go on
# with the same round, the player moving again. Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
horizon=240  # script seconds; the seeded run (seed 4, the player at level 5) dies in round 5 at about 72 s

# The taps that close an interstitial card (a taken item shows one) wherever it sits, every second:
# the same in every run up to the death, so the replays fight the same fight.
card_taps() { for t in $(seq 3 1 "$1"); do echo "at $t tap 0.778 0.21"; done; }

# play NAME SCRIPT_LINES: a fresh headless run of the seeded survival; leaves its data in $scratch/NAME.
play() {
  local dir="$scratch/$1"
  mkdir -p "$dir"
  printf '%s\n' "$2" | sort -t' ' -k2,2g >"$dir/script.txt"
  timeout 300 "$bin" --headless --no-draw --fight --autoplay --autoplay-level 5 --arena -1 --seed 4 --data-dir "$dir/data" \
    --script "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt"
}
why() { grep -v ALSA "$scratch/$1/err.txt" | tail -3; }
dump() { "$bin" prefs --data-dir "$scratch/$1/data" dump; }

# 1. When does the player die, and in which round?
find_lines="$(card_taps $horizon; for t in $(seq 5 0.5 $horizon); do echo "at $t log PopupRevival"; echo "at $t log TextRound"; done; echo "at $horizon.5 quit")"
play find "$find_lines" || fail_now "the run failed: $(why find)"
read -r death round < <(python3 - "$scratch/find/out.txt" <<'PY'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
popups = [r for r in rows if r["name"] == "PopupRevival"]
labels = [r for r in rows if r["name"] == "TextRound"]
# The k-th pair was logged at script second 5 + k / 2. A row's "t" is game time, which stands still
# while a card or popup holds the game, so it runs behind the script's clock the replays tap by.
for k, (popup, label) in enumerate(zip(popups, labels)):
    if popup["active"]:
        print(int(5 + k / 2) + 1, label["text"])
        break
PY
)
[ -n "${death:-}" ] || fail_now "the player never died within $horizon s"
[ "$round" -ge 2 ] || fail "the player died in round $round: no wave was cleared"
start=$(dump find | python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin)["vorkel"])["_coin"])')

# 2. Refused: the end screen, its coins and the statistics.
refuse_lines="$(card_taps $((death - 1)); echo "at $((death + 6)) tap-widget NoThank"; echo "at $((death + 10)) expect-widget ButtonX2Coin"; echo "at $((death + 11)) quit")"
play refuse "$refuse_lines" || fail_now "the refusal run failed: $(why refuse)"
python3 - "$(dump refuse)" "$start" "$round" <<'PY' || failures=$((failures + 1))
import json, sys
prefs, start, round_ = json.loads(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
coins = json.loads(prefs["vorkel"])["_coin"]
tracking = json.loads(prefs["data_tracking"])
best = prefs.get("HighScore", 0)
if best <= 0: sys.exit("FAIL: no high score was stored")
if coins <= start: sys.exit(f"FAIL: the end screen paid no coins ({start} -> {coins})")
if tracking["totalSurvival"] != 1: sys.exit(f"FAIL: totalSurvival is {tracking['totalSurvival']}, not 1")
if tracking["maxRound"] != round_: sys.exit(f"FAIL: maxRound is {tracking['maxRound']}, not the round reached {round_}")
PY

# 3. Revived: the same round goes on and the player moves again.
revive_lines="$(card_taps $((death - 1)); echo "at $((death + 3)) tap-widget ButtonWatchAds"; echo "at $((death + 10)) tap-widget AdVideoFinish"
  for t in $(seq $((death + 12)) 1 $((death + 16))); do echo "at $t log Tete"; echo "at $t log TextRound"; echo "at $t log PopupRevival"; done
  echo "at $((death + 17)) quit")"
play revive "$revive_lines" || fail_now "the revival run failed: $(why revive)"
python3 - "$scratch/revive/out.txt" "$round" <<'PY' || failures=$((failures + 1))
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
by = lambda name: [r for r in rows if r["name"] == name]
heads, rounds, popups = by("Tete"), by("TextRound"), by("PopupRevival")
if not popups or popups[0]["active"]: sys.exit("FAIL: the revival offer is still open after the video")
if rounds[0]["text"] != sys.argv[2]: sys.exit(f"FAIL: the revival went on in round {rounds[0]['text']}, not {sys.argv[2]}")
moved = max(abs(a["x"] - b["x"]) + abs(a["y"] - b["y"]) for a, b in zip(heads, heads[1:]))
if moved < 0.05: sys.exit("FAIL: the revived player does not move")
PY

e2e_finish "survival run"
