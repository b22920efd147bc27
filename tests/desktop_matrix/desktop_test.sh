#!/usr/bin/env bash
# One row of the desktops matrix (rows.tsv): starts the row's servers privately (an Xvfb with its
# window manager, or a Wayland compositor with its Xwayland), runs the checks of the trainer's
# launches under them (launch_checks/), then stops the servers by PID and checks that nothing
# of theirs is left running. At a scale above 100 the X desktop is dressed for a high-density
# screen as GNOME, Xfce and Cinnamon on X11 dress it (Xft.dpi 144 or 192).
# usage: desktop_test.sh <program> <source dir> <first_expose tool> <row> [screenshot.png]
set -u
bin=$1
source_dir=$2
first_expose=$3
row=$4
screenshot=${5:-}
here=$(dirname "$0")
# The row's value in column <name>, as the launch checks read the table.
column() { PYTHONPATH=$here /usr/bin/python3 -B -m launch_checks.rows "$row" "$1"; }
servers=$(column servers) || exit 2
scale=$(column scale) x11_screen=$(column screen) start=$(column start) a11y=$(column a11y)
for part in checks wait x11_session launch; do . "$source_dir/tests/lib/$part.sh"; done
/usr/bin/python3 -c 'import Xlib, PIL' 2>/dev/null || { echo "SKIP: python3-xlib or python3-pil is not installed"; exit 77; }
private_session

checks=(--program "$bin" --source "$source_dir" --work "$work" --first-expose "$first_expose")
[ -z "$screenshot" ] || checks+=(--screenshot "$screenshot")
case $servers in
x11)
    [ "$scale" == 100 ] || x11_resources="Xft.dpi:\t$((96 * scale / 100))\n"
    start=${start//@here@/$here}
    if [[ $start == *@schemas@* ]]; then
        # The schemas the window manager reads at start that a full desktop installs.
        mkdir "$work/schemas"
        cp "$here"/*.gschema.xml "$work/schemas/"
        glib-compile-schemas "$work/schemas"
        start=${start//@schemas@/$work/schemas}
    fi
    read -ra wm <<<"$start"
    x11_start "${wm[@]}"
    ;;
mutter) mutter_start "$scale" ;;
gnome-shell) mutter_start "$scale" shell ;;
kwin) kwin_wayland_start ;;
cage | phoc) wlroots_start "$servers" ;;
weston | weston-xwayland)
    x11_server
    options=()
    [ "$servers" == weston-xwayland ] && options=(--xwayland)
    weston_start "${options[@]}"
    checks+=(--wayland-socket "$weston_socket")
    [ "$servers" == weston-xwayland ] && checks+=(--xwayland-display "$xwayland_display")
    ;;
*) echo "unknown servers $servers"; exit 2 ;;
esac
if [ "$a11y" == yes ]; then
    session_bus_start
    checks+=(--session-bus "$session_bus")
fi

# -B: the package in the source tree is run, not compiled into it.
PYTHONPATH=$here /usr/bin/python3 -B -m launch_checks "$row" "${checks[@]}"
failures=$((failures + $?))
finish
