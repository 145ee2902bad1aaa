"""The examples of the documentation, read from their sources.

Markdown (README.md, docs/*.md): an example is a fenced block with a
marker, an HTML comment on the line right above its opening fence (readers
of the rendered page do not see it; anyone editing the page does):

    <!-- example: tool -->              $ lines run by bash, the output below each compared
    <!-- example: tool; output not checked: mirval16 part weekday today -->
                                        the same, that command's output not compared
    <!-- example: sqlite -->            a transcript of the sqlite3 shell
    <!-- example: psql -->              a psql session (=> lines), or a ```sql block of statements
    <!-- example: c -->                 a C program; the next fenced block is what it prints
    <!-- example: cxx -->               a C++20 program; the same
    <!-- example: js -->                a JavaScript module; "// → VALUE" lines checked (JS.docs)
    <!-- example: bundle; ... -->       a bundler's recipe: its files, commands and what it shows (JS.bundlers)
    <!-- example: r -->                 an R session (> lines), the output below each compared (Docs.R)
    <!-- not checked: REASON -->        a block that shows output no test can compare

Every ```console block needs a marker (the output block of a c or cxx
example has it through its program), and so does every ```c and ```cpp
block with a main(); a marker not right above a fence, or of an unknown
kind, is an error.  So an example cannot go unchecked by accident: it is
either run, or marked as not checked, visibly, with its reason.

Manual pages (roff): the EXAMPLES section.  mirval16(1) holds `$ \\c`
lines each followed by a `.B` command and its output (an `.I` line
describes an output that no test can know); mirval16(3) holds a program
(.EX .. .EE), the `.B` command that builds it and what it prints
(.EX .. .EE).
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path


class ExampleError(Exception):
    """A page whose examples cannot be read as they should be."""


@dataclass
class Block:
    page: Path
    line: int  # of the opening fence, from 1
    language: str
    lines: list[str]  # the content, the fence's indentation removed
    kind: str | None = None  # the marker's kind, "not checked", or None
    options: list[str] = field(default_factory=list)  # after the kind, split at ;
    output: Block | None = None  # of a c or cxx example: what it prints

    def where(self, offset: int = 0) -> str:
        return f"{self.page}:{self.line + 1 + offset}"


# "js": a JavaScript module, run by JS.docs in the wasm build
# (js/tests/docs.test.mjs), not here; "bundle": a bundler's recipe, run by
# JS.bundlers there (js/tests/bundlers.test.mjs); "r": an R session, run by
# Docs.R (r/check_examples.R) through the installed R package.
KINDS = {"tool", "sqlite", "psql", "c", "cxx", "js", "bundle", "r"}
PROGRAM_KINDS = {"c", "cxx"}
FENCE = re.compile(r"^( *)(```+)([\w+-]*)\s*$")
MARKER = re.compile(r"^ *<!--\s*(example|not checked):\s*(.*?)\s*-->\s*$")
LOOSE_MARKER = re.compile(r"<!--\s*(example|not checked)\b")


def read_markdown(page: Path) -> list[Block]:
    """Every fenced block of the page, with its marker; markers checked."""
    text = page.read_text(encoding="utf-8").split("\n")
    blocks: list[Block] = []
    pending = None  # (line, kind, options) of a marker on the line above
    number = 0
    while number < len(text):
        line = text[number]
        fence = FENCE.match(line)
        marker = MARKER.match(line)
        if marker:
            if pending:
                raise ExampleError(f"{page}:{pending[0]}: a marker with no fenced block right below it")
            word, rest = marker.groups()
            if word == "not checked":
                if not rest:
                    raise ExampleError(f"{page}:{number + 1}: 'not checked' needs a reason")
                pending = (number + 1, "not checked", [rest])
            else:
                kind, *options = [part.strip() for part in rest.split(";")]
                if kind not in KINDS:
                    raise ExampleError(f"{page}:{number + 1}: unknown example kind {kind!r} "
                                       f"(one of {', '.join(sorted(KINDS))})")
                pending = (number + 1, kind, options)
            number += 1
            continue
        if LOOSE_MARKER.search(re.sub(r"`[^`]*`", "", line)):  # not one quoted in code
            raise ExampleError(f"{page}:{number + 1}: a marker must be a line of its own: "
                               "<!-- example: KIND --> or <!-- not checked: REASON -->")
        if fence:
            indent, ticks, language = fence.groups()
            closing = re.compile(rf"^ {{0,{len(indent)}}}{ticks}\s*$")
            end = number + 1
            while end < len(text) and not closing.match(text[end]):
                end += 1
            if end == len(text):
                raise ExampleError(f"{page}:{number + 1}: a fenced block that is never closed")
            content = [body[len(indent):] if body.startswith(indent) else body.lstrip(" ")
                       for body in text[number + 1:end]]
            block = Block(page, number + 1, language, content)
            if pending:
                block.kind, block.options = pending[1], pending[2]
                pending = None
            blocks.append(block)
            number = end + 1
            continue
        if pending:
            raise ExampleError(f"{page}:{pending[0]}: a marker with no fenced block right below it")
        number += 1
    if pending:
        raise ExampleError(f"{page}:{pending[0]}: a marker with no fenced block right below it")
    # A program's output is the next fenced block.
    for index, block in enumerate(blocks):
        if block.kind in PROGRAM_KINDS:
            if index + 1 == len(blocks) or blocks[index + 1].kind is not None:
                raise ExampleError(f"{block.where()}: a {block.kind} example needs the block "
                                   "of what it prints right after it, unmarked")
            block.output = blocks[index + 1]
            block.output.kind = "output"
    return blocks


def unmarked(blocks: list[Block]) -> list[str]:
    """The blocks that show output or hold a program but carry no marker."""
    faults = []
    for block in blocks:
        if block.kind is not None:
            continue
        if block.language == "console":
            faults.append(f"{block.where()}: a console block with no marker")
        elif block.language in ("c", "cpp") and any(re.search(r"\bmain\s*\(", line) for line in block.lines):
            faults.append(f"{block.where()}: a program with no marker")
    return faults


def examples(pages: list[Path], kind: str) -> list[Block]:
    return [block for page in pages for block in read_markdown(page) if block.kind == kind]


# Manual pages -----------------------------------------------------------

ROFF_ESCAPES = {r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\en": "\\n", r"\e": "\\", r"\&": "", r"\(rs": "\\"}
ROFF_ESCAPE = re.compile(r"\\(\(..|.)")


def unroff(text: str, where: str) -> str:
    def one(match):
        escape = match.group(0)
        if escape not in ROFF_ESCAPES:
            raise ExampleError(f"{where}: roff escape {escape} is not known to this reader")
        return ROFF_ESCAPES[escape]
    return ROFF_ESCAPE.sub(one, text)


def roff_examples(page: Path) -> list[tuple[int, list[str]]]:
    """The EXAMPLES section of a manual page: its lines with their numbers."""
    lines = page.read_text(encoding="utf-8").split("\n")
    starts = [number for number, line in enumerate(lines) if line.strip() == ".SH EXAMPLES"]
    if len(starts) != 1:
        raise ExampleError(f"{page}: {len(starts)} EXAMPLES sections, not 1")
    section = []
    for number in range(starts[0] + 1, len(lines)):
        if lines[number].startswith(".SH"):
            break
        section.append((number + 1, lines[number]))
    return section


def roff_displays(section: list[tuple[int, list[str]]], page: Path) -> list[tuple[int, list[tuple[int, str]]]]:
    """The .EX .. .EE displays of a section."""
    displays, current = [], None
    for number, line in section:
        if line.startswith(".EX"):
            current = (number, [])
        elif line.startswith(".EE"):
            if current is None:
                raise ExampleError(f"{page}:{number}: .EE without .EX")
            displays.append(current)
            current = None
        elif current is not None:
            current[1].append((number, line))
    if current is not None:
        raise ExampleError(f"{page}:{current[0]}: .EX never closed")
    return displays


@dataclass
class Step:
    """A command of a console example and what it prints (None: not checked)."""
    where: str
    command: str
    expected: list[str] | None
    note: str = ""


def tool_steps(block: Block) -> list[Step]:
    """The $ commands of a tool example, each with the lines below it."""
    unchecked = set()
    for option in block.options:
        name, _, value = option.partition(":")
        if name.strip() != "output not checked" or not value.strip():
            raise ExampleError(f"{block.where(-1)}: unknown option {option!r} "
                               "(output not checked: COMMAND)")
        unchecked.add(value.strip())
    steps: list[Step] = []
    for offset, line in enumerate(block.lines):
        if line.startswith("$ "):
            command = line[2:]
            plain = re.sub(r"\s+#.*$", "", command).strip()
            checked = plain not in unchecked
            unchecked.discard(plain)
            steps.append(Step(block.where(offset), command, [] if checked else None,
                              "" if checked else "output not checked (marked)"))
        elif not steps:
            raise ExampleError(f"{block.where(offset)}: output before any $ command")
        elif steps[-1].expected is not None:
            steps[-1].expected.append(line)
    if unchecked:
        raise ExampleError(f"{block.where(-1)}: 'output not checked' names no command of the block: "
                           f"{', '.join(sorted(unchecked))}")
    if not steps:
        raise ExampleError(f"{block.where()}: a tool example with no $ command")
    return steps


def man_tool_steps(page: Path) -> list[Step]:
    """mirval16(1): `$ \\c` and a .B command, then its output lines."""
    displays = roff_displays(roff_examples(page), page)
    if len(displays) != 1:
        raise ExampleError(f"{page}: EXAMPLES holds {len(displays)} displays, not 1")
    steps: list[Step] = []
    lines = displays[0][1]
    index = 0
    while index < len(lines):
        number, line = lines[index]
        where = f"{page}:{number}"
        if line == r"$ \c":
            if index + 1 == len(lines) or not lines[index + 1][1].startswith(".B "):
                raise ExampleError(f"{where}: '$ \\c' not followed by a .B command")
            steps.append(Step(where, unroff(lines[index + 1][1][3:], where), []))
            index += 2
            continue
        if not steps:
            raise ExampleError(f"{where}: output before any command")
        if line.startswith(".I "):
            # A description of the output, in italics, not the output.
            steps[-1].expected = None
            steps[-1].note = "output not checked: " + unroff(line[3:], where).strip('"')
        elif line.startswith("."):
            raise ExampleError(f"{where}: request {line.split()[0]} is not known to this reader")
        elif steps[-1].expected is not None:
            steps[-1].expected.append(unroff(line, where))
        index += 1
    return steps


@dataclass
class ManProgram:
    where: str
    source: str
    build: str  # the shell command the page gives
    expected: list[str]


def man_program(page: Path) -> ManProgram:
    """mirval16(3): the program, the command that builds it, what it prints."""
    section = roff_examples(page)
    displays = roff_displays(section, page)
    if len(displays) != 2:
        raise ExampleError(f"{page}: EXAMPLES holds {len(displays)} displays, not 2 (program, output)")
    (start, program), (between, output) = displays
    build = [unroff(line[3:], f"{page}:{number}") for number, line in section
             if program[-1][0] < number < between and line.startswith(".B ")]
    if len(build) != 1:
        raise ExampleError(f"{page}: {len(build)} .B build commands between the program and its output, not 1")
    source = "\n".join(unroff(line, f"{page}:{number}") for number, line in program) + "\n"
    return ManProgram(f"{page}:{start}", source, build[0],
                      [unroff(line, f"{page}:{number}") for number, line in output])
