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
for part in checks wait x11_session launch; do . "$source_dir/tests/lib/$part.sh"; done
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || { echo "SKIP: python3-gi is not installed"; exit 77; }
private_session
mutter_start
policy "mutter places every window itself: a program cannot centre itself"

keys() { /usr/bin/python3 "$source_dir/tests/lib/mutter_keys.py" "$@"; }
requests() { grep -o -- "-> xdg_toplevel@[0-9]*\.$1(.*)$" "$work/app.log" | sed 's/^-> xdg_toplevel@[0-9]*\.//' | sort -u; }
buffers() { grep -o 'create_buffer(new id wl_buffer@[0-9]*, 0, [0-9]*, [0-9]*' "$work/app.log" | sed 's/.*, 0, //' | sort -u; }
# The window is up once it has drawn a frame after the compositor's first configure was answered.
shown() { sed -n '/ack_configure(/,$p' "$work/app.log" | grep -q 'wl_surface@[0-9]*\.commit()'; }
# ... and is active: mutter activates a new window.
focused() { grep -q 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[[1-9]' "$work/app.log"; }
ready() { shown && focused; }

launch -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_DISPLAY" WAYLAND_DEBUG=1
wait_for 20 "the window to be shown and active" ready || { cat "$work/app.log"; finish; }
check "caption" "$(requests set_title)" "set_title(\"$caption\")"
check "minimum size" "$(requests set_min_size)" "set_min_size(642, 360)"
check "maximum size" "$(requests set_max_size)" "set_max_size(642, 360)"
check "application id" "$(requests set_app_id)" 'set_app_id("org.varnolix.Varnolix")'
check "one buffer size: client area and Qt's title bar" "$(buffers)" "648, 393"

keys 0xffe9 0xffc1
expect_exit "closing with Alt+F4"
finish
