#!/usr/bin/env bash
# The command line refuses what it does not understand before anything opens (exit 2): unknown or
# misplaced options, trailing text in values, NaN, values past their bounds, an empty data folder.
# A headless script run always ends: a script that is not a file is refused, and one that never
# quits fails a grace period after its last command (exit 3); a screenshot cannot leave its folder.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
mkdir -p "$scratch/scripts/folder" "$scratch/shots"
data="$scratch/data"

s="$scratch/scripts"
printf 'at 0.2 quit\n' >"$s/quit.txt"
: >"$s/empty.txt"
printf '# a comment\n\n   # another\n' >"$s/comments.txt"
printf 'at 0.2 expect-scene Splash\n' >"$s/no_quit.txt"
printf 'at 0.1 tap nan 0.5\nat 0.2 quit\n' >"$s/tap_nan.txt"
printf 'at 0.1 screenshot ../escaped\nat 0.2 quit\n' >"$s/shot_escape.txt"

# expected exit code | what must be on stderr | arguments (split on spaces)
cases="
2|unknown option --headles|--headles --data-dir $data --script $s/quit.txt
2|unknown option --sed|--headless --data-dir $data --sed 4 --script $s/quit.txt
2|--weapons expects|--headless --data-dir $data --fight --weapons 1,2junk --script $s/quit.txt
2|--window expects|--headless --data-dir $data --window 640x480junk --script $s/quit.txt
2|--arena expects|--headless --data-dir $data --fight --arena 4294967299 --script $s/quit.txt
2|--ad-video-seconds expects|--headless --data-dir $data --ad-video-seconds nan --script $s/quit.txt
2|--ad-load-delay expects|--headless --data-dir $data --ad-load-delay inf --script $s/quit.txt
2|--script-grace expects|--headless --data-dir $data --script-grace -1 --script $s/quit.txt
2|--data-dir expects a folder|--headless --data-dir= --script $s/quit.txt
2|--social-user expects a name|--headless --data-dir $data --social-user= --script $s/quit.txt
2|takes no value|--headless=yes --data-dir $data --script $s/quit.txt
2|needs a value|--headless --data-dir $data --script
2|does not apply here|sim --fight
2|--max-seconds expects|sim --max-seconds 100000
2|--matches expects|sim --matches 0
2|--ai-levels expects|sim --ai-levels 5,5x
2|unexpected|sim extra
2|unknown command|fly
2|--data-dir expects a folder|prefs --data-dir= dump
2|not a file|--headless --data-dir $data --script $s/folder
2|--log-level expects error, warning or info|--log-level loud --headless --data-dir $data --script $s/quit.txt
2|--log-level expects|sim --log-level Info --matches 1
2|--log-level expects|check --log-level=
2|unknown option --headles|--log-level error --headles --data-dir $data --script $s/quit.txt
2|not a file|--headless --data-dir $data --script $s/missing.txt
3|did not quit within 0.5 s|--headless --no-draw --data-dir $data --script-grace 0.5 --script $s/empty.txt
3|did not quit within 0.5 s|--headless --no-draw --data-dir $data --script-grace 0.5 --script $s/comments.txt
3|did not quit within 0.5 s|--headless --no-draw --data-dir $data --script-grace 0.5 --script $s/no_quit.txt
3|expected X Y as fractions|--headless --no-draw --data-dir $data --script $s/tap_nan.txt
3|plain file names|--headless --data-dir $data --screenshot-dir $scratch/shots --script $s/shot_escape.txt
0||--headless --no-draw --data-dir $data --script $s/quit.txt
"
while IFS='|' read -r expected says words; do
  [ -n "$expected" ] || continue
  # shellcheck disable=SC2086
  timeout 120 "$bin" $words >"$scratch/out" 2>"$scratch/err"
  code=$?
  [ "$code" -eq "$expected" ] || fail "ragduel $words exited $code, not $expected: $(head -c 300 "$scratch/err")"
  [ -z "$says" ] || grep -qF -- "$says" "$scratch/err" || fail "ragduel $words did not say \"$says\": $(head -c 300 "$scratch/err")"
  # Refused before anything opened: the data folder is made by the one run that plays.
  [ "$expected" -ne 2 ] || [ ! -e "$data" ] || fail "ragduel $words made the data folder before refusing"
done <<<"$cases"
[ ! -e "$scratch/escaped.png" ] || fail "a screenshot was written outside its folder"

# --log-level hides the notices below it, and a run without it says them. The read-only notice is
# one: it shows at info (the default) and not at warning.
for level in "" info warning; do
  "$bin" --headless --no-draw --read-only --data-dir "$data" --script "$s/quit.txt" ${level:+--log-level "$level"} \
    >/dev/null 2>"$scratch/err"
  shown=yes
  grep -q "ragduel: read-only: nothing will be saved this session" "$scratch/err" || shown=no
  expected=yes
  [ "$level" = warning ] && expected=no
  [ "$shown" = "$expected" ] || fail "--log-level '$level': the read-only notice shown: $shown, expected: $expected"
done

e2e_finish "command line"
