#!/usr/bin/env bash
# The trainer under weston as a learner's Wayland session has it: natively on Wayland when no X
# display is offered, and through XWayland when one is. Weston shows its 1280 x 1024 output in a
# window of a 1280 x 1056 Xvfb (its X11 backend), so that the title bar's buttons can be clicked
# and the screen grabbed. Checks caption, fixed size, the title bar's buttons, photo and legend at
# the first paint, close -> exit 0 and no process left behind; weston places every window itself.
# usage: weston_test.sh <program> <source dir> <find_picture tool> wayland|xwayland [screenshot.png]
set -u
bin=$1
source_dir=$2
find_picture=$3
mode=$4
screenshot=${5:-}
x11_screen=1280x1056
for part in checks wait x11_session screen x11_window launch locate wayland_log; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_server
host_display=$DISPLAY

options=()
[ "$mode" == xwayland ] && options=(--xwayland)
weston_start "${options[@]}"
policy "weston places every window itself: a program cannot centre itself"

convert "$source_dir/assets/background.bmp" "$work/photo.png"
first_paint() {
    check "photo's top-left pixel on the surface at the first paint" "$(pixel "$work/screen.png" $((cx + 8)) $((cy + 8)))" "$(pixel "$work/photo.png" 0 0)"
    check "photo column 459 at surface column 448" "$(pixel "$work/screen.png" $((cx + 8 + 448)) $((cy + 8 + 200)))" "$(pixel "$work/photo.png" 459 200)"
    [ -z "$screenshot" ] || convert "$work/screen.png" -crop "680x420+$((cx - 20))+$((cy - 45))" +repage -resize 50% "$screenshot"
}

# Clicks the title bar's close button at screen position x y.
close_by_title_bar() { # close_by_title_bar <x> <y>
    xdotool mousemove --sync "$1" "$2" click 1
    expect_exit "closing with the title bar's close button"
}

if [ "$mode" == wayland ]; then
    launch -u DISPLAY WAYLAND_DISPLAY="$weston_socket" WAYLAND_DEBUG=1
    # On the screen, the window has had its first commit, and all it asked before.
    wait_for_window
    check_requests
    # Qt draws the title bar itself: 3-pixel borders, a 30-pixel bar, buttons 18 pixels wide.
    check "one buffer size: client area and Qt's title bar" "$(buffers)" "648, 393"
    first_paint
    policy "Qt's own title bar on native Wayland shows minimise and maximise buttons whatever the window allows"
    xdotool mousemove --sync $((cx + 602)) $((cy - 15)) click 1
    check_true "the click reached the maximise button" until_true 10 grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$work/app.log"
    # Weston answers with a configure event, which the program acknowledges.
    answered() { sed -n '/set_maximized()/,$p' "$work/app.log" | grep -q 'xdg_surface@[0-9]*\.ack_configure('; }
    check_true "weston answers the maximise request and the program acknowledges it" until_true 10 answered
    # The window cannot fill a maximised state, and weston holds a state the program has
    # acknowledged until the window's next frame, answering no request to leave it before; that
    # frame would be a protocol error. So the program shows its window anew, on a new surface,
    # which weston places anew.
    after_answer() { sed -n '/set_maximized()/,$p' "$work/app.log"; }
    new_surface() { after_answer | grep -o 'get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*' | grep -o '[0-9]*$'; }
    shown_anew() {
        local surface
        surface=$(new_surface)
        [ -n "$surface" ] && after_answer | grep -q "wl_surface@$surface\.enter(" && located
    }
    check_true "the program leaves the maximised state with its window shown anew" until_true 10 shown_anew
    policy "after the maximise button weston places the window anew: at $cx,$cy"
    xdotool mousemove --sync $((cx + 150)) $((cy + 150)) mousedown 1 mousemove $((cx + 250)) $((cy + 120)) mouseup 1
    stroke_shown() { [ "$(count_colour "$1" $((cx + 140)) $((cy + 110)) 130 60 'rgb(128,0,128)')" -gt 0 ]; }
    wait_for_screen 10 "a stroke drawn on the window shown anew" "$work/stroke.png" stroke_shown "$work/stroke.png"
    check_true "the program still runs once it has drawn after the answer" kill -0 "$app_pid" 2>/dev/null
    check "still one buffer size" "$(buffers)" "648, 393"
    close_by_title_bar $((cx + 625)) $((cy - 15))
else
    launch DISPLAY="$xwayland_display" WAYLAND_DISPLAY="$weston_socket"
    wait_for_window
    DISPLAY=$xwayland_display find_trainer_window 10
    check_true "the window is an X window on XWayland" test -n "$wid"
    export DISPLAY=$xwayland_display
    check "caption" "$(xprop -id "$wid" -notype _NET_WM_NAME | sed -E 's/^_NET_WM_NAME = "(.*)"$/\1/')" "$caption"
    check "client area" "$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" "642x360"
    check "minimum and maximum size hints" \
        "$(xprop -id "$wid" WM_NORMAL_HINTS | grep -o 'imum size: [0-9]* by [0-9]*' | tr '\n' ' ')" "imum size: 642 by 360 imum size: 642 by 360 "
    export DISPLAY=$host_display
    first_paint
    # Weston's frame for X windows: a close button only, its centre 627 pixels right of the
    # client area's left and 13 above it. The button shows the pointer over it once weston has
    # given the frame the pointer, and only then does a click close the window.
    x11_shot "$work/unhovered.png"
    xdotool mousemove --sync $((cx + 627)) $((cy - 13))
    wait_for_change 10 "weston's close button to show the pointer over it" "$work/hovered.png" \
        "$work/unhovered.png" $((cx + 615)) $((cy - 22)) 26 18
    xdotool click 1
    expect_exit "closing with the title bar's close button"
fi
finish
