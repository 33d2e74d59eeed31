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
