#!/usr/bin/env bash
# Closing the window from Qt's own title bar on native Wayland ends the program within seconds,
# with exit code 0 and nothing left running, even when the race in Qt's Wayland client that can
# hang its teardown is made certain by the preloaded widener.
# usage: wayland_close_race_test.sh <program> <source dir> <find_picture tool> <widener library>
set -u
bin=$1
source_dir=$2
find_picture=$3
widener=$4
x11_screen=1280x1056
for part in checks wait x11_session screen launch locate; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_server
weston_start

# AddressSanitizer wants its runtime first among the preloaded libraries; the widener comes first.
launch -u DISPLAY WAYLAND_DISPLAY="$weston_socket" LD_PRELOAD="$widener" \
    VARNOLIX_RACE_LOG="$work/race.log" ASAN_OPTIONS=verify_asan_link_order=0
wait_for_window
# Qt's title bar: the close button 625 pixels right of the client area's left, 15 above it.
xdotool mousemove --sync $((cx + 625)) $((cy - 15)) click 1
expect_exit "closing with the title bar's close button while Qt's event thread is held"
check_true "the widener held Qt's event thread" test -s "$work/race.log"
finish
