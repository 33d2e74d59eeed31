#!/usr/bin/env bash
# Plays a quick fight to its end popup in a real window, then asks for the doubling video: one run
# watches the desktop's rewarded video to its end and must add twice the match's coins, the other
# closes it early and must add nothing. The stored coins are read three times per run: after the
# match has started, while the end popup waits (the match's coins are in), and after the run.
# Args: binary, source root, scratch folder.
set -u
bin="$1"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
popup_at=120  # game seconds; a seeded match of three long rounds is over well before

coins() {
  "$bin" prefs --data-dir "$1" dump | python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin)["vorkel"])["_coin"])'
}

# Waits (real time) for the game to write a screenshot, the run's sign that it reached that point.
wait_for() {
  for _ in $(seq 1 600); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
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

# One run; prints nothing when it went as expected, else the reason.
check_run() {
  local answer="$1" dir="$scratch/$1"
  local shots="$dir/shots"
  mkdir -p "$shots"
  write_script "$answer" >"$dir/script.txt"
  timeout 280 xvfb-run -a "$bin" --fight --autoplay --seed 3 --arena 5 --data-dir "$dir/data" \
    --screenshot-dir "$shots" --script "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt" &
  local pid=$!
  if ! wait_for "$shots/started.png" "$pid"; then
    wait "$pid"; echo "the fight did not start: $(grep -v ALSA "$dir/err.txt" | tail -3)"; return
  fi
  local start earned added expected=0
  start=$(coins "$dir/data")
  if ! wait_for "$shots/popup.png" "$pid"; then
    wait "$pid"; echo "no end popup: $(grep -v ALSA "$dir/err.txt" | tail -3)"; return
  fi
  earned=$(( $(coins "$dir/data") - start ))
  if ! wait "$pid"; then echo "the run failed: $(grep -v ALSA "$dir/err.txt" | tail -3)"; return; fi
  added=$(( $(coins "$dir/data") - start - earned ))
  [ "$answer" = finish ] && expected=$((2 * earned))
  if [ "$earned" -le 0 ]; then
    echo "the end popup paid no coins"
  elif [ "$added" -ne "$expected" ]; then
    echo "the video added $added coins to the $earned of the match, expected $expected"
  fi
}

# Both runs at once, each on its own virtual screen.
for answer in finish close; do check_run "$answer" >"$scratch/$answer.result" 2>&1 & done
wait
for answer in finish close; do
  if [ -s "$scratch/$answer.result" ]; then
    echo "FAIL: $answer: $(cat "$scratch/$answer.result")"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "end game doubling: ok"
exit "$failures"
