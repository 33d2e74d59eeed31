#!/usr/bin/env bash
# The rewarded video on the desktop bridge, pressed by script on the ad test screen (headless, on
# the simulated clock): a finish pressed during the countdown does nothing, the finish after it pays
# once; a video closed early pays nothing; the interstitial card opens and closes by its button. The
# analytics log shows what was paid (one coin line of "ad_test" per reward). Screenshots stay in the
# scratch folder.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

# run NAME SCRIPT: the ad test screen, drawing only the screenshots; leaves $scratch/NAME.jsonl.
run() {
  printf '%b' "$2" >"$scratch/$1.script"
  timeout 120 "$bin" --headless --no-draw --data-dir "$scratch/data_$1" --window 960x540 --scene AdTest \
    --screenshot-dir "$scratch/shots" --analytics-log "$scratch/$1.jsonl" --script "$scratch/$1.script" \
    >"$scratch/$1.out" 2>"$scratch/$1.err"
  local code=$?
  [ "$code" -eq 0 ] || fail "$1 exited $code: $(grep -v ALSA "$scratch/$1.err" | tail -3)"
}

paid() { grep -c '"event":"coin_flow","params":{"action_name":"ad_test","action_type":"in","value":"1"}' "$scratch/$1.jsonl"; }

run finished 'at 0.5 expect-widget AdTestVideo\nat 1 tap-widget AdTestVideo\nat 2 screenshot video_countdown\nat 3 tap-widget AdVideoFinish\nat 3.5 expect-widget AdVideoClose\nat 6.3 expect-widget AdVideoFinish\nat 6.4 screenshot video_ready\nat 6.5 tap-widget AdVideoFinish\nat 7.2 expect-widget AdTestPaid\nat 7.5 quit\n'
[ "$(paid finished)" = 1 ] || fail "a finished video paid $(paid finished) times"

run closed 'at 1 tap-widget AdTestVideo\nat 3 tap-widget AdVideoClose\nat 3.6 expect-widget AdTestVideo\nat 9 quit\n'
[ "$(paid closed)" = 0 ] || fail "a video closed early paid $(paid closed) times"

run interstitial 'at 1.5 tap-widget AdTestInterstitial\nat 2.2 screenshot interstitial\nat 2.3 tap-widget AdInterstitialClose\nat 2.8 expect-widget AdTestInterstitial\nat 3 quit\n'

# Every line of every log is one JSON object.
python3 - "$scratch"/*.jsonl <<'PY' || fail "an analytics line is not a JSON object"
import json, sys
for path in sys.argv[1:]:
    for line in open(path):
        assert isinstance(json.loads(line), dict), line
PY

e2e_finish "ads rewarded video"
