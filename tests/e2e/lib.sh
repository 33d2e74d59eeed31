# Shared start and end of the end-to-end scripts, sourced right after `set -u`. Each script is
# called with the program, the source root and its scratch folder (emptied here); it counts
# problems with `fail` and ends with `e2e_finish NAME`, whose status is the script's.
bin="$1"
root="$2"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
# A run given no --data-dir (the gallery, a tool) falls back to the player's own folder: point that
# into the scratch folder, so no test reads or locks a real profile, nor one another checkout's
# tests hold at the same time.
export XDG_DATA_HOME="$scratch/xdg-data"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# fail_now MESSAGE: a failure that leaves nothing sensible to check after it; ends the script.
fail_now() {
  fail "$*"
  exit 1
}

# e2e_finish NAME: "NAME: ok" when nothing failed; fails otherwise.
e2e_finish() {
  [ "$failures" -eq 0 ] && echo "$1: ok"
  [ "$failures" -eq 0 ]
}

# expect_one_check_problem CONTENT NAME LINE: `ragduel check --assets CONTENT` exits 1 and prints
# exactly one line, matching the extended regular expression LINE (anchored at both ends); NAME
# says what was planted, for the failure messages.
expect_one_check_problem() {
  local out="$scratch/check_$RANDOM.out" code
  "$bin" check --assets "$1" >"$out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || fail "check with $2 exited $code, not 1"
  grep -qE "^$3\$" "$out" || fail "check did not report $2: $(cat "$out")"
  [ "$(wc -l <"$out")" -eq 1 ] || fail "check reported more than $2: $(cat "$out")"
}

# prompts_behind DATA DATE: a data folder whose menu has asked for its rating already and whose
# login reward of DATE (ISO-8601) is claimed, so a run on DATE (`--now DATE`) opens the bare menu.
prompts_behind() {
  local pref
  for pref in "FirstRateCount int 2" "count_login int 1" "login_7_claimed int 1" "last_day_play string $2"; do
    "$bin" prefs --data-dir "$1" set $pref >/dev/null || fail_now "could not set $pref"
  done
}
