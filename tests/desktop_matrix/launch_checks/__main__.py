"""Runs the checks of one row: python3 -m launch_checks ROW --program BIN ... (see the package)."""
import argparse
import sys

from .native_row import NativeRow
from .report import Stop, report
from .rows import read_rows
from .weston_row import WestonRow
from .x11_row import X11Row

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("row")
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--first-expose", help="the first-expose watcher (X11 rows)")
    parser.add_argument("--screenshot")
    parser.add_argument("--wayland-socket")
    parser.add_argument("--xwayland-display")
    parser.add_argument("--session-bus")
    options = parser.parse_args()
    row = read_rows()[options.row]
    for note in filter(None, row["note"].split(" | ") if row["note"] != "-" else []):
        report.note(note)
    if row["servers"].startswith("weston"):
        kind = WestonRow
    elif row["platform"] == "wayland":
        kind = NativeRow
    else:
        kind = X11Row
    try:
        kind(row, options).run()
    except Stop:
        pass
    sys.exit(min(report.failures, 100))


if __name__ == "__main__":
    main()
