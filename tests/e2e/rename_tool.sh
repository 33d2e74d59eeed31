#!/usr/bin/env bash
# The identifier rename tool (scripts/rename) and its glossary generator, on scratch source trees
# of their own. Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

python3 "$root/scripts/rename/apply_test.py" >"$scratch/unit.out" 2>&1 || fail "rename tool tests: $(tail -20 "$scratch/unit.out")"

e2e_finish rename_tool
