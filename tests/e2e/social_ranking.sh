#!/usr/bin/env bash
# The desktop sign-in and the ranking boards against the game's own web service: three rivals
# are posted with curl; a run cancels the sign-in question (nothing is kept), a run signs in with
# --social-user (no question, 50 gems, identity.json, the name and id stored), a quick fight is
# played to its end, and the ranking shows the rivals on both boards and the player's own row. A
# later start logs in by itself and pays nothing again. The sign-in id never reaches a log.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"

"$bin" server --db "$scratch/ranking.sqlite3" --port 0 --port-file "$scratch/port" --max-seconds 280 \
  --country SE --request-log "$scratch/requests.log" 2>"$scratch/server.err" &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$scratch/port" ] && break; sleep 0.1; done
port=$(cat "$scratch/port" 2>/dev/null)
[ -n "$port" ] || fail_now "the server wrote no port: $(cat "$scratch/server.err")"
url="http://127.0.0.1:$port/"

# rival ID NAME WINS ROUND: a player with a name, quick-play wins and a survival best.
rival() {
  curl -sf -d "action=post_score&userID=$1&name=$2&authen_type=fb&score=$4" "$url" >/dev/null &&
    curl -sf -d "action=post_online_mode&userID=$1&total=$(($3 + 2))&totalwin=$3&top_weapon=3&top_character=char_captain" \
      "$url" >/dev/null &&
    curl -sf -d "action=post_survival_mode&userID=$1&maxRound=$4&totalSurvival=2&top_weapon=5&top_character=char_lumbrel" \
      "$url" >/dev/null || fail "rival $1 could not be posted"
}
rival rival-a "Rival%20Ana" 9 8
rival rival-b "Rival%20Ben" 6 5
rival rival-c "Rival%20Cy" 3 3

# prefs KEY: the stored value ("" when absent); gems: the profile's gem total.
prefs() { "$bin" prefs --data-dir "$data" dump | python3 -c 'import json,sys; print(json.load(sys.stdin).get(sys.argv[1], ""))' "$1"; }
gems() { prefs vorkel | python3 -c 'import json,sys; print(json.loads(sys.stdin.read())["_gem"])'; }

# run NAME [ARGS...]: the game headless on the data folder with script NAME.txt.
run() {
  local name="$1"
  shift
  timeout 200 "$bin" --headless --window 1280x720 --seed 5 --now "$today" --data-dir "$data" --screenshot-dir "$scratch" \
    --service-url "$url" --script "$scratch/$name.txt" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
    fail "$name: the run failed: $(grep -v ALSA "$scratch/$name.err" | tail -3)"
}
menu='at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1'

# A first run marks the tutorial done; the rating popup and the day's login reward are behind the
# player already (every run plays on the one date).
today=2026-06-01T12:00:00+00:00
printf 'at 4 expect-scene GamePlay\nat 4.5 quit\n' >"$scratch/first.txt"
run first --no-draw --fight --arena 22
prompts_behind "$data" "$today"
start_gems=$(gems)

# Cancelling the question keeps nothing; the back key cancels it too, and only it.
cat >"$scratch/cancel.txt" <<SCRIPT
$menu
at 5 tap-widget ButtonLoginFB
at 6 expect-widget ButtonCancel
at 6 screenshot consent
at 6.5 tap-widget ButtonCancel
at 8 expect-widget ButtonLoginFB
at 8.5 tap-widget ButtonLoginFB
at 9.5 expect-widget ButtonOk
at 10 key Escape
at 11 expect-no-widget ButtonOk
at 11 expect-no-widget PopupQuit
at 11 expect-widget ButtonLoginFB
at 11.5 quit
SCRIPT
run cancel
[ -z "$(prefs auto_login)" ] || fail "a cancelled sign-in stored auto_login"
[ -e "$data/identity.json" ] && fail "a cancelled sign-in wrote identity.json"
grep -q "User cancelled login" "$scratch/cancel.err" || fail "the cancel took no cancelled path"

# --social-user signs in without a question.
printf '%s\nat 5 tap-widget ButtonLoginFB\nat 6 expect-no-widget ButtonCancel\nat 8 expect-widget PanelProfileFB\nat 8 expect-text PanelProfileFB/Name E2E Hero\nat 8.5 quit\n' \
  "$menu" | sed 's|PanelProfileFB/Name|Name|' >"$scratch/login.txt"
run login --social-user "E2E Hero"
[ "$(prefs auto_login)" = 1 ] || fail "the sign-in did not store auto_login"
[ "$(prefs fb_name)" = "E2E Hero" ] || fail "fb_name is \"$(prefs fb_name)\""
id=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["id"])' "$data/identity.json" 2>/dev/null)
[ -n "$id" ] && [ "$(prefs fb_userID)" = "$id" ] || fail "fb_userID \"$(prefs fb_userID)\" is not the identity's \"$id\""
[ "$(gems)" = $((start_gems + 50)) ] || fail "the first sign-in paid $(($(gems) - start_gems)) gems, not 50"
[ -s "$data/avatarfb.png" ] || fail "the player's picture was not saved"

# A whole quick fight, both sides computer-driven, to its end popup.
{
  for t in $(seq 10 2 116); do echo "at $t tap 0.778 0.21"; done
  echo "at 120 expect-widget ButtonX2Coin"
  echo "at 121 quit"
} >"$scratch/match.txt"
run match --no-draw --fight --autoplay --weapons 1,1 --arena 5

# The ranking: the rivals in order on both boards, the player's own row under the online one.
cat >"$scratch/ranking.txt" <<SCRIPT
$menu
at 6 tap-widget ButtonRanking
at 9 expect-text RankingOnline1 Rival Ana
at 9 expect-text RankingOnline2 Rival Ben
at 9 expect-text RankingOnline3 Rival Cy
at 9 expect-text RankingOnline4 E2E Hero
at 9 expect-text UserOnline E2E Hero
at 9 screenshot ranking_online
at 9.5 tap-widget TabSurvival
at 12 expect-text RankingSurvival1 Rival Ana
at 12 expect-text RankingSurvival3 Rival Cy
at 12 expect-no-widget RankingSurvival4
at 12 screenshot ranking_survival
at 12.5 quit
SCRIPT
scores() { grep -c '^action=post_score ' "$scratch/requests.log"; }
before=$(scores)
run ranking
[ "$(gems)" = $((start_gems + 50)) ] || fail "a later start paid gems again"
[ "$(scores)" -gt "$before" ] || fail "the later start did not log in by itself (no score posted)"
grep -q '^action=get_online_new .* status=200$' "$scratch/requests.log" || fail "no ranking was fetched"
# A read-only run signs in for itself and writes nothing: no identity, no picture.
readonly_data="$scratch/readonly"
cp -r "$data" "$readonly_data" && rm -f "$readonly_data/identity.json" "$readonly_data/avatarfb.png"
printf '%s\nat 6 expect-widget PanelProfileFB\nat 6.5 quit\n' "$menu" >"$scratch/readonly.txt"
timeout 100 "$bin" --headless --no-draw --read-only --data-dir "$readonly_data" --service-url "$url" \
  --social-user "Visitor" --script "$scratch/readonly.txt" >"$scratch/readonly.out" 2>"$scratch/readonly.err" ||
  fail "readonly: the run failed: $(grep -v ALSA "$scratch/readonly.err" | tail -3)"
for file in identity.json avatarfb.png; do
  [ -e "$readonly_data/$file" ] && fail "a read-only run wrote $file"
done

# The sign-in's id is the player's key on the board: no log line carries it.
[ -n "$id" ] && grep -l -- "$id" "$scratch"/*.err "$scratch"/*.out "$scratch/requests.log" 2>/dev/null &&
  fail "the sign-in id is in a log"

kill "$server"
wait "$server"
trap - EXIT
e2e_finish social_ranking
