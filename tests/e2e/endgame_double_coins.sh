#!/usr/bin/env bash
# Plays a quick fight to its end popup, headless, then asks for the doubling video: one run
# watches the desktop's rewarded video to its end and must add twice the match's coins, the other
# closes it early and must add nothing. The stored coins are read at three points: after the match
# has started, while the end popup waits (the match's coins are in), and after the run. A headless
# run races through its game time, so the first two points are the same seeded fight replayed on
# the simulated clock and stopped there; a replay that went differently fails the coin sums.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
popup_at=120  # game seconds; a seeded match of three long rounds is over well before

coins() {
  "$bin" prefs --data-dir "$1" dump | python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin)["vorkel"])["_coin"])'
}

write_script() {
  local answer="$1"
  echo "at 2 screenshot started"
  # A card between rounds waits for its close button; tapping where it sits is harmless otherwise.
  for t in $(seq 10 2 $((popup_at - 4))); do echo "at $t tap 0.778 0.21"; done
  echo "at $((popup_at - 1)) screenshot waiting"
  echo "at $popup_at expect-widget ButtonX2Coin"
  echo "at $popup_at screenshot popup"
  echo "at $((popup_at + 1)) tap-widget ButtonX2Coin"
  echo "at $((popup_at + 2)) expect-widget AdVideoClose"
  echo "at $((popup_at + 2)) screenshot video"
  if [ "$answer" = finish ]; then
    echo "at $((popup_at + 8)) tap-widget AdVideoFinish"
  else
    echo "at $((popup_at + 3)) tap-widget AdVideoClose"
    echo "at $((popup_at + 5)) expect-widget ButtonX2Coin"
  fi
  echo "at $((popup_at + 10)) screenshot after"
  echo "at $((popup_at + 11)) quit"
}

# play NAME SCRIPT_LINES: a fresh headless run of the seeded fight; leaves its data in $scratch/NAME.
play() {
  local dir="$scratch/$1"
  mkdir -p "$dir/shots"
  printf '%s\n' "$2" >"$dir/script.txt"
  timeout 120 "$bin" --headless --no-draw --fight --autoplay --seed 3 --arena 5 --data-dir "$dir/data" \
    --screenshot-dir "$dir/shots" --script "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt"
}

# played NAME SHOT: the run NAME reached its screenshot SHOT and exited cleanly.
played() { [ -s "$scratch/$1/shots/$2.png" ] && [ "$3" -eq 0 ]; }
why() { grep -v ALSA "$scratch/$1/err.txt" | tail -3; }

# The two readings before the video: the match under way, and its end popup waiting.
play started "$(write_script finish | sed -n 1p; echo "at 2.1 quit")"
code=$?
played started started "$code" || fail_now "the fight did not start: $(why started)"
play popup "$(write_script finish | sed "/^at $((popup_at + 1)) /,\$d"; echo "at $popup_at.5 quit")"
code=$?
played popup popup "$code" || fail_now "no end popup: $(why popup)"
start=$(coins "$scratch/started/data")
earned=$(( $(coins "$scratch/popup/data") - start ))
[ "$earned" -gt 0 ] || fail_now "the end popup paid no coins"

# One run to its end; prints nothing when it went as expected, else the reason.
check_run() {
  local answer="$1" added expected=0
  play "$answer" "$(write_script "$answer")"
  local code=$?
  played "$answer" after "$code" || { echo "the run failed: $(why "$answer")"; return; }
  added=$(( $(coins "$scratch/$answer/data") - start - earned ))
  [ "$answer" = finish ] && expected=$((2 * earned))
  [ "$added" -eq "$expected" ] || echo "the video added $added coins to the $earned of the match, expected $expected"
}

for answer in finish close; do check_run "$answer" >"$scratch/$answer.result" 2>&1; done
for answer in finish close; do
  [ -s "$scratch/$answer.result" ] && fail "$answer: $(cat "$scratch/$answer.result")"
done

e2e_finish "end game doubling"
