#!/usr/bin/env python3
"""Applies scripts/rename/renames.tsv to the C++ sources.

Identifiers are renamed as whole C++ tokens, never inside string or character literals, so the
names the data speaks (registered type names, JSON field names, object names, stored keys) stay as
they are. Comments follow where a word is the identifier. File rows move the file with `git mv`
and mend the #include lines and CMake lists that name it. A second run changes nothing.

    scripts/rename/apply.py [--root DIR] [--table FILE] [--dry-run]

The table has one row per rename, `old<TAB>new<TAB>kind<TAB>meaning`; `#` starts a comment line.
Kind `file` takes repository paths. Kind `type-only` renames a class whose name is also an
ordinary variable or field elsewhere (a `map` marker beside an `int map`): only the places where
the name stands as a type change.
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxx_tokens  # noqa: E402

SOURCE_ROOTS = ("engine", "game", "app", "tests", "bench", "server")
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")
# A name qualified by one of these belongs to a library, not to us: std::map is not our map.
FOREIGN_QUALIFIERS = {"std", "nlohmann", "testing", "pugi", "benchmark", "chrono", "filesystem",
                      "abi", "ranges", "views", "this_thread", "tweeny"}
PROJECT_NAMESPACES = {"game", "rd"}
_identifier = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
_comment_word = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
_include = re.compile(r'^(\s*#\s*include\s*)(["<])([^">]+)([">])', re.M)
_namespace_alias = re.compile(r"\bnamespace\s+([A-Za-z_]\w*)\s*=\s*(?:::)?\s*([A-Za-z_]\w*)")


class TableError(Exception):
    pass


class Row:
    def __init__(self, line_number, old, new, kind, meaning):
        self.line_number, self.old, self.new, self.kind, self.meaning = line_number, old, new, kind, meaning

    @property
    def is_file(self):
        return self.kind == "file"

    @property
    def type_only(self):
        return self.kind == "type-only"


def read_table(path):
    rows, problems = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = line.split("\t")
            if cells[0] == "old" and number == 1:
                continue  # the header
            if len(cells) != 4 or not all(c.strip() for c in cells):
                problems.append(f"{path}:{number}: needs four tab-separated cells: old, new, kind, meaning")
                continue
            row = Row(number, *(c.strip() for c in cells))
            if not row.is_file and not (_identifier.match(row.old) and _identifier.match(row.new)):
                problems.append(f"{path}:{number}: {row.old!r} -> {row.new!r} is not a pair of C++ identifiers")
            rows.append(row)
    seen_old, seen_new = {}, {}
    for row in rows:
        if row.old in seen_old:
            problems.append(f"{path}:{row.line_number}: {row.old} is renamed twice (first on line {seen_old[row.old]})")
        if row.new in seen_new:
            problems.append(f"{path}:{row.line_number}: {row.new} is the new name of two rows (first on line {seen_new[row.new]})")
        seen_old.setdefault(row.old, row.line_number)
        seen_new.setdefault(row.new, row.line_number)
    for row in rows:
        if row.new in seen_old and row.new != row.old:
            problems.append(f"{path}:{row.line_number}: {row.new} is itself renamed on line {seen_old[row.new]}: chains are ambiguous")
        if row.new == row.old:
            problems.append(f"{path}:{row.line_number}: {row.old} is renamed to itself")
    if problems:
        raise TableError("\n".join(problems))
    return rows


def source_files(root):
    for top in SOURCE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def code_identifiers(paths):
    """Every identifier token of the sources, mapped to the files that use it."""
    found = {}
    for path in paths:
        for name, _, _ in cxx_tokens.identifiers(read(path)):
            found.setdefault(name, set()).add(path)
    return found


def still_used(row, found, foreign):
    """Whether the sources still use the row's old name where the row would rename it (a type-only
    row's name may live on as a variable after the row is applied)."""
    if row.old not in found:
        return False
    if not row.type_only:
        return True
    renamer = TokenRenamer([row], foreign)
    return any(renamer.rename(read(path))[1] for path in found[row.old])


def check_clashes(rows, found, root, foreign):
    """A new name that is already an identifier while the old one is still in use would merge two
    different things into one; with the old name gone, the row was applied before."""
    problems = []
    for row in rows:
        if row.is_file or row.new not in found or not still_used(row, found, foreign):
            continue
        where = ", ".join(sorted(os.path.relpath(p, root) for p in found[row.new])[:4])
        problems.append(f"line {row.line_number}: {row.old} -> {row.new}, but {row.new} already names something in {where}")
    if problems:
        raise TableError("\n".join(problems))


class TokenRenamer:
    """Renames identifier tokens of one file, and the words of its comments that are identifiers."""

    def __init__(self, rows, foreign):
        self.everywhere = {r.old: r.new for r in rows if not r.is_file and not r.type_only}
        self.as_type = {r.old: r.new for r in rows if r.type_only}
        self.foreign = foreign

    def rename(self, text):
        parts, counts, last = [], {}, 0
        spans = list(cxx_tokens.tokens(text))
        code = [(s, e) for k, s, e in spans if k != cxx_tokens.COMMENT and not text[s:e].isspace()]
        code_index = {s: i for i, (s, _) in enumerate(code)}
        for kind, start, end in spans:
            word = text[start:end]
            if kind == cxx_tokens.IDENT:
                new = self._new_identifier(text, code, code_index[start], word)
            elif kind == cxx_tokens.COMMENT:
                new = self._comment(word)
            else:
                new = None
            if new is None or new == word:
                continue
            if kind == cxx_tokens.IDENT:
                counts[word] = counts.get(word, 0) + 1
            parts.append(text[last:start])
            parts.append(new)
            last = end
        parts.append(text[last:])
        return "".join(parts), counts

    def _new_identifier(self, text, code, index, word):
        if word not in self.everywhere and word not in self.as_type:
            return None

        def at(i):
            return text[code[i][0]:code[i][1]] if 0 <= i < len(code) else ""
        qualified = at(index - 1) == ":" and at(index - 2) == ":"
        if qualified and at(index - 3) in self.foreign:
            return None
        if word in self.everywhere:
            return self.everywhere[word]
        return self.as_type[word] if self._stands_as_type(at, index) else None

    @staticmethod
    def _stands_as_type(at, index):
        """Whether the name at code token `index` is used as a type rather than as a variable:
        declared (class map), qualified by our namespace, a template argument, a pointer or
        reference, or followed by the name it declares."""
        previous, following = at(index - 1), at(index + 1)
        if previous == "." or (previous == ">" and at(index - 2) == "-"):
            return False  # a member: obj.map, ptr->map
        if previous == ":" and at(index - 2) == ":":
            return at(index - 3) in PROJECT_NAMESPACES
        if previous in ("class", "struct", "enum", "new", "~", "typename"):
            return True
        if following in (">", ","):  # a template argument, not a comparison or a call's argument
            return previous == "<" or (previous == "," and following == ">")
        if following == ":" and at(index + 2) == ":":
            return True
        if following in ("*", "&") and at(index + 2) not in ("&", "="):
            after = at(index + 2)
            return bool(_identifier.match(after)) or after in (">", ",", ")", "*", "&")
        return bool(_identifier.match(following)) and following not in ("and", "or", "not")

    def _comment(self, comment):
        def replace(match):
            word = match.group(0)
            new = self.everywhere.get(word)
            if new is None:
                return word
            start, end = match.start(), match.end()
            inside_quotes = comment.count('"', 0, start) % 2 == 1
            in_path = (start > 0 and comment[start - 1] == "/") or re.match(r"\.(h|hpp|cpp|cc|json|tsv)\b", comment[end:])
            return word if inside_quotes or in_path else new
        return _comment_word.sub(replace, comment)


def foreign_qualifiers(paths):
    """The library namespaces, with the sources' aliases of them (namespace fs = std::filesystem)."""
    names = set(FOREIGN_QUALIFIERS)
    for path in paths:
        names.update(alias for alias, target in _namespace_alias.findall(read(path)) if target in FOREIGN_QUALIFIERS)
    return names


def git(root, *args):
    return subprocess.run(["git", "-C", root, *args], check=True, capture_output=True, text=True)


def move_files(rows, root, dry_run, report, note):
    moved = []
    for row in (r for r in rows if r.is_file):
        old, new = os.path.join(root, row.old), os.path.join(root, row.new)
        if os.path.exists(old) and os.path.exists(new):
            raise TableError(f"line {row.line_number}: both {row.old} and {row.new} exist")
        if os.path.exists(old):
            report(f"move {row.old} -> {row.new}")
            if not dry_run:
                os.makedirs(os.path.dirname(new), exist_ok=True)
                git(root, "mv", row.old, row.new)
            moved.append(row)
        elif not os.path.exists(new):
            note(f"note: neither {row.old} nor {row.new} exists; row skipped")
    return [r for r in rows if r.is_file]


def mend_includes(text, path, root, file_rows):
    """Points #include lines that name a moved file (from the root or the including folder) at its new path."""
    here = os.path.relpath(os.path.dirname(path), root)
    moves = {r.old: r.new for r in file_rows}

    def replace(match):
        target = match.group(3)
        if target in moves:
            return match.group(1) + match.group(2) + moves[target] + match.group(4)
        local = os.path.normpath(os.path.join(here, target))
        if local in moves:
            relative = os.path.relpath(moves[local], here)
            return match.group(1) + match.group(2) + relative + match.group(4)
        return match.group(0)
    return _include.sub(replace, text)


def cmake_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield os.path.join(folder, name)


def mend_cmake(text, path, root, file_rows, unique_names):
    """Moved files named from the root, from the CMake file's folder, or (in a comment such as
    "also in endgame.cpp") by a bare file name that no other source file has."""
    here = os.path.relpath(os.path.dirname(path), root)
    original = text
    for row in file_rows:
        pairs = [(row.old, row.new), (os.path.relpath(row.old, here), os.path.relpath(row.new, here))]
        if os.path.basename(row.old) in unique_names:
            pairs.append((os.path.basename(row.old), os.path.basename(row.new)))
        for old, new in pairs:
            if old.startswith(".."):
                continue
            text = re.sub(r"(?<![\w./-])" + re.escape(old) + r"(?![\w./-])", lambda m, n=new: n, text)
    return keep_comment_columns(original, text, _cmake_comment_start)


def _cmake_comment_start(line):
    match = re.match(r'[^#"]*\S(?=\s+#)', line)
    return line.index("#", match.end()) if match else None


def _cxx_comment_starts(text):
    """The column of each line's trailing // comment (after code), by line number."""
    starts, line_number, last = {}, 0, 0
    for kind, start, _ in cxx_tokens.tokens(text):
        line_number += text.count("\n", last, start)
        last = start
        if kind == cxx_tokens.COMMENT and text.startswith("//", start):
            line_start = text.rfind("\n", 0, start) + 1
            if text[line_start:start].strip():
                starts[line_number] = start - line_start
    return starts


def keep_comment_columns(before, after, comment_start=None):
    """Puts trailing comments that a rename shifted back in their column (keeping two spaces
    before them at least), so a block of aligned comments stays aligned."""
    old_lines, new_lines = before.split("\n"), after.split("\n")
    if len(old_lines) != len(new_lines):
        return after
    if comment_start:
        old_columns = {i: comment_start(l) for i, l in enumerate(old_lines)}
        new_columns = {i: comment_start(l) for i, l in enumerate(new_lines)}
    else:
        old_columns, new_columns = _cxx_comment_starts(before), _cxx_comment_starts(after)
    for i, line in enumerate(new_lines):
        old_column, new_column = old_columns.get(i), new_columns.get(i)
        if old_column is None or new_column is None or old_column == new_column or line == old_lines[i]:
            continue
        aligned = old_lines[i][old_column - 2:old_column] == "  "
        code = line[:new_column].rstrip()
        gap = max(2, old_column - len(code)) if aligned else new_column - len(code)
        new_lines[i] = code + " " * gap + line[new_column:]
    return "\n".join(new_lines)


def apply(root, table, dry_run=False, out=print):
    rows = read_table(table)
    changes = []

    def report(line):
        changes.append(line)
        out(line)

    paths = list(source_files(root))
    foreign = foreign_qualifiers(paths)
    check_clashes(rows, code_identifiers(paths), root, foreign)
    file_rows = move_files(rows, root, dry_run, report, out)
    if not dry_run:
        paths = list(source_files(root))
    renamer = TokenRenamer(rows, foreign)
    for path in paths:
        text = read(path)
        renamed, counts = renamer.rename(text)
        renamed = keep_comment_columns(text, mend_includes(renamed, path, root, file_rows))
        if renamed == text:
            continue
        names = ", ".join(f"{old} -> {renamer.everywhere.get(old) or renamer.as_type[old]} ({n})" for old, n in sorted(counts.items()))
        report(f"{os.path.relpath(path, root)}: {names or 'comments and includes'}")
        if not dry_run:
            write(path, renamed)
    moved = {r.old for r in file_rows}
    others = {os.path.basename(p) for p in paths if os.path.relpath(p, root) not in moved}
    old_names = [os.path.basename(r.old) for r in file_rows]
    unique_names = {n for n in old_names if old_names.count(n) == 1 and n not in others}
    for path in cmake_files(root):
        text = read(path)
        mended = mend_cmake(text, path, root, file_rows, unique_names)
        if mended != text:
            report(f"{os.path.relpath(path, root)}: source paths")
            if not dry_run:
                write(path, mended)
    if not changes:
        out("nothing to rename: the sources already use the table's new names")
    return changes


def argument_parser(doc):
    """The options every rename script shares: the repository and the table."""
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", default=os.path.join(here, "renames.tsv"))
    return parser


def main(argv=None):
    parser = argument_parser(__doc__)
    parser.add_argument("--dry-run", action="store_true", help="print what would change, change nothing")
    args = parser.parse_args(argv)
    try:
        apply(os.path.abspath(args.root), args.table, args.dry_run)
    except TableError as e:
        print(f"refused, nothing changed:\n{e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
