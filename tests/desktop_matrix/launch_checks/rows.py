"""The table of the desktops matrix, rows.tsv beside this package, read in one place.

usage: python3 -m launch_checks.rows              the rows' names, one a line
       python3 -m launch_checks.rows ROW COLUMN   the row's value in that column
"""
import csv
import os
import sys

TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "rows.tsv")


def read_rows(path=TABLE):
    """The rows by name, each a dict from column name to value; lines starting with # are notes."""
    with open(path, newline="") as table:
        lines = [line for line in table if not line.startswith("#")]
    return {row["name"]: row for row in csv.DictReader(lines, delimiter="\t")}


def main(arguments):
    rows = read_rows()
    if not arguments:
        print("\n".join(rows))
        return 0
    name, column = arguments
    if name not in rows:
        print(f"unknown row {name}", file=sys.stderr)
        return 2
    print(rows[name][column])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
