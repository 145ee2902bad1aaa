#!/usr/bin/env python3
"""Runs the examples of the documentation and compares what they print.

    check_examples.py marked   PAGE...              every example carries a marker
    check_examples.py tool     --tool-dir DIR --work DIR PAGE...
    check_examples.py man-tool --tool-dir DIR --work DIR PAGE.1
    check_examples.py sqlite   --sqlite3 SHELL --module MODULE PAGE...
    check_examples.py psql     --psql PSQL --server-env FILE PAGE...
    check_examples.py programs --cmake CMAKE --build-dir DIR --cc CC --cxx CXX --pkg-config PKG --work DIR PAGE...
    check_examples.py man-c    --cmake CMAKE --build-dir DIR --work DIR PAGE.3

Each runs the examples of its kind through the real front door (the built
mirval16 command, the sqlite3 shell, psql on a running server, the C and
C++ compilers against the library installed into a
scratch prefix), prints each one's place and
outcome, and exits 1 if any example prints something else than its page
shows, or if the pages hold no example of the kind at all.  The markers
are explained in examples.py and docs/reliability.md.  "SKIPPED: " and
exit 0 where a tool that the kind needs is missing.
"""

from __future__ import annotations

import argparse
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from examples import (ExampleError, Step, examples, man_program, man_tool_steps,  # noqa: E402
                      read_markdown, tool_steps, unmarked)

FIXTURES = Path(__file__).resolve().parent / "fixtures"
TIMEOUT = 60  # seconds for any one command


class Report:
    def __init__(self):
        self.checked = 0
        self.unchecked: list[str] = []
        self.failures: list[str] = []

    def compare(self, where: str, what: str, expected: list[str], actual: list[str]):
        if expected == actual:
            self.checked += 1
            print(f"ok      {where}: {what}")
            return
        diff = "\n".join(difflib.unified_diff(expected, actual, "the page shows", "it prints", lineterm=""))
        self.failures.append(f"{where}: {what}\n{diff}")
        print(f"FAILED  {where}: {what}\n{diff}")

    def fail(self, where: str, message: str):
        self.failures.append(f"{where}: {message}")
        print(f"FAILED  {where}: {message}")

    def finish(self, kind: str) -> int:
        for note in self.unchecked:
            print(f"not checked  {note}")
        if self.checked == 0 and not self.failures:
            print(f"no {kind} example found in the pages given: a lost marker or a page renamed?")
            return 1
        print(f"{kind}: {self.checked} checked, {len(self.unchecked)} not checked, {len(self.failures)} failed")
        return 1 if self.failures else 0


def skip(reason: str) -> int:
    print(f"SKIPPED: {reason}")
    return 0


def lines_of(text: str) -> list[str]:
    """Output as lines, each without trailing blanks (invisible on a page),
    with no blank line at the end."""
    lines = [line.rstrip() for line in text.split("\n")]
    while lines and not lines[-1]:
        lines.pop()
    return lines


def trimmed(lines: list[str]) -> list[str]:
    lines = [line.rstrip() for line in lines]
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    return lines


def run_shell(command: str, cwd: Path, environment: dict[str, str]) -> str:
    """A command as a user types it: bash, standard error into the same pipe."""
    result = subprocess.run(["bash", "-c", command], cwd=cwd, env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=TIMEOUT, check=False)
    return result.stdout.decode("utf-8", "backslashreplace")


def scratch(work: Path) -> Path:
    if work.exists():
        shutil.rmtree(work)
    shutil.copytree(FIXTURES, work)
    return work


def tool_environment(tool_dir: Path) -> dict[str, str]:
    if not (tool_dir / "mirval16").is_file():
        raise ExampleError(f"no mirval16 in {tool_dir}")
    environment = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
    environment["PATH"] = f"{tool_dir.resolve()}{os.pathsep}{environment.get('PATH', '/usr/bin:/bin')}"
    environment["LC_ALL"] = "C"
    environment.pop("TZ", None)
    return environment


# What a tool example may run: the tool, and what feeds it or reads its
# output, so that a block marked by mistake (an install with sudo, say)
# fails here rather than runs.
TOOL_PROGRAMS = {"mirval16", "printf", "echo", "cut", "cat", "head", "tail", "sort", "seq", "wc", "tr"}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*=")


def foreign_programs(command: str) -> list[str]:
    """The programs of a command line that a tool example may not run."""
    lexer = shlex.shlex(command, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    words = list(lexer)
    foreign, start = [], True
    if "$(" in command or "`" in command:
        foreign.append("(a command substitution)")
    for word in words:
        if word in ("|", ";", "&&", "||", "&", "(", ")"):
            start = True
        elif start and ASSIGNMENT.match(word):
            continue
        elif start:
            if word not in TOOL_PROGRAMS:
                foreign.append(word)
            start = False
    if "mirval16" not in words:
        foreign.append("(no mirval16 at all)")
    return foreign


def check_steps(steps: list[Step], report: Report, work: Path, environment: dict[str, str]):
    for step in steps:
        foreign = foreign_programs(step.command)
        if foreign:
            report.fail(step.where, f"{step.command!r} runs {', '.join(foreign)}: a tool example runs "
                        f"mirval16 and {', '.join(sorted(TOOL_PROGRAMS - {'mirval16'}))} only")
            continue
        output = run_shell(step.command, work, environment)
        if step.expected is None:
            report.unchecked.append(f"{step.where}: $ {step.command} ({step.note})")
            continue
        report.compare(step.where, f"$ {step.command}", [line.rstrip() for line in step.expected], lines_of(output))


def marked(arguments) -> int:
    faults = []
    count = 0
    for page in arguments.pages:
        try:
            blocks = read_markdown(page)
        except ExampleError as error:
            faults.append(str(error))
            continue
        faults += unmarked(blocks)
        count += sum(1 for block in blocks if block.kind not in (None, "output"))
        for block in blocks:
            if block.kind == "not checked":
                print(f"not checked  {block.where()}: {block.options[0]}")
    for fault in faults:
        print(f"FAILED  {fault}")
    if faults:
        print("Mark each such block on the line right above its opening fence: "
              "<!-- example: tool|sqlite|psql|c|cxx --> to have it run by the tests, or "
              "<!-- not checked: REASON --> (see docs/reliability.md, \"Examples\").")
        return 1
    print(f"{count} marked blocks in {len(arguments.pages)} pages, none unmarked")
    return 0 if count else 1


def tool(arguments) -> int:
    report = Report()
    work = scratch(arguments.work)
    try:
        environment = tool_environment(arguments.tool_dir)
        blocks = examples(arguments.pages, "tool")
        for block in blocks:
            check_steps(tool_steps(block), report, work, environment)
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("tool")


def man_tool(arguments) -> int:
    report = Report()
    work = scratch(arguments.work)
    try:
        for page in arguments.pages:
            check_steps(man_tool_steps(page), report, work, tool_environment(arguments.tool_dir))
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("manual page of the tool")


# SQLite: the sqlite3 shell in interactive mode echoes each input line after
# its prompt, so its transcript is what a page shows; a session starts at
# `$ sqlite3` and goes on through the next blocks until another starts.
SQLITE_PROMPTS = ("sqlite> ", "   ...> ")
SQLITE_LOAD = re.compile(r"^(\.load\s+)(\S*mirval16(?:\.so)?)(\s*)$")


def sqlite_environment(home: str) -> dict[str, str]:
    """No ~/.sqliterc, no history written, no inputrc; and a screen too wide
    for readline to scroll a long line sideways as it echoes it."""
    environment = {key: value for key, value in os.environ.items() if not key.startswith(("LC_", "SQLITE"))}
    environment.update(HOME=home, SQLITE_HISTORY=os.path.join(home, "history"), INPUTRC=os.devnull,
                       TERM="dumb", COLUMNS="100000", LC_ALL="C")
    return environment


def sqlite(arguments) -> int:
    if not arguments.sqlite3 or not Path(arguments.sqlite3).is_file():
        return skip("no sqlite3 shell (Debian: sqlite3)")
    report = Report()
    module = str(arguments.module.with_suffix(""))
    try:
        sessions: list[list] = []
        for block in examples(arguments.pages, "sqlite"):
            lines = block.lines
            if lines and lines[0].strip() == "$ sqlite3":
                sessions.append([])
                lines = lines[1:]
                offset = 1
            else:
                offset = 0
                if not sessions:
                    raise ExampleError(f"{block.where()}: a sqlite example that starts no session ($ sqlite3)")
                if sessions[-1][0][0].page != block.page:
                    raise ExampleError(f"{block.where()}: a sqlite session goes on from another page")
            sessions[-1].append((block, lines, offset))
        for session in sessions:
            shown, typed, places, loads = [], [], [], {}
            for block, lines, offset in session:
                for number, line in enumerate(lines):
                    places.append(block.where(number + offset))
                    shown.append(line.rstrip())
                    if line.startswith(SQLITE_PROMPTS):
                        entry = line[len(SQLITE_PROMPTS[0]):]
                        load = SQLITE_LOAD.match(entry)
                        if load:  # the module of this build, wherever the page has it
                            loads[module] = load.group(2)
                            entry = load.group(1) + module + load.group(3)
                        typed.append(entry)
            with tempfile.TemporaryDirectory() as home:
                result = subprocess.run([arguments.sqlite3, "-interactive"], input="\n".join(typed) + "\n",
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        env=sqlite_environment(home), timeout=TIMEOUT, check=False)
            transcript = result.stdout
            for built, page_path in loads.items():
                transcript = transcript.replace(built, page_path)
            actual = lines_of(transcript)
            # The banner (two lines) and the prompt left after the last line.
            if len(actual) >= 2 and actual[0].startswith("SQLite version") and actual[1].startswith("Enter "):
                actual = actual[2:]
            if actual and actual[-1] == SQLITE_PROMPTS[0].rstrip():
                actual.pop()
            report.compare(places[0], f"sqlite3 session of {len(session)} block(s), {len(typed)} lines typed",
                           shown, actual)
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("sqlite")


# PostgreSQL: a prompt (`=> `, or psql's own `name=> `, `name=# `) starts
# a statement, which goes on to the line that ends in `;` (its next lines
# indented, or after psql's `name-> `); a psql command (`\d ...`) is one
# line.  The lines after it, to the next prompt, are its output.  A ```sql
# block holds statements only, which print nothing.  A page's examples run
# in order in one database of their own, through one psql session, with an
# \echo between statements to tell their outputs apart.
PSQL_PROMPT = re.compile(r"^\w*=[>#] ")
PSQL_CONTINUATION = re.compile(r"^\w*-[>#] ")
def psql_statements(block) -> list[tuple[str, str, list[str]]]:
    statements: list[tuple[str, str, list[str]]] = []  # (where, text, expected)
    current: list[str] | None = None
    for offset, line in enumerate(block.lines):
        code = re.sub(r"--.*$", "", line).rstrip()
        if block.language == "sql":
            if current is None and not code:
                continue
            current = (current or []) + [line]
            if code.endswith(";"):
                statements.append((block.where(offset), "\n".join(current), []))
                current = None
            continue
        prompt = PSQL_PROMPT.match(line)
        if prompt:
            if current is not None:
                raise ExampleError(f"{block.where(offset)}: a statement before the last one ended with ;")
            current = [line[prompt.end():]]
            start = offset
            if current[0].startswith("\\"):  # a psql command: one line, no ;
                statements.append((block.where(start), current[0], []))
                current = None
                continue
        elif current is not None:
            current.append(PSQL_CONTINUATION.sub("", line))
        elif statements:
            statements[-1][2].append(line)
        else:
            raise ExampleError(f"{block.where(offset)}: output before any statement (=> ...)")
        if current is not None and code.endswith(";"):
            statements.append((block.where(start), "\n".join(current), []))
            current = None
    if current is not None:
        raise ExampleError(f"{block.where()}: a statement that never ends with ;")
    return statements


def psql(arguments) -> int:
    # The server is missing only where its programs are (the fixture then
    # skips too); with them, a server that is not found is a fault.
    server = Path(arguments.psql).parent / "postgres"
    if not os.access(server, os.X_OK):
        return skip(f"no {server} (Debian: postgresql-15)")
    settings = {}
    if arguments.server_env.is_file():
        for line in arguments.server_env.read_text().splitlines():
            key, _, value = line.partition("=")
            settings[key] = shlex.split(value)[0] if value else ""
    if "socket" not in settings:
        print(f"FAILED  no socket= in {arguments.server_env}: the server of the PostgreSQL tests "
              "(PostgreSQL.ServerStart) is not running, or keeps its state elsewhere now")
        return 1
    os.environ["PGOPTIONS"] = "-c client_min_messages=warning"
    connection = ["-X", "-q", "-P", "pager=off", "-v", "ON_ERROR_STOP=0",
                  "-h", settings["socket"], "-p", "5432", "-U", "postgres"]
    report = Report()
    try:
        pages: dict[Path, list] = {}
        for block in examples(arguments.pages, "psql"):
            pages.setdefault(block.page, []).extend(psql_statements(block))
        for page, statements in pages.items():
            database = "mirval16_docs_" + re.sub(r"\W", "_", page.stem.lower())
            for sql in (f'DROP DATABASE IF EXISTS "{database}"', f'CREATE DATABASE "{database}"'):
                subprocess.run([arguments.psql, *connection, "-d", "postgres", "-v", "ON_ERROR_STOP=1", "-c", sql],
                               check=True, timeout=TIMEOUT)
            script = "".join(f"\\echo @@statement {number}@@\n{text}\n"
                             for number, (_, text, _) in enumerate(statements)) + "\\echo @@end@@\n"
            result = subprocess.run([arguments.psql, *connection, "-d", database, "-f", "-"], input=script,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                    timeout=TIMEOUT * 5, check=False)
            # A message as the interactive psql shows it, without the script's line.
            output = re.sub(r"^psql:<stdin>:\d+: ", "", result.stdout, flags=re.MULTILINE)
            parts = re.split(r"^@@(?:statement \d+|end)@@\n", output, flags=re.MULTILINE)
            if len(parts) != len(statements) + 2:
                report.fail(str(page), f"psql printed {len(parts) - 2} of {len(statements)} statements' outputs:\n"
                            + result.stdout)
                continue
            for (where, text, expected), output in zip(statements, parts[1:-1]):
                first, *rest = text.split("\n")
                report.compare(where, f"=> {first}{' ...' if rest else ''}",
                               trimmed(expected), trimmed(output.split("\n")))
            subprocess.run([arguments.psql, *connection, "-d", "postgres", "-c", f'DROP DATABASE "{database}"'],
                           check=False, timeout=TIMEOUT)
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("psql")


# C and C++: built against the installed tree through pkg-config, with the
# link's rpath that docs/c.md shows, every warning an error.
def installed(arguments) -> dict[str, str]:
    """The library installed as a user installs it, into a prefix of its own
    (the runtime and development components), and the environment that
    finds it there through pkg-config."""
    prefix = arguments.work / "prefix"
    for component in ("runtime", "development"):
        subprocess.run([arguments.cmake, "--install", str(arguments.build_dir), "--prefix", str(prefix),
                        "--component", component], stdout=subprocess.DEVNULL, check=True, timeout=TIMEOUT)
    pkgconfig = list(prefix.glob("**/pkgconfig/mirval16.pc"))
    if len(pkgconfig) != 1:
        raise ExampleError(f"the install put {len(pkgconfig)} mirval16.pc under {prefix}, not 1")
    environment = dict(os.environ)
    environment["PKG_CONFIG_PATH"] = str(pkgconfig[0].parent)
    environment["PKG_CONFIG_LIBDIR"] = str(pkgconfig[0].parent)
    environment.pop("LD_LIBRARY_PATH", None)
    return environment


def pkg_config(arguments, environment, *options) -> list[str]:
    result = subprocess.run([arguments.pkg_config, *options, "mirval16"], env=environment,
                            stdout=subprocess.PIPE, text=True, check=True)
    return shlex.split(result.stdout)


def build_and_run(report: Report, where: str, what: str, compile_command: list[str], work: Path,
                  program: Path, environment: dict[str, str], expected: list[str]):
    result = subprocess.run(compile_command, cwd=work, env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, timeout=TIMEOUT * 2, check=False)
    if result.returncode != 0:
        report.fail(where, f"{what} does not build:\n{shlex.join(compile_command)}\n{result.stdout}")
        return
    run = subprocess.run([str(program)], cwd=work, env=environment, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True, timeout=TIMEOUT, check=False)
    if run.returncode != 0:
        report.fail(where, f"{what} exits with status {run.returncode}:\n{run.stdout}")
        return
    report.compare(where, what, [line.rstrip() for line in trimmed(expected)], lines_of(run.stdout))


def programs(arguments) -> int:
    if not arguments.pkg_config:
        return skip("no pkg-config (Debian: pkgconf)")
    report = Report()
    work = scratch(arguments.work)
    environment = installed(arguments)
    flags = pkg_config(arguments, environment, "--cflags", "--libs")
    libdir = pkg_config(arguments, environment, "--variable=libdir")[0]
    compilers = {"c": ([arguments.cc, "-std=c99"], "c"), "cxx": ([arguments.cxx, "-std=c++20"], "cpp")}
    try:
        number = 0
        for kind in ("c", "cxx"):
            compiler, suffix = compilers[kind]
            for block in examples(arguments.pages, kind):
                number += 1
                source = work / f"example{number}.{suffix}"
                source.write_text("\n".join(block.lines) + "\n", encoding="utf-8")
                program = work / f"example{number}"
                build_and_run(report, block.where(), f"{kind} program", [
                    *compiler, "-Wall", "-Wextra", "-Wpedantic", "-Werror", str(source), "-o", str(program),
                    *flags, f"-Wl,-rpath,{libdir}"], work, program, environment, block.output.lines)
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("c and cxx program")


def man_c(arguments) -> int:
    if not shutil.which("cc") or not shutil.which("pkg-config"):
        return skip("no cc or no pkg-config, which the page's build command runs")
    report = Report()
    work = scratch(arguments.work)
    environment = installed(arguments)
    try:
        for page in arguments.pages:
            example = man_program(page)
            build = shlex.split(example.build)
            if not build or build[0] != "cc" or "example.c" not in build:
                raise ExampleError(f"{example.where}: the build command {example.build!r} "
                                   "is not `cc example.c ...`")
            (work / "example.c").write_text(example.source, encoding="utf-8")
            # As the page says, and run as an installed program is run.
            (work / "a.out").unlink(missing_ok=True)
            libdir = pkg_config(arguments, environment, "--variable=libdir")[0]
            run_environment = dict(environment, LD_LIBRARY_PATH=libdir)
            build_and_run(report, example.where, f"program, built with: {example.build}",
                          ["bash", "-c", example.build], work, work / "a.out", run_environment, example.expected)
            # And warning-free in strict C99.
            flags = pkg_config(arguments, environment, "--cflags", "--libs")
            build_and_run(report, example.where, "program, built with -std=c99 -Wall -Wextra -Wpedantic -Werror",
                          ["cc", "-std=c99", "-Wall", "-Wextra", "-Wpedantic", "-Werror", "example.c", "-o",
                           "strict", *flags], work, work / "strict", run_environment, example.expected)
    except ExampleError as error:
        report.fail("", str(error))
    return report.finish("manual page program")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    for name, function in (("marked", marked), ("tool", tool), ("man-tool", man_tool), ("sqlite", sqlite),
                           ("psql", psql), ("programs", programs), ("man-c", man_c)):
        command = commands.add_parser(name)
        command.set_defaults(function=function)
        command.add_argument("pages", nargs="+", type=Path)
        if name in ("tool", "man-tool"):
            command.add_argument("--tool-dir", type=Path, required=True)
        if name in ("tool", "man-tool", "programs", "man-c"):
            command.add_argument("--work", type=Path, required=True)
        if name == "sqlite":
            command.add_argument("--sqlite3", required=True)
            command.add_argument("--module", type=Path, required=True)
        if name == "psql":
            command.add_argument("--psql", required=True)
            command.add_argument("--server-env", type=Path, required=True)
        if name in ("programs", "man-c"):
            command.add_argument("--cmake", required=True)
            command.add_argument("--build-dir", type=Path, required=True)
            command.add_argument("--pkg-config", default="pkg-config")
        if name == "programs":
            command.add_argument("--cc", required=True)
            command.add_argument("--cxx", required=True)
    arguments = parser.parse_args()
    # A folder stands for its pages (*.md), so that a page added to docs/
    # is read without a change here.
    pages, missing = [], []
    for page in arguments.pages:
        if page.is_dir():
            pages += sorted(page.glob("*.md"))
        elif page.is_file():
            pages.append(page)
        else:
            missing.append(str(page))
    if missing:
        print(f"FAILED  no such page: {', '.join(missing)}")
        return 1
    arguments.pages = pages
    return arguments.function(arguments)


if __name__ == "__main__":
    sys.exit(main())
