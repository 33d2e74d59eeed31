"""A small C++ lexer for source-wide renames.

It splits a file into tokens precise enough to tell an identifier from the same letters inside a
string, character literal, raw string, number or comment. It does not parse: a rename applied to
its identifier tokens changes every use of a name, which is what a project-wide rename wants.
"""
import re

IDENT, STRING, CHAR, COMMENT, NUMBER, OTHER = "ident", "string", "char", "comment", "number", "other"

_ident = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
_number = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
_raw_open = re.compile(r'(?:u8|[uUL])?R"([^()\\\s]{0,16})\(')
_prefixed_quote = re.compile(r"(?:u8|[uUL])(?=[\"'])")
# `#include <map>` names a header, not the identifier map: the header name is one literal.
_angle_include = re.compile(r"#[ \t]*include(?:_next)?[ \t]*<[^>\n]*>")


def _quoted_end(text, start):
    """Index after the literal opened by the quote at text[start]; stops at an unclosed line end."""
    quote = text[start]
    i = start + 1
    while i < len(text):
        c = text[i]
        if c == "\\":
            i += 2
            continue
        if c == quote or c == "\n":
            return i + 1
        i += 1
    return len(text)


def tokens(text):
    """Yields (kind, start, end) for every token; whitespace and punctuation come as OTHER."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            end = i
            while True:  # a line comment ending in a backslash goes on to the next line
                end = text.find("\n", end)
                if end == -1:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            yield COMMENT, i, end
            i = end
        elif c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end == -1 else end + 2
            yield COMMENT, i, end
            i = end
        elif c == "#" and _angle_include.match(text, i):
            end = _angle_include.match(text, i).end()
            yield STRING, i, end
            i = end
        elif c in "uULR" and _raw_open.match(text, i):
            m = _raw_open.match(text, i)
            close = ")" + m.group(1) + '"'
            end = text.find(close, m.end())
            end = n if end == -1 else end + len(close)
            yield STRING, i, end
            i = end
        elif c in "uUL" and _prefixed_quote.match(text, i):
            quote_at = _prefixed_quote.match(text, i).end()
            end = _quoted_end(text, quote_at)
            yield (STRING if text[quote_at] == '"' else CHAR), i, end
            i = end
        elif c == '"':
            end = _quoted_end(text, i)
            yield STRING, i, end
            i = end
        elif c == "'":
            end = _quoted_end(text, i)
            yield CHAR, i, end
            i = end
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            end = _number.match(text, i).end()
            yield NUMBER, i, end
            i = end
        elif c.isalpha() or c == "_":
            end = _ident.match(text, i).end()
            yield IDENT, i, end
            i = end
        else:
            yield OTHER, i, i + 1
            i += 1


def identifiers(text):
    """The identifier tokens of a text as (name, start, end)."""
    for kind, start, end in tokens(text):
        if kind == IDENT:
            yield text[start:end], start, end
