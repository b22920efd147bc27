#!/usr/bin/env bash
# The trainer natively on Wayland under GNOME's compositor (mutter, headless), as it runs where no
# X display is offered: caption, fixed size and application id as it asks them of the compositor,
# one buffer size (Qt's own title bar: mutter offers programs no title bar of its own), Alt+F4 ->
# exit 0, and nothing left running. Keys reach mutter through its remote-desktop interface; mutter
# alone offers a test no screenshot and no pointer without a screen cast, and a Wayland program
# cannot place itself.
# usage: mutter_wayland_test.sh <program> <source dir>
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session launch wayland_log; do . "$source_dir/tests/lib/$part.sh"; done
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || { echo "SKIP: python3-gi is not installed"; exit 77; }
private_session
mutter_start
policy "mutter places every window itself: a program cannot centre itself"

keys() { /usr/bin/python3 "$source_dir/tests/lib/mutter_keys.py" "$@"; }

launch -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_DISPLAY" WAYLAND_DEBUG=1
wait_for 20 "the window to be shown and active" shown_and_active || { cat "$work/app.log"; finish; }
check_requests
check "one buffer size: client area and Qt's title bar" "$(buffers)" "648, 393"

keys 0xffe9 0xffc1
expect_exit "closing with Alt+F4"
finish
