#!/usr/bin/env bash
# The trainer natively on Wayland under KDE Plasma's compositor (kwin_wayland, virtual output), as
# it runs where no X display is offered: caption, fixed size and application id as it asks them of
# the compositor, kwin's own title bar (a server-side decoration, so the program's buffer is its
# client area alone), kwin's maximise leaving the window's size as it is, kwin's close -> exit 0,
# and nothing left running. kwin's window actions are invoked through its global shortcuts on the
# session bus; a Wayland program cannot place itself.
# usage: kwin_wayland_test.sh <program> <source dir>
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session launch; do . "$source_dir/tests/lib/$part.sh"; done
private_session
kwin_wayland_start
policy "kwin places every window itself: a program cannot centre itself"

shortcut() {
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/kwin \
        --method org.kde.kglobalaccel.Component.invokeShortcut "$1" >/dev/null
}
requests() { grep -o -- "-> xdg_toplevel@[0-9]*\.$1(.*)$" "$work/app.log" | sed 's/^-> xdg_toplevel@[0-9]*\.//' | sort -u; }
buffers() { grep -o 'create_buffer(new id wl_buffer@[0-9]*, 0, [0-9]*, [0-9]*' "$work/app.log" | sed 's/.*, 0, //' | sort -u; }
# The window is up once it has drawn a frame after the compositor's first configure was answered,
# and active: kwin activates a new window.
shown() { sed -n '/ack_configure(/,$p' "$work/app.log" | grep -q 'wl_surface@[0-9]*\.commit()'; }
active() { grep -q 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[[1-9]' "$work/app.log"; }
ready() { shown && active; }

launch -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_DISPLAY" WAYLAND_DEBUG=1
wait_for 20 "the window to be shown and active" ready || { cat "$work/app.log"; finish; }
check "caption" "$(requests set_title)" "set_title(\"$caption\")"
check "minimum size" "$(requests set_min_size)" "set_min_size(642, 360)"
check "maximum size" "$(requests set_max_size)" "set_max_size(642, 360)"
check "application id" "$(requests set_app_id)" 'set_app_id("org.varnolix.Varnolix")'
check "kwin draws the title bar" \
    "$(grep -o 'zxdg_toplevel_decoration_v1@[0-9]*\.configure([0-9]*)' "$work/app.log" | sed 's/.*(//' | sort -u)" "2)"

# kwin's maximise, then its close: once the program has ended it has read all kwin told it.
shortcut "Window Maximize"
shortcut "Window Close"
expect_exit "closing through kwin after its maximise"
check "kwin configures the window to no size but its own, maximise or not" \
    "$(grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$work/app.log" | sed 's/.*(//' | sort -u | grep -vx '0, 0')" "642, 360"
check "one buffer size throughout: the client area" "$(buffers)" "642, 360"
finish
