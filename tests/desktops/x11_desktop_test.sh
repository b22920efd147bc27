#!/usr/bin/env bash
# The trainer under one X11 window manager on a 1280 x 1024 screen, started ten times as a learner
# would: caption, fixed client size, centring by the outer size, no jump after the first paint,
# no growth on a maximise request, photo and legend at the first paint, close -> exit 0, and no
# process left behind. Where the window manager's own policy defeats a promise, the test names it.
# At a scale of 150 or 200 the desktop is dressed for a high-density screen as GNOME, Xfce and
# Cinnamon on X11 dress it (Xft.dpi 144 or 192) on a 1920 x 1200 or 2560 x 1600 screen, and the
# trainer is started three times; it takes the nearest whole scale, doubling its window at both.
# Centring is then right within a pixel, as the window stands on whole device-independent pixels.
# usage: x11_desktop_test.sh <program> <source dir> <first_expose tool> <desktop> 100|150|200
#        [screenshot.png]
set -u
bin=$1
source_dir=$2
first_expose=$3
desktop=$4
scale=$5
screenshot=${6:-}
case $scale in
100) screen_w=1280 screen_h=1024 starts=10 slack=0 factor=100 ;;
150) screen_w=1920 screen_h=1200 starts=3 slack=1 factor=200 ;;
200) screen_w=2560 screen_h=1600 starts=3 slack=1 factor=200 ;;
*) echo "unknown scale $scale"; exit 2 ;;
esac
[ "$scale" == 100 ] || x11_resources="Xft.dpi:\t$((96 * scale / 100))\n"
x11_screen=${screen_w}x$screen_h
# The window's client area in device pixels, and a point of the window's own in them.
client_w=$((642 * factor / 100))
client_h=$((360 * factor / 100))
at() { echo $(($1 * factor / 100)); }
here=$(dirname "$0")
for part in checks wait x11_session screen x11_window launch; do . "$source_dir/tests/lib/$part.sh"; done
private_session

# How each window manager is started, how it frames the window and what it does with a request
# to maximise it.
frame=told       # told: _NET_FRAME_EXTENTS; window: none told, the frame window is the outer size;
                 # untold: none, and the window manager's own rule places the window
told_ahead=yes   # the window is first painted where it stays: the frame is told before mapping,
                 # or the window manager centres the window itself
maximise=ignored # a fixed-size window keeps its size; taken_back: maximised, then restored
round_trip=above # the request that shows the window manager has handled all sent before it
case $desktop in
openbox) wm=(openbox) ;;
xfwm4) wm=(dbus-run-session -- xfwm4 --compositor=off) ;;
metacity) wm=(dbus-run-session -- metacity) ;;
marco)
    mkdir "$work/schemas"
    cp "$here/org.mate.peripherals-mouse.gschema.xml" "$work/schemas/"
    glib-compile-schemas "$work/schemas"
    wm=(dbus-run-session -- env GSETTINGS_SCHEMA_DIR="$work/schemas" marco)
    ;;
mutter) wm=(dbus-run-session -- mutter --x11 --replace) ;;
kwin)
    wm=(dbus-run-session -- kwin_x11)
    policy "kwin takes no frame request and places the window itself, centred by its outer size; it tells its frame after mapping"
    ;;
icewm) wm=(icewm) ;;
jwm) wm=(jwm) ;;
blackbox | pekwm | sawfish)
    wm=("$desktop")
    frame=window
    told_ahead=no
    round_trip=desktop
    policy "$desktop takes no frame request, tells no frame and places a new window near the top-left: the program centres it by the frame window once it is placed"
    ;;
wmaker | fvwm3)
    wm=("$desktop")
    told_ahead=no
    [ "$desktop" == fvwm3 ] && round_trip=desktop
    policy "$desktop takes no frame request, tells its frame after mapping and places a new window elsewhere than centred: the program centres it once it is placed"
    ;;
fluxbox)
    wm=(fluxbox)
    told_ahead=no
    maximise=taken_back
    policy "fluxbox tells its frame only after mapping (it lists _NET_REQUEST_FRAME_EXTENTS but never answers)"
    policy "fluxbox maximises fixed-size windows all the same; the program takes that back at once"
    ;;
i3)
    wm=(i3 -c "$here/i3.config")
    frame=untold
    told_ahead=no
    round_trip=i3
    policy "i3 tells no frame size and takes no frame request: the window is left to i3, which floats it and centres a rect $(at 20) pixels taller than the frame it draws"
    ;;
gnome-wayland)
    # GNOME's Wayland session: mutter is the compositor, and the X window manager of Xwayland,
    # through which the trainer runs with both displays offered.
    compositor=mutter_start
    ;;
kde-wayland)
    # KDE Plasma's Wayland session: kwin_wayland with its Breeze title bar, and the X window
    # manager of Xwayland, through which the trainer runs with both displays offered.
    compositor=kwin_wayland_start
    policy "kwin takes no frame request: the window is left to kwin, which centres new windows by their outer size"
    ;;
*) echo "unknown desktop $desktop"; exit 2 ;;
esac
if [ "${compositor:-}" == mutter_start ]; then
    # Xwayland keeps no image of its root window, and mutter alone lends a test none of the
    # screen: the window's own contents stand in for the screen, put where the window stands.
    x11_shot() {
        local x y
        read -r x y < <(client_at "$wid")
        import -window "$wid" "$work/window.png" &&
            convert -size "${screen_w}x$screen_h" xc:black "$work/window.png" -geometry "+$x+$y" -composite "$1"
    }
    mutter_start "$scale"
elif [ "${compositor:-}" == kwin_wayland_start ]; then
    # Xwayland keeps no image of its root window: the screen is kwin's, as kwin shows it.
    x11_shot() { /usr/bin/python3 "$source_dir/tests/lib/kwin_screenshot.py" "$screen_w" "$screen_h" "$1"; }
    kwin_wayland_start
else
    x11_start "${wm[@]}"
fi

convert "$source_dir/assets/background.bmp" "$work/photo.png"
convert "$source_dir/assets/legend.jpg" -filter point -resize "$factor%" "$work/legend.png"

# The frame's left, right, top and bottom as the window manager tells them; nothing if it does not.
extents() { xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ,; }
# The window manager's frame window around window $1 (its ancestor that is a child of the root):
# "x y w h", its border included.
frame_at() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id/{print $4}')
    while parent=$(xwininfo -children -id "$window" | awk '/Parent window id/{print $4}') &&
        [ "$parent" != "$root" ]; do window=$parent; done
    xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$2} /Height:/{h=$2} /Border width:/{b=$NF} END{print x, y, w + 2 * b, h + 2 * b}'
}
told() { [ -n "$(extents "$wid")" ]; }
# Where the window stands now: sets cx, cy (the client area's top-left), ox, oy, ow, oh (the
# outer rectangle), where ("x,y" of its top-left), expected (where that is when centred: under
# i3 by i3's rule) and what (the promise checked).
measure() {
    read -r cx cy < <(client_at "$wid")
    case $frame in
    told)
        read -r fl fr ft fb < <(extents "$wid")
        ox=$((cx - fl)) oy=$((cy - ft)) ow=$((client_w + fl + fr)) oh=$((client_h + ft + fb))
        what="centred by the outer size ${ow}x$oh"
        ;;
    window)
        read -r ox oy ow oh < <(frame_at "$wid")
        what="centred by the frame window ${ow}x$oh"
        ;;
    untold)
        read -r ox oy ow oh < <(frame_at "$wid")
        what="frame centred by i3 (outer ${ow}x$oh)"
        ;;
    esac
    local rule=0
    [ $frame == untold ] && rule=$(at 20)
    where="$ox,$oy"
    expected="$(((screen_w - ow) / 2)),$(((screen_h - oh - rule) / 2))"
}
centred() { measure; near "$where" "$expected"; }

# What the window is told by the window manager, and its property changes, from xev into
# $work/events; xev watches once it reports a property set on the window after it started.
# Configure events tell a change of size even when the window manager has undone it since.
watch_window() {
    xev -id "$wid" -event structure -event property >"$work/events" 2>&1 &
    xev_pid=$!
    wait_for 10 "xev to watch the window" marked_and_seen
}
marked_and_seen() { xprop -id "$wid" -f _VARNOLIX_MARK 8s -set _VARNOLIX_MARK 1; grep -qa _VARNOLIX_MARK "$work/events"; }
unwatch_window() { kill "$xev_pid"; wait "$xev_pid" 2>/dev/null; }
# The sizes the window was configured to while watched, one "WxH" a line.
configured_sizes() {
    grep -a -A1 ConfigureNotify "$work/events" | grep -ao 'width [0-9]*, height [0-9]*' |
        awk '{print $2 "x" $4}' | tr -d , | sort -u
}
# A window manager handles requests in the order they come: once it answers one more, sent after
# the others, it has handled them all. The one more asks to keep the window above the others,
# which most answer in _NET_WM_STATE, and a second takes it back; others show no such state, and
# answer a request to put the window on the second desktop (_NET_WM_DESKTOP), and back on the
# first. i3 keeps neither; its reply on its own socket comes after it has handled the X events
# sent before.
wm_round_trip() {
    case $round_trip in
    i3) i3-msg -t get_version >/dev/null ;;
    above)
        wmctrl -ir "$wid" -b add,above
        wait_for 10 "$desktop to keep the window above the others" above
        wmctrl -ir "$wid" -b remove,above
        wait_for 10 "$desktop to take that back" not_above
        ;;
    desktop)
        xdotool set_desktop_for_window "$wid" 1
        wait_for 10 "$desktop to put the window on the second desktop" on_desktop 1
        xdotool set_desktop_for_window "$wid" 0
        wait_for 10 "$desktop to put it back on the first" on_desktop 0
        ;;
    esac
}
on_desktop() { xprop -id "$wid" -notype _NET_WM_DESKTOP 2>/dev/null | grep -qx "_NET_WM_DESKTOP = $1"; }
above() { xprop -id "$wid" -notype _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }
maximised() { xprop -id "$wid" -notype _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED; }
grown() { [ "$(client_size "$wid")" != "${client_w}x$client_h" ]; }
painted() { [ "$(pixel "$1" $((cx + $(at 8))) $((cy + $(at 8))))" != "0,0,0" ]; }
# Whether "x,y" $1 is within $slack pixels of "x,y" $2 in both directions.
near() {
    local ax=${1%,*} ay=${1#*,} bx=${2%,*} by=${2#*,}
    [ $((ax - bx)) -le "$slack" ] && [ $((bx - ax)) -le "$slack" ] &&
        [ $((ay - by)) -le "$slack" ] && [ $((by - ay)) -le "$slack" ]
}

centred=0
offsets=()
jumps=()
# A launch whose first expose the watcher was too late to see (a busy machine) is not judged for
# a jump; another launch takes its place, three at most.
n=0 watched=0 late=0
while [ "$watched" -lt "$starts" ]; do
    n=$((n + 1))
    "$first_expose" >"$work/expose" &
    expose_pid=$!
    wait_for 5 "first_expose to watch" grep -q watching "$work/expose"
    launch
    find_trainer_window 20
    [ -n "$wid" ] || { echo "FAIL: no window appeared"; cat "$work/app.log"; failures=$((failures + 1)); break; }
    # first_expose ends at the window's first expose, or once it finds the window mapped already.
    until_true 5 ended "$expose_pid"
    kill "$expose_pid" 2>/dev/null; wait "$expose_pid" 2>/dev/null
    # Settled once the frame is told and the window manager has handled all it was sent before;
    # where the program moves the window, once it stands centred (judged below if it never does).
    [ $frame == told ] && wait_for 10 "$desktop to tell the frame" told
    until_true 5 centred
    wm_round_trip
    measure
    read -r ex ey < <(tail -n 1 "$work/expose" | grep -v watching) || { ex=unseen ey=unseen; }
    case $ex in
    late) late=$((late + 1)) ;;
    unseen) watched=$((watched + 1)) ;;
    *) watched=$((watched + 1)) ex=$((cx - ex)),$((cy - ey)) ;;
    esac
    jumps+=("$ex")

    check "launch $n: caption" "$(xprop -id "$wid" -notype _NET_WM_NAME | sed -E 's/^_NET_WM_NAME = "(.*)"$/\1/')" "$caption"
    check "launch $n: client area" "$(client_size "$wid")" "${client_w}x$client_h"
    hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
    check "launch $n: minimum and maximum size hints" \
        "$(grep -o 'imum size: [0-9]* by [0-9]*' <<<"$hints" | tr '\n' ' ')" \
        "imum size: $client_w by $client_h imum size: $client_w by $client_h "
    [ $frame == told ] && check_true "launch $n: a title bar in the frame told" test "$ft" -gt 0
    [ $frame == window ] && check_true "launch $n: a title bar in the frame window" test $((cy - oy)) -gt 0
    offsets+=("$((${where%,*} - ${expected%,*})),$((${where#*,} - ${expected#*,}))")
    near "$where" "$expected" && where=$expected
    check "launch $n: $what" "$where" "$expected"
    [ "$where" == "$expected" ] && centred=$((centred + 1))
    [ $told_ahead == yes ] && [ "$ex" != late ] && check "launch $n: first painted where it stays" "$ex" 0,0

    if [ "$n" == 1 ]; then
        # A window not painted yet is black; a loaded machine paints late.
        wait_for_screen 10 "the first paint" "$work/start.png" painted "$work/start.png"
        check "photo's top-left pixel on the surface at the first paint" "$(pixel "$work/start.png" $((cx + $(at 8))) $((cy + $(at 8))))" "$(pixel "$work/photo.png" 0 0)"
        check "photo column 459 at surface column 448" "$(pixel "$work/start.png" $((cx + $(at 456))) $((cy + $(at 208))))" "$(pixel "$work/photo.png" 459 200)"
        convert "$work/start.png" -crop "$(at 150)x$(at 190)+$((cx + $(at 472)))+$((cy + $(at 24)))" +repage "$work/panel.png"
        check "legend card in the prompt panel" "$(compare -metric AE "$work/legend.png" "$work/panel.png" null: 2>&1)" 0
        [ -z "$screenshot" ] || convert "$work/start.png" -crop "$((ow + 16))x$((oh + 16))+$((ox - 8))+$((oy - 8))" +repage -resize 50% "$screenshot"

        watch_window
        wmctrl -ir "$wid" -b add,maximized_vert,maximized_horz
        if [ $maximise == ignored ]; then
            wm_round_trip
            check "a maximise request leaves the client area" "$(client_size "$wid")" "${client_w}x$client_h"
            check "a maximise request configures the window to no other size" \
                "$(configured_sizes | grep -vx "${client_w}x$client_h")" ""
        else
            taken_back() {
                [ -n "$(configured_sizes | grep -vx "${client_w}x$client_h")" ] && ! grown && ! maximised
            }
            check_true "a maximise request, granted by $desktop, is taken back by the program" until_true 10 taken_back
        fi
        unwatch_window
    fi
    wmctrl -ic "$wid"
    expect_exit "launch $n closed by the window manager"
    if [ "$late" -gt 3 ]; then
        echo "FAIL the watcher was too late for the window's first expose in $late launches"
        failures=$((failures + 1))
        break
    fi
done

# Without a bus no bus daemon was started (above); with one, a screen reader still reaches the
# window: the session's accessibility bus is up with a screen reader on, as in a desktop session.
if [ "$desktop" == openbox ] && [ "$scale" == 100 ]; then
    session_bus_start
    bus=$session_bus
    a11y_bus=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
    dbus-send --bus="$bus" --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
    launch DBUS_SESSION_BUS_ADDRESS="$bus"
    find_trainer_window 20
    on_a11y_bus() {
        local name pid
        for name in $(dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames | grep -o ':[0-9.]*'); do
            pid=$(dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | grep -o '[0-9]*$')
            [ "$pid" == "$app_pid" ] && return 0
        done
        return 1
    }
    check_true "with a session bus and a screen reader on, the program joins the accessibility bus" \
        until_true 10 on_a11y_bus
    wmctrl -ic "$wid"
    expect_exit "a launch with a session bus"
fi

echo "figures $desktop at $scale %: centred in $centred of $n launches, off by (x,y): ${offsets[*]}; client moved after the first paint by (x,y): ${jumps[*]}"
finish
