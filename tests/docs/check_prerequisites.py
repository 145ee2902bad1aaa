"""The README's table of prerequisites is scripts/prerequisites.txt.

    check_prerequisites.py <README.md> <scripts/prerequisites.txt>

Each line of the list (host | workflows | to build | to test) must be a row
of the table under "## Prerequisites" with the same host, workflows and
packages in the same order (a package `<program>=<package>` of the list is
`<package>` in the table), and the table must have no other row: a host
added to one and not the other fails here.
"""
import re
import sys


def read_list(path):
    rows = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = [field.strip() for field in line.split("|")]
            if len(fields) != 4 or not fields[0] or not fields[1]:
                sys.exit(f"{path}:{number}: not 'host | workflows | to build | to test': {line.rstrip()}")
            host, workflows, build, test = fields
            rows.append((host, workflows.split(),
                         [package.split("=")[-1] for package in build.split()],
                         [package.split("=")[-1] for package in test.split()]))
    return rows


def read_table(path):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    section = re.search(r"^## Prerequisites\n(.*?)(?=^## )", text, re.S | re.M)
    if not section:
        sys.exit(f"{path}: no section '## Prerequisites'")
    rows = []
    for line in section.group(1).splitlines():
        if not line.startswith("|") or re.match(r"^\|[-| ]+\|$", line):
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if cells[0] == "host":
            continue
        if len(cells) != 4:
            sys.exit(f"{path}: a row of the table of prerequisites without 4 cells: {line}")

        def packages(cell):
            return [] if cell == "-" else re.findall(r"`([^`]+)`", cell)

        rows.append((cells[0], cells[1].split(), packages(cells[2]), packages(cells[3])))
    return rows


def main():
    readme, prerequisites = sys.argv[1:3]
    listed, shown = read_list(prerequisites), read_table(readme)
    failures = []
    for host, *fields in listed:
        row = next((row for row in shown if row[0] == host), None)
        if row is None:
            failures.append(f"host {host} of {prerequisites} has no row in {readme}")
        elif list(row[1:]) != fields:
            failures.append(f"host {host}: {readme} shows {row[1:]}, {prerequisites} has {tuple(fields)}")
    for host, *_ in shown:
        if not any(line[0] == host for line in listed):
            failures.append(f"host {host} of {readme} is not in {prerequisites}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(listed)} hosts, the same in both")


main()
