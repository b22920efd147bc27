# Sourced by the tests that need a display: an Xvfb display with a window manager (openbox unless
# told) or weston in it. Each server runs under a keeper of its own (process_keeper.py), which ends
# it with every process it started, helpers included, and signals nothing that is not its own; the
# servers are stopped on exit. $work is a scratch folder; after x11_start, DISPLAY is set. The
# screen is $x11_screen, 1024x768 unless set before.

lib_dir=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d)
# The keepers started, and the stop channel of each that has not been asked to stop.
x11_pids=()
declare -A keeper_channel=()
# Commands that stop what runs on the servers, run before the servers stop.
x11_stop_first=()

# Starts <command...> in the background under a keeper, with the caller's redirections (settings
# for the server alone go through env: the keeper itself runs in the test's environment); sets
# server_pid to the keeper's job, which ends only once the server and all it started have ended
# (the server's end is then ended "$server_pid").
server_start() { # server_start <command...>
    local channel=$work/keeper-${#x11_pids[@]} fd
    mkfifo "$channel"
    /usr/bin/python3 "$lib_dir/process_keeper.py" "$@" <"$channel" &
    server_pid=$!
    exec {fd}>"$channel"
    keeper_channel[$server_pid]=$fd
    x11_pids+=("$server_pid")
}
# Asks keeper <pid> to end its server; one whose server has ended already is gone by itself.
server_ask_stop() { # server_ask_stop <keeper pid>
    local fd=${keeper_channel[$1]:-}
    [ -n "$fd" ] || return 0
    (echo stop >&"$fd") 2>/dev/null
    exec {fd}>&-
    unset "keeper_channel[$1]"
}
# Ends the server of keeper <pid> and waits until it and all it started have ended.
server_stop() { # server_stop <keeper pid>
    server_ask_stop "$1"
    wait "$1" 2>/dev/null || true
}

x11_stop() {
    local pid command
    for command in "${x11_stop_first[@]}"; do $command; done
    x11_stop_first=()
    for pid in "${x11_pids[@]}"; do server_ask_stop "$pid"; done
    for pid in "${x11_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    x11_pids=()
    rm -rf "$work"
}
trap x11_stop EXIT

# Nothing of the desktop session that runs the tests but its session bus: no accessibility bus,
# no Wayland display or X authority, no platform, scale or desktop chosen.
leave_desktop_session() {
    unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM XDG_SESSION_TYPE \
        XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
}
# A home, runtime and temporary folder of the test's own (what a window manager leaves there, such
# as AfterStep's socket, goes with the scratch folder), and nothing of the session that runs the
# tests, its bus neither.
private_session() {
    mkdir -p "$work/home" "$work/run" "$work/tmp"
    chmod 700 "$work/run"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
        XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share TMPDIR=$work/tmp
    unset DBUS_SESSION_BUS_ADDRESS
    leave_desktop_session
    session_runtime=$work/run
}

# Processes still running that carry <text> in their environment.
processes_with() {
    local file p
    for file in $(grep -lzx -- "$1" /proc/[0-9]*/environ 2>/dev/null); do
        p=${file#/proc/}; p=${p%/environ}
        [ "$p" == "$$" ] && continue
        echo "$p $(tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline")"
    done
}

# A server that accepts a connection but never answers would hold a bare X client forever.
x11_answers() { timeout 5 xprop -root >/dev/null 2>&1; }
wm_running() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_running_or_gone() { wm_running || ended "$1"; }
# Whether the test's Xvfb has gone; says so, with its log, when it has.
x11_gone() {
    [ -n "${x11_server_pid:-}" ] && ended "$x11_server_pid" || return 1
    echo "FAIL: the X server $DISPLAY has gone"; cat "$work/xvfb.log"
}
# Ends a test whose compositor (kept by keeper <pid>) did not come up as awaited: says whether it
# has gone meanwhile, and shows its log.
compositor_failed() { # compositor_failed <keeper pid> <name> <log>
    ! ended "$1" || echo "FAIL: $2 has gone"
    cat "$3"
    exit 1
}
weston_ready() { # weston_ready <line in its log...>
    [ -S "$XDG_RUNTIME_DIR/$weston_socket" ] || return 1
    local line
    for line in "$@"; do grep -q "$line" "$work/weston.log" || return 1; done
}

# Starts a session bus of the test's own, stopped with the servers; sets session_bus to its
# address.
session_bus_start() {
    server_start dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" >/dev/null 2>&1
    wait_for 10 "the session bus" test -s "$work/session-bus" || exit 1
    session_bus=$(head -n 1 "$work/session-bus")
}

# Starts Xvfb alone; x11_start adds the window manager. With $x11_resources set (as printf reads
# it), the server keeps them as a desktop session's settings daemon would have set them. It is
# told not to reset when its last client leaves: a reset would clear those resources, and between
# two programs started one after the other (a benchmark's runs) it would be a server start of its
# own. The screen has $x11_depth bits per pixel (24 unless set) and the server takes the options
# in $x11_options.
x11_server() {
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    local options=(-noreset ${x11_options[@]+"${x11_options[@]}"})
    server_start Xvfb -displayfd 3 -screen 0 "${x11_screen:-1024x768}x${x11_depth:-24}" -nolisten tcp \
        "${options[@]}" 3>"$work/display" >"$work/xvfb.log" 2>&1
    x11_server_pid=$server_pid
    until_true 5 test -s "$work/display" || { echo "SKIP: no X server could be started"; cat "$work/xvfb.log"; exit 77; }
    export DISPLAY=:$(cat "$work/display")
    until_true 10 x11_answers || {
        x11_gone || { echo "FAIL: the X server does not answer"; cat "$work/xvfb.log"; }
        exit 1
    }
    [ -z "${x11_resources:-}" ] ||
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf "$x11_resources")"
}

x11_start() { # x11_start [window manager command...]
    x11_server
    x11_window_manager "$@"
}
# Starts a window manager (openbox unless told) on the running X server and waits until it
# manages the screen.
x11_window_manager() { # x11_window_manager [window manager command...]
    local wm=("$@")
    [ ${#wm[@]} -gt 0 ] || wm=(openbox)
    local attempt
    for attempt in 1 2 3; do
        server_start "${wm[@]}" >"$work/wm.log" 2>&1
        until_true 10 wm_running_or_gone "$server_pid"
        wm_running && return 0
        # Its server gone, a window manager cannot start: that is the fault to name.
        x11_gone && exit 1
        server_stop "$server_pid"
    done
    echo "FAIL: the window manager did not start"; cat "$work/wm.log"; exit 1
}

# Starts weston in the X display, its output a window there (its X11 backend) as wide as the
# screen and 32 rows less high, so that its windows can be clicked and grabbed from X. Sets
# weston_socket, and with --xwayland xwayland_display. Needs XDG_RUNTIME_DIR.
#
# Weston's X11 backend moves its own pointer by the X pointer's motion counted from where the
# pointer last entered its window. The entry that comes with its window mapping under the pointer
# can be handled while weston is still starting, and then weston's pointer stays off X's by a
# constant for the whole session: a click meant for a title bar lands elsewhere. So once weston is
# up, the pointer leaves its window for the free rows below; the next move into the output is a
# fresh entry, which puts weston's pointer where X's is.
weston_start() { # weston_start [--xwayland]
    command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
    weston_socket=varnolix-$$
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    server_start weston --backend=x11-backend.so --width="$width" --height=$((height - 32)) --use-pixman \
        --socket="$weston_socket" "$@" >"$work/weston.log" 2>&1
    local ready=('launching.*desktop-shell')
    [ "${1:-}" == --xwayland ] && ready+=('xserver listening on display')
    wait_for 10 "weston to start" weston_ready "${ready[@]}" || { x11_gone || cat "$work/weston.log"; exit 1; }
    xwayland_display=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')
    xdotool mousemove --sync $((width / 2)) $((height - 1))
}

# Starts mutter as GNOME's Wayland compositor, headless, on a virtual monitor of $x11_screen (or
# 1280x1024), with a session bus of its own, and at a scale of ${1:-100} percent. Mutter starts
# Xwayland on a display it chooses: DISPLAY, XAUTHORITY and WAYLAND_DISPLAY are set as a GNOME
# session sets them. At a scale above 100 the X resources announce the matching Xft.dpi, as
# GNOME's settings daemon does. With "shell" as the second argument GNOME Shell runs instead, as
# a session has it: with a system bus of the test's own (it dies without one) and GNOME's X
# settings daemon (gsd-xsettings), which announces the Xft.dpi itself.
mutter_start() { # mutter_start [scale percent] [shell]
    local compositor=(mutter)
    if [ "${2:-}" == shell ]; then
        compositor=(gnome-shell --unsafe-mode)
        command -v gnome-shell >/dev/null && [ -x /usr/libexec/gsd-xsettings ] ||
            { echo "SKIP: gnome-shell or gnome-settings-daemon is not installed"; exit 77; }
        server_start dbus-daemon --config-file=/usr/share/dbus-1/session.conf --nofork \
            --address="unix:path=$work/system-bus" >/dev/null 2>&1
        wait_for 10 "the system bus" test -S "$work/system-bus" || exit 1
        export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system-bus
    fi
    command -v mutter >/dev/null || { echo "SKIP: mutter is not installed"; exit 77; }
    local scale=${1:-100} screen=${x11_screen:-1280x1024}
    session_bus_start
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    server_start "${compositor[@]}" --wayland --headless --wayland-display "varnolix-$$" \
        --virtual-monitor "$screen" >"$work/mutter.log" 2>&1
    local mutter=$server_pid
    wait_for 20 "mutter's X display" grep -q 'Using public X11 display' "$work/mutter.log" ||
        compositor_failed "$mutter" mutter "$work/mutter.log"
    export WAYLAND_DISPLAY=varnolix-$$
    export DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$work/mutter.log" | grep -o ':[0-9]*$')
    export XAUTHORITY
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    wait_for 20 "Xwayland to answer" x11_answers ||
        compositor_failed "$mutter" mutter "$work/mutter.log"
    [ "$scale" == 100 ] && return
    local state serial mode
    state=$(gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.GetCurrentState)
    serial=$(grep -o '^(uint32 [0-9]*' <<<"$state" | grep -o '[0-9]*$')
    mode=$(grep -o "('${screen}@[0-9.]*'" <<<"$state" | head -n 1 | tr -d "('")
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig \
        "$serial" 1 "[(0, 0, $((scale / 100)).0, 0, true, [('Meta-0', '$mode', @a{sv} {})])]" '@a{sv} {}' >/dev/null
    if [ "${2:-}" == shell ]; then
        server_start /usr/libexec/gsd-xsettings >"$work/gsd-xsettings.log" 2>&1
        wait_for 10 "gsd-xsettings to announce the Xft.dpi" xft_dpi_is "$((96 * scale / 100))" ||
            { cat "$work/gsd-xsettings.log"; exit 1; }
        return
    fi
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf "Xft.dpi:\t$((96 * scale / 100))\n")"
}

xft_dpi_is() { xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q "Xft.dpi:\\\\t$1\\\\n"; }

# Starts kwin_wayland as KDE Plasma's Wayland compositor on a virtual output of $x11_screen (or
# 1280x1024), with Xwayland and a session bus of its own, letting the test take screenshots.
# DISPLAY and WAYLAND_DISPLAY are set as a Plasma session sets them. Where the installed binary cannot run because of the file capability
# it carries (a restricted sandbox refuses it), a copy of it runs instead.
kwin_wayland_start() {
    command -v kwin_wayland >/dev/null || { echo "SKIP: kwin_wayland is not installed"; exit 77; }
    local screen=${x11_screen:-1280x1024} kwin
    kwin=$(command -v kwin_wayland)
    if ! "$kwin" --version >/dev/null 2>&1; then
        mkdir -p "$work/kwin" && cp "$kwin" "$work/kwin/kwin_wayland"
        kwin=$work/kwin/kwin_wayland
    fi
    session_bus_start
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    server_start env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$kwin" --virtual --xwayland --socket "varnolix-$$" \
        --width "${screen%x*}" --height "${screen#*x}" >"$work/kwin.log" 2>&1
    local kwin_keeper=$server_pid
    export WAYLAND_DISPLAY=varnolix-$$
    wait_for 30 "kwin's Xwayland" xwayland_of_session || compositor_failed "$kwin_keeper" kwin "$work/kwin.log"
    wait_for 20 "Xwayland to answer" x11_answers || compositor_failed "$kwin_keeper" kwin "$work/kwin.log"
    wait_for 20 "kwin to manage Xwayland" wm_running || compositor_failed "$kwin_keeper" kwin "$work/kwin.log"
}
# Whether the Xwayland of this test's session runs; sets DISPLAY to its display.
xwayland_of_session() {
    local display
    display=$(processes_with "XDG_RUNTIME_DIR=$session_runtime" | awk '$2 == "/usr/bin/Xwayland" {print $3; exit}')
    [ -n "$display" ] || return 1
    export DISPLAY=$display
}

# Starts a wlroots compositor headless, with no X display: cage (the kiosk compositor: it runs
# one program, here one that draws nothing, and refuses to run as root, so a root test runs it in
# a user namespace of its own) or phoc (Phosh's compositor, without its XWayland). Both maximise
# every window. Sets WAYLAND_DISPLAY to its socket in the test's runtime folder.
wlroots_start() { # wlroots_start cage|phoc
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
    local command
    case $1 in
    cage)
        command=(cage -- sleep infinity)
        [ "$(id -u)" -ne 0 ] || command=(unshare --user --map-user=1000 --map-group=1000 "${command[@]}")
        ;;
    phoc)
        printf '[core]\nxwayland=false\n' >"$work/phoc.ini"
        command=(phoc -C "$work/phoc.ini")
        ;;
    esac
    server_start env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${command[@]}" \
        >"$work/$1.log" 2>&1
    local compositor=$server_pid
    wait_for 10 "$1's Wayland socket" wayland_socket_of_session ||
        compositor_failed "$compositor" "$1" "$work/$1.log"
}
# Whether a compositor's socket is in the test's runtime folder; sets WAYLAND_DISPLAY to it.
wayland_socket_of_session() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/wayland-[0-9]*; do
        [ -S "$socket" ] || continue
        export WAYLAND_DISPLAY=${socket##*/}
        return 0
    done
    return 1
}
