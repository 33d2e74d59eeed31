#!/usr/bin/env python3
"""Tests of the rename tool on small source trees made for each case.

    python3 scripts/rename/apply_test.py
"""
import io
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import apply  # noqa: E402
import glossary  # noqa: E402

TABLE = """old\tnew\tkind\tmeaning
barre\tHealthBar\tclass\tthe health bar
chocpowerTete\theadKnockback\tfield\tknockback of a hit on the head
map\tMapMarker\ttype-only\tmarks an arena
game/duel/barre.h\tgame/duel/health_bar.h\tfile\tthe health bar
game/duel/barre.cpp\tgame/duel/health_bar.cpp\tfile\tthe health bar
"""


class Tree:
    """A scratch repository holding the given files, all known to git."""

    def __init__(self, files, table=TABLE):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, text in files.items():
            self.write(path, textwrap.dedent(text))
        self.write("renames.tsv", table)
        subprocess.run(["git", "init", "-q", self.root], check=True)
        subprocess.run(["git", "-C", self.root, "add", "-A"], check=True)
        subprocess.run(["git", "-C", self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "start"],
                       check=True)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def apply(self):
        return apply.apply(self.root, os.path.join(self.root, "renames.tsv"), out=io.StringIO().write)

    def snapshot(self):
        found = {}
        for folder, dirs, files in os.walk(self.root):
            dirs[:] = [d for d in dirs if d != ".git"]
            for name in files:
                path = os.path.relpath(os.path.join(folder, name), self.root)
                found[path] = self.read(path)
        return found


class TreeTest(unittest.TestCase):
    def tree(self, files, table=TABLE):
        tree = Tree(files, table)
        self.addCleanup(tree.dir.cleanup)
        return tree


class TokenRenames(TreeTest):
    # Each line of code, and what it becomes: identifiers change, literals and foreign names do not.
    CASES = [
        ("barre* bar = new barre;", "HealthBar* bar = new HealthBar;"),
        ('types.Register<barre>("barre");', 'types.Register<HealthBar>("barre");'),
        ('f.Float("chocpowerTete", &w.chocpowerTete, 0, 1000);', 'f.Float("chocpowerTete", &w.headKnockback, 0, 1000);'),
        ("auto s = R\"x(barre \" chocpowerTete)x\"; char c = 'b';", "auto s = R\"x(barre \" chocpowerTete)x\"; char c = 'b';"),
        ("int barre_count = 1'000, xbarre = 0;", "int barre_count = 1'000, xbarre = 0;"),
        ("std::map<int, barre> byId; std::barre none;", "std::map<int, HealthBar> byId; std::barre none;"),
        ("#include <map>", "#include <map>"),
        ("namespace fs = std::filesystem; fs::barre a; game::barre b;", "namespace fs = std::filesystem; fs::barre a; game::HealthBar b;"),
        ("int map = 21; config->map = map; int next = Next(map);", "int map = 21; config->map = map; int next = Next(map);"),
        ('types.Register<map>("map", [](map& m, F& f) {});', 'types.Register<MapMarker>("map", [](MapMarker& m, F& f) {});'),
        ("class map final : public rd::Behaviour {", "class MapMarker final : public rd::Behaviour {"),
        ("for (game::map* m : world.FindObjectsOfType<map>()) {}", "for (game::MapMarker* m : world.FindObjectsOfType<MapMarker>()) {}"),
        ("// the barre drains; chocpowerTete scales it", "// the HealthBar drains; headKnockback scales it"),
        ('// the "barre" object, see barre.h and duel/barre', '// the "barre" object, see barre.h and duel/barre'),
        ("/* a map of the arena */ int map;", "/* a map of the arena */ int map;"),
        ("barre* a;      // aligned\nint b = 0;     // aligned", "HealthBar* a;  // aligned\nint b = 0;     // aligned"),
        ("barre* a; // one space", "HealthBar* a; // one space"),
        ('auto s = "//"; barre* a;  // after a string', 'auto s = "//"; HealthBar* a;  // after a string'),
    ]

    def test_each_line(self):
        for before, after in self.CASES:
            with self.subTest(before=before):
                tree = self.tree({"game/duel/use.cpp": before + "\n"})
                tree.apply()
                self.assertEqual(tree.read("game/duel/use.cpp"), after + "\n")


class FileMoves(TreeTest):
    FILES = {
        "game/duel/barre.h": "#pragma once\nclass barre {};\n",
        "game/duel/barre.cpp": '#include "game/duel/barre.h"\n',
        "game/duel/near.cpp": '#include "barre.h"\n#include "game/duel/other.h"\n',
        "game/ingame_ui/far.cpp": '#include "../duel/barre.h"\n',
        "cmake/fast_build.cmake": "set(SKIP\n  game/duel/barre.cpp     # clashes with game/duel/near.cpp\n"
                                  "  game/duel/near.cpp      # also in barre.cpp\n  game/duel/barre_death.cpp\n)\n",
        "game/duel/CMakeLists.txt": "add_library(duel barre.cpp)\n",
        "game/arenas/marker.h": "class map {};\nstruct Config { int map = 21; };\n",
    }

    def test_moves_and_mends_what_names_the_file(self):
        tree = self.tree(self.FILES)
        tree.apply()
        self.assertFalse(os.path.exists(os.path.join(tree.root, "game/duel/barre.h")))
        self.assertEqual(tree.read("game/duel/health_bar.h"), "#pragma once\nclass HealthBar {};\n")
        self.assertEqual(tree.read("game/duel/health_bar.cpp"), '#include "game/duel/health_bar.h"\n')
        self.assertEqual(tree.read("game/duel/near.cpp"), '#include "health_bar.h"\n#include "game/duel/other.h"\n')
        self.assertEqual(tree.read("game/ingame_ui/far.cpp"), '#include "../duel/health_bar.h"\n')
        self.assertEqual(tree.read("cmake/fast_build.cmake"),  # the comments keep their column
                         "set(SKIP\n  game/duel/health_bar.cpp  # clashes with game/duel/near.cpp\n"
                         "  game/duel/near.cpp      # also in health_bar.cpp\n  game/duel/barre_death.cpp\n)\n")
        self.assertEqual(tree.read("game/duel/CMakeLists.txt"), "add_library(duel health_bar.cpp)\n")
        status = subprocess.run(["git", "-C", tree.root, "status", "--porcelain"], capture_output=True, text=True).stdout
        self.assertIn("game/duel/barre.h -> game/duel/health_bar.h", status)  # moved through git

    def test_a_second_run_changes_nothing(self):
        tree = self.tree(self.FILES)
        self.assertTrue(tree.apply())
        after_first = tree.snapshot()
        self.assertEqual(tree.apply(), [])
        self.assertEqual(tree.snapshot(), after_first)


class Refusals(TreeTest):
    HEADER = "old\tnew\tkind\tmeaning\n"
    # A table, and a piece of the reason it is refused.
    CASES = [
        ("barre\tHealthBar\tclass\ta\nbarre\tLifeBar\tclass\tb\n", "barre is renamed twice"),
        ("barre\tHealthBar\tclass\ta\nJambe\tHealthBar\tclass\tb\n", "HealthBar is the new name of two rows"),
        ("barre\tHealthBar\tclass\ta\nHealthBar\tBar\tclass\tb\n", "chains are ambiguous"),
        ("barre\tBar\tclass\ta\n", "Bar already names something in game/duel/bar.h"),
        ("barre\tHealth Bar\tclass\ta\n", "is not a pair of C++ identifiers"),
        ("barre\tHealthBar\tclass\n", "needs four tab-separated cells"),
    ]

    def test_each_table(self):
        files = {"game/duel/barre.h": "class barre {};\n", "game/duel/bar.h": "struct Bar {};\n"}
        for table, reason in self.CASES:
            with self.subTest(table=table):
                tree = self.tree(files, self.HEADER + table)
                before = tree.snapshot()
                with self.assertRaises(apply.TableError) as refused:
                    tree.apply()
                self.assertIn(reason, str(refused.exception))
                self.assertEqual(tree.snapshot(), before)  # nothing touched

    def test_a_new_name_left_by_an_earlier_run_is_no_clash(self):
        tree = self.tree({"game/duel/health_bar.h": "class HealthBar {};\n"})
        self.assertEqual(tree.apply(), [])


class Glossary(TreeTest):
    def test_keeps_the_introduction_and_marks_names_the_data_uses(self):
        tree = self.tree({"game/duel/types.cpp": 'types.Register<barre>("barre");\n',
                     "assets/prefabs/weapon.json": '{"chocpowerTete": 2}\n'})
        text = glossary.glossary_text(tree.root, os.path.join(tree.root, "renames.tsv"), "# Words\n\nHand-written.\n")
        self.assertTrue(text.startswith("# Words\n\nHand-written.\n\n" + glossary.MARKER))
        self.assertIn("| `barre` | `HealthBar` | class | yes | the health bar |", text)
        self.assertIn("| `chocpowerTete` | `headKnockback` | field | yes |", text)
        self.assertIn("| `map` | `MapMarker` | type-only |  | marks an arena |", text)
        self.assertIn("| `game/duel/barre.h` | `game/duel/health_bar.h` | the health bar |", text)
        self.assertEqual(glossary.glossary_text(tree.root, os.path.join(tree.root, "renames.tsv"), text), text)


if __name__ == "__main__":
    unittest.main()
