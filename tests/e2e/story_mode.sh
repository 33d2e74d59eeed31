#!/usr/bin/env bash
# The story from the menu, headless on the simulated clock: a data folder whose first run is behind
# it opens STORY, fights the first level with player 1 autoplayed strong, continues back to the map
# and finds a star on level 1, level 2 selected, both stored and the win reported at the new
# frontier; a stored record whose frontier
# stands on a boss opens that boss's typed line.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"
end_at=170  # script seconds; the seeded 2:0 win (seed 3) is over before, in its third minute

story() { "$bin" prefs --data-dir "$data" dump | python3 -c 'import json,sys; print(json.load(sys.stdin).get("data_storymode", ""))'; }

printf 'at 4 expect-scene GamePlay\nat 4.5 quit\n' >"$scratch/first.txt"
timeout 120 "$bin" --headless --fight --arena 22 --data-dir "$data" --script "$scratch/first.txt" \
  >"$scratch/first.out" 2>"$scratch/first.err" || fail_now "the first run failed: $(tail -3 "$scratch/first.err")"

{
  echo "at 2.6 tap-widget AdInterstitialClose"
  echo "at 3.5 expect-scene Menu1"
  echo "at 4 tap-widget ButtonStory"
  echo "at 5 expect-scene StoryMode"
  echo "at 5.2 expect-text TextOpponent Rally"
  echo "at 5.5 tap-widget ButtonFight"
  echo "at 12 expect-scene GamePlay"
  # The card between rounds waits for its close button; tapping where it sits is harmless otherwise.
  for t in $(seq 13 2 $((end_at - 4))); do echo "at $t tap 0.778 0.21"; done
  echo "at $end_at tap-widget ButtonContinueStory"
  echo "at $((end_at + 2)) expect-scene StoryMode"
  echo "at $((end_at + 2)) expect-text TextOpponent Saltjack"
  echo "at $((end_at + 3)) screenshot map_after_win"
  echo "at $((end_at + 4)) quit"
} >"$scratch/win.txt"
timeout 300 "$bin" --headless --no-draw --autoplay --autoplay-level 9 --seed 3 --window 1280x720 --data-dir "$data" \
  --analytics-log "$scratch/analytics.jsonl" --screenshot-dir "$scratch" --script "$scratch/win.txt" >"$scratch/win.out" 2>"$scratch/win.err" ||
  fail_now "the won level did not lead back to the map: $(grep -v ALSA "$scratch/win.err" | tail -3)"
record=$(story)
case "$record" in
  '{"worldMap":[{"level":[1,0,0,0,0,0,0,0,0,0]}'*'"curWorldMap":0,"curProgress":1,"progressReward":1,"curIndexReward":0}') ;;
  *) fail "the stored story after the win is $record" ;;
esac
# The finished match reports the new frontier: the second level, index 1.
grep -q '"action_name":"finish_level".*"status_mode":"story_mode","value":"1".*"status":"win"' "$scratch/analytics.jsonl" ||
  fail "no story win reported at level 1: $(grep finish_level "$scratch/analytics.jsonl")"

# A frontier on the fifth level: its boss speaks, one character a frame. (The menu's rating
# prompt and the day's login reward, due on this second entry, are taken as answered.)
today=2026-06-01T12:00:00+00:00
prompts_behind "$data" "$today"
"$bin" prefs --data-dir "$data" set data_storymode string \
  '{"worldMap":[{"level":[1,1,1,1,0,0,0,0,0,0]}],"curWorldMap":0,"curProgress":4,"progressReward":4,"curIndexReward":1}'
cat >"$scratch/boss.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 tap-widget ButtonStory
at 4.5 expect-scene StoryMode
at 4.6 expect-widget AnimDialogue
at 8 expect-text DialogueText So you got past my four guards. Let's see how you stand up to a real storm!
at 8 screenshot boss
at 8.5 quit
SCRIPT
timeout 60 "$bin" --headless --no-draw --window 1280x720 --now "$today" --data-dir "$data" --screenshot-dir "$scratch" \
  --script "$scratch/boss.txt" >"$scratch/boss.out" 2>"$scratch/boss.err" ||
  fail "the boss level showed no dialogue: $(grep -v ALSA "$scratch/boss.err" | tail -3)"

e2e_finish story_mode
