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
for part in checks wait x11_session launch wayland_log; do . "$source_dir/tests/lib/$part.sh"; done
private_session
kwin_wayland_start
policy "kwin places every window itself: a program cannot centre itself"

shortcut() {
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/kwin \
        --method org.kde.kglobalaccel.Component.invokeShortcut "$1" >/dev/null
}

launch -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_DISPLAY" WAYLAND_DEBUG=1
wait_for 20 "the window to be shown and active" shown_and_active || { cat "$work/app.log"; finish; }
check_requests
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
