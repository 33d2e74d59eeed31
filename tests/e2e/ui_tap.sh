#!/usr/bin/env bash
# Opens the interface test screen in a real window (under Xvfb) and headless, taps its button by
# script, checks the click got through (the program's line and the badge it reveals) and that the
# screenshot shows a picture rather than one flat colour.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

cat > "$scratch/tap.script" <<'SCRIPT'
at 0.3 expect-widget TestButton
at 0.4 tap-widget TestButton
at 0.8 expect-widget ClickedBadge
at 0.9 tap 0.02 0.02
at 1.0 key Escape
at 1.1 down 1 0.833 0.8
at 1.15 move 1 0.833 0.7
at 1.2 move 1 0.833 0.6
at 1.25 move 1 0.833 0.5
at 1.3 move 1 0.833 0.4
at 1.35 move 1 0.833 0.3
at 1.4 up 1 0.833 0.3
at 1.5 expect-widget Tile12
at 1.6 screenshot ui_tap
at 1.9 quit
SCRIPT

# A script naming a widget that is not there fails, naming the line; so does one expecting a tile
# that only a drag of the list brings into view.
cat > "$scratch/missing.script" <<'SCRIPT'
at 0.2 expect-widget TestButton
at 0.3 tap-widget NoSuchButton
at 0.6 quit
SCRIPT
cat > "$scratch/unscrolled.script" <<'SCRIPT'
at 0.2 expect-widget Tile1
at 0.3 expect-widget Tile12
at 0.6 quit
SCRIPT

check_png() {
  python3 "$root/tests/e2e/png_colours.py" "$1"
}

run() {  # mode name script [wrapper...]
  local mode=$1 name=$2 script=$3
  shift 3
  local flags=()
  [ "$mode" = headless ] && flags+=(--headless)
  "$@" "$bin" "${flags[@]}" --window 960x540 --scene UiTest --script "$script" \
    --screenshot-dir "$scratch/$name" --data-dir "$scratch/$name/data" \
    >"$scratch/$name.out" 2>"$scratch/$name.err"
}

for mode in window headless; do
  wrapper=()
  [ "$mode" = window ] && wrapper=(xvfb-run -a -s "-screen 0 1280x720x24")
  run "$mode" "$mode" "$scratch/tap.script" "${wrapper[@]}" ||
    fail_now "($mode): the program failed: $(cat "$scratch/$mode.err")"
  grep -q "ui-test: clicked" "$scratch/$mode.out" || fail_now "($mode): the click did not arrive"
  [ "$(grep -c "ui-test: clicked" "$scratch/$mode.out")" = 1 ] || fail_now "($mode): more than one click"
  colours=$(check_png "$scratch/$mode/ui_tap.png") || fail_now "($mode): $colours"
  [ "$colours" -gt 1 ] || fail_now "($mode): the screenshot is one flat colour"
  echo "ok ($mode): click arrived, screenshot has $colours colours"
done

run headless missing "$scratch/missing.script" && fail_now "a script tapping a missing widget succeeded"
grep -q "missing.script:2: no widget named \"NoSuchButton\"" "$scratch/missing.err" ||
  fail_now "the failure does not name the line: $(cat "$scratch/missing.err")"

run headless unscrolled "$scratch/unscrolled.script" && fail_now "a tile below the list's end counted as visible"
grep -q "unscrolled.script:2: widget \"Tile12\" is off screen" "$scratch/unscrolled.err" ||
  fail_now "unexpected failure: $(cat "$scratch/unscrolled.err")"
e2e_finish "ui tap"
