#!/usr/bin/env bash
# The profile through real runs: a first boot stores "FirstTime" and a profile whose keys stand in
# their fixed order with only the default character owned; a second run leaves it as it was; an
# unreadable stored profile is set aside and a new one starts.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

# boot DATA SCRIPT: a headless run of the script text on the data folder; leaves $code.
boot() {
  printf '%b' "$2" >"$scratch/script.txt"
  timeout 120 "$bin" --headless --data-dir "$1" --script "$scratch/script.txt" >"$scratch/out" 2>"$scratch/err"
  code=$?
  [ "$code" -eq 0 ] || fail "run on $1 exited $code: $(cat "$scratch/err")"
}

# value DATA KEY: a string preference of the dump, unescaped.
value() {
  "$bin" prefs --data-dir "$1" dump | sed -nE 's/.*"'"$2"'":"(([^"\\]|\\.)*)".*/\1/p' | sed 's/\\"/"/g; s/\\\\/\\/g'
}
profile() { value "$1" vorkel; }

# The top-level keys of a profile text, in order, on one line (its lists hold no lists).
keys() {
  sed 's/\[[^]]*\]/[]/g' <<<"$1" | grep -o '"[A-Za-z0-9_]*":' | tr -d '":' | tr '\n' ' '
}

data="$scratch/fresh"
boot "$data" 'at 1 quit\n'
dump="$("$bin" prefs --data-dir "$data" dump)"
grep -q '"FirstTime":1[,}]' <<<"$dump" || fail "FirstTime is not 1: $dump"
first="$(profile "$data")"
expected_keys="_coin _gem idCharacter idCharacter2 idWeapon idWeaponGameplay idWeapon2 idWeaponGameplay2 isFirstTut
isFirstLogin7Day countPlayNoAds countShowRate countShowRateDay2 countShowRateDay3 idWing1 idWing2 isLikePageFB
progressStory control weapons tempDictionary wings _levelStoryy _socialID _totalCoin _spendCoin _timePlay
_timePlayLevel _adsCount"
[ "$(keys "$first")" = "$(echo $expected_keys) " ] || fail "profile keys out of order: $(keys "$first")"
grep -q '[[:space:]]' <<<"$first" && fail "the stored profile is not compact"
owned="$(grep -o '{"key":"[^"]*","value":{"id":"[^"]*","countVideo":[0-9]*,"isUnlock":true}}' <<<"$first" |
  sed -E 's/^\{"key":"([^"]*)".*/\1/' | tr '\n' ',')"
default="$(sed -nE 's/.*"idCharacter":"([^"]*)".*/\1/p' <<<"$first"),"
[ "$owned" = "$default" ] || fail "a new profile owns \"$owned\", not only \"$default\""

boot "$data" 'at 1 quit\n'
second="$(profile "$data")"
normalise() { sed 's/"control":[01]/"control":_/' <<<"$1"; }
[ "$(normalise "$second")" = "$(normalise "$first")" ] || fail "a second run changed the profile: $second"

# The first run hands over to the tutorial fight once the opening ad is closed.
boot "$scratch/tutorial" 'at 2.6 tap-widget AdInterstitialClose\nat 3.2 expect-scene GamePlay\nat 3.3 quit\n'

data="$scratch/corrupt"
boot "$data" 'at 1 quit\n'
# Damage the stored text in place (same length, so the store itself stays sound).
LC_ALL=C sed -i 's/{"_coin":/["_coin":/g' "$data/prefs.sqlite3"
bad="$(profile "$data")"
[ "${bad:0:1}" = "[" ] || fail "could not damage the stored profile: ${bad:0:40}"
boot "$data" 'at 1 quit\n'
grep -q 'unreadable' "$scratch/err" || fail "no line tells about the unreadable profile: $(cat "$scratch/err")"
[ "$(value "$data" vorkel_unreadable)" = "$bad" ] || fail "the unreadable text was not kept"
[ "$(profile "$data")" = "$first" ] || fail "the new profile differs from a first run's: $(profile "$data")"

e2e_finish "profile boot"
