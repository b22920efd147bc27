# Sourced by the benchmark scripts: an Xvfb display, one X client kept connected throughout
# (Xvfb resets itself whenever its last client leaves) and, on request, the openbox window
# manager. All are stopped by their process ids on exit.

xvfb_pids=()
xvfb_work=$(mktemp -d)

xvfb_stop() {
    local pid
    for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${xvfb_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$xvfb_work"
}
trap xvfb_stop EXIT

xvfb_start() {
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps)" >&2; exit 1; }
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xvfb_work/display" \
        2>"$xvfb_work/xvfb.log" &
    xvfb_pids+=($!)
    local i
    for i in $(seq 100); do [ -s "$xvfb_work/display" ] && break; sleep 0.05; done
    [ -s "$xvfb_work/display" ] || { echo "Xvfb did not start:" >&2; cat "$xvfb_work/xvfb.log" >&2; exit 1; }
    export DISPLAY=:$(cat "$xvfb_work/display")
    unset QT_QPA_PLATFORM
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$xvfb_work/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    # The kept client: waits for property changes on the root window until it is stopped.
    xprop -root -spy >/dev/null 2>&1 &
    xvfb_pids+=($!)
    for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "the display $DISPLAY does not answer" >&2
    exit 1
}

# Starts a session bus, as every desktop session has one, so that neither program starts one of
# its own (libdbus's autolaunch) and both meet the same bus.
xvfb_start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$xvfb_work/bus" 2>"$xvfb_work/bus.log" &
    xvfb_pids+=($!)
    local i
    for i in $(seq 100); do [ -s "$xvfb_work/bus" ] && break; sleep 0.05; done
    [ -s "$xvfb_work/bus" ] || { echo "the session bus did not start:" >&2; cat "$xvfb_work/bus.log" >&2; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$xvfb_work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts openbox on the display and waits until it manages the screen.
xvfb_start_window_manager() {
    openbox >"$xvfb_work/openbox.log" 2>&1 &
    xvfb_pids+=($!)
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start:" >&2
    cat "$xvfb_work/openbox.log" >&2
    exit 1
}
