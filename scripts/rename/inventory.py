#!/usr/bin/env python3
"""Lists the C++ identifiers that hold a word no English word list knows, to judge for the table.

Each identifier is split into its words (camelCase, PascalCase, snake_case, digits); one whose words
are all English, or common programming abbreviations, is left out, and so are the names the table
already judges (old or new). What is left is misspelt, non-English, an abbreviation or a library's name: judge
each, add a row to renames.tsv for the ones to rename, or say in docs/glossary.md why one stays.
French words that are also English (`pied`, `coup`, `bout`) pass the word list: `--also` names
such words to flag anyway.

    scripts/rename/inventory.py [--words /usr/share/dict/words] [--also pied,coup,bout]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import apply  # noqa: E402
import cxx_tokens  # noqa: E402

ABBREVIATIONS = set("""
ad ads ai api app arg args argc argv async b2 bg bool buf cb cfg cmd const constexpr cpu ctx db
decltype deg dir dst dt err fd fn fps fx gl gpu hp http hud id ids idx impl init int io ip iter
json len lhs max min ms msg noexcept nullptr num ok os param params pid pos pref prefab prefabs
prefs ptr px rad rgb rgba rhs rng sdk sdl sec sfx sqlite src std str struct tcp tmp ttf typename
ui uint url utf uv vec xy xyz
""".split())


def words_of(name):
    name = re.sub(r"^k(?=[A-Z])", "", name)  # kConstant
    found = []
    for part in re.split(r"[_0-9]+", name):
        found += re.findall(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+", part)
    return [w.lower() for w in found]


def main(argv=None):
    parser = apply.argument_parser(__doc__)
    parser.add_argument("--words", default="/usr/share/dict/words", help="an English word list, one word a line")
    parser.add_argument("--also", default="", help="comma-separated words to flag although the list has them")
    args = parser.parse_args(argv)
    if not os.path.exists(args.words):
        print(f"no word list at {args.words}: install one (Debian: wamerican) or pass --words", file=sys.stderr)
        return 2
    with open(args.words, encoding="utf-8", errors="replace") as f:
        english = {line.strip().lower() for line in f if "'" not in line} | ABBREVIATIONS
    flagged = {w for w in args.also.lower().split(",") if w}
    judged = {name for row in apply.read_table(args.table) for name in (row.old, row.new)}
    uses = {}
    for path in apply.source_files(args.root):
        for name, _, _ in cxx_tokens.identifiers(apply.read(path)):
            entry = uses.setdefault(name, [0, os.path.relpath(path, args.root)])
            entry[0] += 1
    for name, (count, first) in sorted(uses.items(), key=lambda item: (-item[1][0], item[0])):
        unknown = [w for w in words_of(name) if len(w) > 1 and (w not in english or w in flagged)]
        if unknown and name not in judged:
            print(f"{name}\t{count}\t{','.join(unknown)}\t{first}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
