#!/usr/bin/env bash
# The main menu, headless on the simulated clock (drawing only the screenshots): a data folder whose
# first run is behind it boots to the menu over its live duel, quick play goes through the online
# opponent search into a fight, the second entry to the menu brings the rating popup, whose stars
# are stored, and a watched video of the free-coin popup adds its coins.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"

# run NAME [ARGS...]: the game on the data folder with script NAME.txt.
run() {
  local name="$1"
  shift
  timeout 200 "$bin" --headless --no-draw --window 1280x720 --seed 3 --data-dir "$data" \
    --screenshot-dir "$scratch" --script "$scratch/$name.txt" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
    fail_now "$name: the run failed: $(grep -v ALSA "$scratch/$name.err" | tail -3)"
}

# pref KEY: a whole-number preference of the dump.
pref() { "$bin" prefs --data-dir "$data" dump | sed -nE 's/.*"'"$1"'":(-?[0-9]+).*/\1/p'; }

# colourful PNG: the screenshot shows a picture, not a blank window.
colourful() {
  local n
  n=$(python3 "$root/tests/e2e/png_colours.py" "$scratch/$1.png") || fail_now "$1.png: $n"
  [ "$n" -ge 40 ] || fail_now "$1.png holds only $n colours"
}

# A quick fight from the command line marks the first run as done, as the tutorial would.
printf 'at 4 expect-scene GamePlay\nat 4.5 quit\n' >"$scratch/first.txt"
timeout 120 "$bin" --headless --fight --arena 22 --data-dir "$data" --script "$scratch/first.txt" \
  >"$scratch/first.out" 2>"$scratch/first.err" || fail_now "the first run failed: $(tail -3 "$scratch/first.err")"

# Online (a service address is set), so quick play is offered its opponent search.
cat >"$scratch/menu.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 4 expect-widget ButtonQuickPlay
at 5 screenshot menu
at 5.5 tap-widget ButtonQuickPlay
at 5.6 tap-widget ButtonQuickPlay
at 7 screenshot searching
at 16 expect-scene GamePlay
at 17 screenshot fight
at 17.5 quit
SCRIPT
run menu --service-url http://127.0.0.1:9
for shot in menu searching fight; do colourful "$shot"; done
[ "$(pref FirstRateCount)" = 1 ] || fail_now "the first menu entry left FirstRateCount at '$(pref FirstRateCount)'"

cat >"$scratch/rate.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 4 expect-widget Star2
at 4.2 screenshot rate
at 4.5 tap-widget Star2
at 8.5 quit
SCRIPT
run rate
colourful rate
[ "$(pref FirstRateCount)" = 2 ] || fail_now "the second menu entry left FirstRateCount at '$(pref FirstRateCount)'"
[ "$(pref StarRate)" = 3 ] || fail_now "three stars were stored as '$(pref StarRate)'"
# coin: the whole-number coin total of the stored profile.
coin() { "$bin" prefs --data-dir "$data" dump | sed -nE 's/.*\\"_coin\\":([0-9]+).*/\1/p'; }
before=$(coin)
# From the third menu entry on, the day's login reward opens first: the back key puts it aside.
cat >"$scratch/coins.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 3.55 key Escape
at 4 tap-widget ButtonFreeCoin
at 4.6 tap-widget ButtonWatch
at 12.2 tap-widget AdVideoFinish
at 12.9 screenshot coins
at 14.5 quit
SCRIPT
run coins
colourful coins
[ "$(coin)" = $((before + 2000)) ] || fail_now "the free-coin video took the coins from $before to '$(coin)'"

# Two players: the panel's FIGHT! button starts the match, with no network needed.
cat >"$scratch/two.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 3.55 key Escape
at 4 tap-widget Button2Player
at 6 expect-widget ButtonFight2Player
at 6.2 screenshot two_players
at 6.4 tap-widget ButtonFight2Player
at 14 expect-scene GamePlay
at 14.5 quit
SCRIPT
run two --offline
colourful two_players
e2e_finish "menu quick play"
