"""The checks of the trainer's launches under one row of the desktops matrix (rows.tsv): hints,
caption, frame, centring, first paint, pixels, the window manager's answers, the close and what
is left running. The servers of the row run already (desktop_test.sh starts and stops them);
this starts the trainer, looks at it through X (python3-xlib), at its pixels in one screenshot
at a time (Pillow), and on native Wayland at what it asked of the compositor (its protocol log).
Prints "ok", "FAIL" and "note" lines; the exit code is the number of failures (at most 100).
usage: python3 -m launch_checks ROW --program BIN --source DIR --work DIR [--first-expose TOOL]
       [--screenshot PNG] [--wayland-socket NAME] [--xwayland-display :N] [--session-bus ADDRESS]"""
