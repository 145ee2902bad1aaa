"""The table of interval names on each host's page is one table, and the
one that every host reads (hosts/interval_names.h).

    check_interval_tables.py SOURCE_DIR PAGE...

Each PAGE (docs/tool.md, docs/sqlite.md, docs/postgresql.md, docs/python.md,
python/README.md, docs/javascript.md, docs/r.md) holds the
table whose header starts `| interval | names | library string | code |`;
the tables are the same, row for row, and each row's names and library
string are the header's names of that row's code, no more and no fewer.
"""
import re
import sys
from pathlib import Path


def table_of(page: Path) -> list[str]:
    lines = [line.strip() for line in page.read_text(encoding="utf-8").split("\n")]
    for number, line in enumerate(lines):
        if re.match(r"^\|\s*interval\s*\|\s*names\s*\|\s*library string\s*\|\s*code\s*\|", line):
            rows = []
            for row in lines[number + 2:]:
                if not row.startswith("|"):
                    return rows
                rows.append(re.sub(r"\s+", " ", row))
            return rows
    raise SystemExit(f"{page}: no table of interval names")


def header_names(source: Path) -> dict[int, set[str]]:
    codes = {name: int(value) for name, value in
             re.findall(r"\b(IV_[A-Z]+)\s*=\s*(\d+)", (source / "include/mirval16.h").read_text())}
    names: dict[int, set[str]] = {}
    text = (source / "hosts/interval_names.h").read_text()
    for name, code in re.findall(r'\{"([a-z]+)",\s*(IV_[A-Z]+)\}', text):
        names.setdefault(codes[code], set()).add(name)
    return names


def main(source: str, pages: list[str]) -> int:
    tables = {page: table_of(Path(page)) for page in pages}
    first, *others = pages
    failed = 0
    for page in others:
        if tables[page] != tables[first]:
            print(f"{page}: the table of interval names differs from that of {first}")
            failed += 1
    expected = header_names(Path(source))
    seen = set()
    for row in tables[first]:
        cells = [cell.strip() for cell in row.strip("|").split("|")]
        names = set(re.findall(r"`([a-z]+)`", cells[1] + " " + cells[2]))
        code = int(cells[3])
        seen.add(code)
        if names != expected.get(code):
            print(f"{first}: code {code} is named {sorted(names)} on the page, "
                  f"{sorted(expected.get(code, ()))} in hosts/interval_names.h")
            failed += 1
    if seen != set(expected):
        print(f"{first}: the table has the codes {sorted(seen)}, the header {sorted(expected)}")
        failed += 1
    print(f"{len(pages) + 1 - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
