#!/usr/bin/env python3
"""Every relative link of the pages leads somewhere.

    check_links.py PAGE|FOLDER...

A link `[text](path)` or `[text](path#anchor)` outside code must name a
file or folder of the source tree, relative to its page, and an anchor
must be a heading of the page it names, as the anchors are made on a
rendered page (lower case, punctuation dropped, spaces as hyphens).
Links with a scheme (https:, mailto:) are not followed.  Exits 1 on a
broken link, naming its page and line.
"""

from __future__ import annotations

import re
import sys
from pathlib import Path

FENCE = re.compile(r"^ *(```+)")
LINK = re.compile(r"\]\(([^()\s]+)\)")
SCHEME = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)


def prose(page: Path) -> list[tuple[int, str]]:
    """The lines outside fenced blocks, inline code removed."""
    lines, fence = [], None
    for number, line in enumerate(page.read_text(encoding="utf-8").split("\n"), 1):
        match = FENCE.match(line)
        if fence is None and match:
            fence = match.group(1)
        elif fence is not None:
            if match and match.group(1) == fence:
                fence = None
        else:
            lines.append((number, re.sub(r"`[^`]*`", "", line)))
    return lines


def anchor(heading: str) -> str:
    text = re.sub(r"`", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(page: Path) -> set[str]:
    found, seen = set(), {}
    for _, line in prose(page):
        match = re.match(r"^#{1,6} +(.*?) *#* *$", line)
        if match:
            name = anchor(match.group(1))
            # A heading met again gets -1, -2, ... as a rendered page has it.
            count = seen.get(name, 0)
            seen[name] = count + 1
            found.add(name if count == 0 else f"{name}-{count}")
    return found


def main(arguments: list[str]) -> int:
    pages = []
    for argument in map(Path, arguments):
        pages += sorted(argument.glob("*.md")) if argument.is_dir() else [argument]
    broken, count = [], 0
    for page in pages:
        for number, line in prose(page):
            for target in LINK.findall(line):
                if SCHEME.match(target):
                    continue
                count += 1
                path, _, fragment = target.partition("#")
                destination = (page.parent / path).resolve() if path else page.resolve()
                if not destination.exists():
                    broken.append(f"{page}:{number}: {target}: no such file")
                elif fragment and destination.suffix == ".md" and fragment not in anchors(destination):
                    broken.append(f"{page}:{number}: {target}: no heading #{fragment} in {destination.name}")
    for fault in broken:
        print(f"FAILED  {fault}")
    print(f"{count} relative links in {len(pages)} pages, {len(broken)} broken")
    return 1 if broken or not count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
