#!/usr/bin/env bash
# The game against its own web service: a server started on a free port (--port 0 --port-file,
# capped by --max-seconds and ended by its process id) knows one named rival; quick play from the
# menu finds that rival (name and flag on the search screen and in the fight's top bar), a quick
# fight played to its end posts the match, and the server's board counts it. An offline run
# sends nothing.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"
data="$scratch/data"

"$bin" server --db "$scratch/ranking.sqlite3" --port 0 --port-file "$scratch/port" --max-seconds 280 \
  --country FR --seed 1 --request-log "$scratch/requests.log" 2>"$scratch/server.err" &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$scratch/port" ] && break; sleep 0.1; done
port=$(cat "$scratch/port" 2>/dev/null)
[ -n "$port" ] || { fail "the server wrote no port: $(cat "$scratch/server.err")"; e2e_finish online_service; exit; }
url="http://127.0.0.1:$port/"

# post BODY: the answer of the service to a form body.
post() { python3 -c 'import sys,urllib.request as u; print(u.urlopen(sys.argv[1], sys.argv[2].encode()).read().decode())' "$url" "$1"; }

post 'action=post_score&userID=rival-1&name=Rival%20Ana&authen_type=fb&score=3' >/dev/null ||
  fail "the rival could not be posted"

# A first run marks the tutorial done; then the player is one the service may count.
printf 'at 4 expect-scene GamePlay\nat 4.5 quit\n' >"$scratch/first.txt"
timeout 120 "$bin" --headless --no-draw --fight --arena 22 --data-dir "$data" --script "$scratch/first.txt" \
  >"$scratch/first.out" 2>"$scratch/first.err" || fail "the first run failed: $(tail -3 "$scratch/first.err")"
python3 - "$data/prefs.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in (("fb_userID", "e2e-player"), ("fb_name", "E2E Hero")):
    db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, 'string', ?)", (key, value))
db.commit()
PY

# run NAME [ARGS...]: the game headless on the data folder with script NAME.txt. The search run
# draws every frame, so its game clock runs near real time and the service's answer, which takes
# real time, comes within the staged search as it does for a player.
run() {
  local name="$1"
  shift
  timeout 200 "$bin" --headless --window 1280x720 --seed 3 --data-dir "$data" --screenshot-dir "$scratch" \
    --script "$scratch/$name.txt" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
    fail "$name: the run failed: $(grep -v ALSA "$scratch/$name.err" | tail -3)"
}

cat >"$scratch/search.txt" <<'SCRIPT'
at 2.6 tap-widget AdInterstitialClose
at 3.5 expect-scene Menu1
at 5.5 tap-widget ButtonQuickPlay
at 5.6 tap-widget ButtonQuickPlay
at 9 log namePlayer2
at 9 log flagPlayer2
at 9 screenshot searching
at 16 expect-scene GamePlay
at 16.5 log NamePlayer2
at 16.5 log FlagEnemy
at 17 screenshot fight
at 17.5 quit
SCRIPT
run search --service-url "$url"
# shown NAME TEXT: the search run logged the object NAME showing TEXT.
shown() { grep -q "\"name\":\"$1\".*\"text\":\"$2\"" "$scratch/search.out" || fail "$1 does not show \"$2\""; }
shown namePlayer2 "Rival Ana"
shown NamePlayer2 "Rival Ana"
for flag in flagPlayer2 FlagEnemy; do
  grep -q "\"active\":true,.*\"name\":\"$flag\"" "$scratch/search.out" || fail "$flag is hidden"
done

# A whole quick fight, both sides computer-driven, to its end popup.
{
  for t in $(seq 10 2 116); do echo "at $t tap 0.778 0.21"; done
  echo "at 120 expect-widget ButtonX2Coin"
  echo "at 121 quit"
} >"$scratch/match.txt"
run match --no-draw --fight --autoplay --arena 5 --service-url "$url"
ranking=$(post 'action=get_online_new&count=10&userID=e2e-player')
total=$(printf '%s' "$ranking" | python3 -c 'import json,sys; print(json.load(sys.stdin)["user"]["onlineTotal"])')
[ "$total" = 1 ] || fail "the board counts $total matches for the player: $ranking"
grep -q '^action=post_online_mode .* status=200$' "$scratch/requests.log" || fail "no quick-play post reached the server"

# Offline: the same match sends nothing.
lines=$(wc -l <"$scratch/requests.log")
run match --no-draw --fight --autoplay --arena 5 --service-url "$url" --offline
[ "$(wc -l <"$scratch/requests.log")" = "$lines" ] || fail "an offline run reached the server"

python3 -c 'import sys,urllib.request as u; open(sys.argv[2],"wb").write(u.urlopen(sys.argv[1]).read())' "$url" \
  "$scratch/board.html" || fail "the board page did not load"
grep -q 'Rival Ana' "$scratch/board.html" && fail "the board lists a player who never played a mode"
grep -q 'e2e-player\|rival-1' "$scratch/board.html" && fail "the board shows a player id"
grep -q '<td class="n">1</td>' "$scratch/board.html" || fail "the board has no row for the match"
grep -q 'fields=.*e2e-player\|Rival' "$scratch/requests.log" && fail "the request log holds values"

kill "$server"
wait "$server"
[ $? = 0 ] || fail "the server did not stop cleanly on SIGTERM"
trap - EXIT
e2e_finish online_service
