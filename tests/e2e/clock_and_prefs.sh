#!/usr/bin/env bash
# The tools a test uses to set up a player's state: `prefs set` and `delete` change a data folder's
# store (refusing bad values and a folder a game holds), the menu shows what was set
# (expect-text), and `--now` with `advance-clock` moves the wall clock a script reads
# (log-clock), over an app sent to the background and back.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"

dump() { "$bin" prefs --data-dir "$data" dump; }

# prefs set: each type, and values that are not of their type.
"$bin" prefs --data-dir "$data" set HighScore float 1234.75 || fail "set float failed"
"$bin" prefs --data-dir "$data" set Note string "two words" || fail "set string failed"
"$bin" prefs --data-dir "$data" set Spare int -7 || fail "set int failed"
[ "$(dump)" = '{"HighScore":1234.75,"Note":"two words","Spare":-7}' ] || fail "the store holds $(dump)"
for bad in "int 7x" "int 3000000000" "float nan" "float 1e39" "bool 1"; do
  # shellcheck disable=SC2086
  "$bin" prefs --data-dir "$data" set Bad $bad 2>/dev/null
  [ $? = 2 ] || fail "set Bad $bad was not refused as a bad value"
done
"$bin" prefs --data-dir "$data" delete Spare || fail "delete failed"
"$bin" prefs --data-dir "$data" delete Spare 2>"$scratch/again.err" || fail "deleting a missing key failed"
grep -q 'no preference "Spare"' "$scratch/again.err" || fail "deleting a missing key said nothing"
[ "$(dump)" = '{"HighScore":1234.75,"Note":"two words"}' ] || fail "after delete the store holds $(dump)"

# A folder a game holds (its lock taken) is not written behind the game's back.
flock "$data/ragduel.lock" sleep 1.5 &
sleep 0.5
"$bin" prefs --data-dir "$data" set Late int 1 2>/dev/null
[ $? = 4 ] || fail "set wrote into a folder in use"
wait
dump | grep -q Late && fail "the refused value was stored"

# A quick fight from the command line marks the first run as done, so the next boot reaches the menu.
printf 'at 3 expect-scene GamePlay\nat 3.5 quit\n' >"$scratch/first.txt"
timeout 120 "$bin" --headless --no-draw --fight --arena 22 --data-dir "$data" --script "$scratch/first.txt" \
  >"$scratch/first.out" 2>"$scratch/first.err" || fail "the first run failed: $(tail -3 "$scratch/first.err")"

cat >"$scratch/menu.txt" <<'SCRIPT'
at 0.5 log-clock
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 4 expect-text TextHighScore 1234
at 4 expect-no-widget AdInterstitialClose
at 4.2 app-pause
at 4.4 app-resume
at 5 advance-clock 86400
at 5.2 log-clock
at 5.4 advance-clock -90000
at 5.6 log-clock
at 6 quit
SCRIPT
timeout 120 "$bin" --headless --no-draw --data-dir "$data" --now 2026-03-01T23:59:30+02:00 \
  --script "$scratch/menu.txt" >"$scratch/menu.out" 2>"$scratch/menu.err" ||
  fail "the menu run failed: $(grep -v ALSA "$scratch/menu.err" | tail -3)"
clocks=$(sed -nE 's/.*"clock":"([^"]*)".*/\1/p' "$scratch/menu.out" | tr '\n' ' ')
[ "$clocks" = "2026-03-01T23:59:30+02:00 2026-03-02T23:59:35+02:00 2026-03-01T22:59:35+02:00 " ] ||
  fail "the clock read: $clocks"

# A script expecting text the screen does not show fails at its line, saying what it shows.
cat >"$scratch/wrong.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 4 expect-text TextHighScore 99
at 4.5 quit
SCRIPT
"$bin" --headless --no-draw --data-dir "$data" --script "$scratch/wrong.txt" >/dev/null 2>"$scratch/wrong.err" &&
  fail "a wrong expect-text passed"
grep -q 'wrong.txt:2: widget "TextHighScore" shows "1234", not "99"' "$scratch/wrong.err" ||
  fail "the failure reads: $(grep -v ALSA "$scratch/wrong.err")"

# --now that is not a time is refused before anything opens.
"$bin" --headless --now 2026-02-30T10:00:00Z 2>/dev/null
[ $? = 2 ] || fail "--now accepted February 30th"

e2e_finish clock_and_prefs
