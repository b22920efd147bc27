# Sourced by the desktop tests after tests/e2e/x11_session.sh: a private session for the servers
# and the program, the checks, and the trainer's launches with their exit code and strays.

. "$source_dir/tests/e2e/checks.sh"
policy() { echo "note $*"; }

caption="Varnolix$(printf '%61s' '')Mai 2007 Quastmoor (ZQT)"

# A home and runtime folder of the test's own, and nothing of the session that runs the tests:
# no bus, no Wayland display, no platform or desktop chosen.
private_session() {
    mkdir -p "$work/home" "$work/run"
    chmod 700 "$work/run"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
        XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE \
        XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    session_runtime=$work/run
}

# Processes still running that carry <text> in their environment.
processes_with() {
    local p
    for p in /proc/[0-9]*; do
        [ "${p#/proc/}" == "$$" ] && continue
        grep -qzx -- "$1" "$p/environ" 2>/dev/null && echo "${p#/proc/} $(tr '\0' ' ' <"$p/cmdline")"
    done
}

# Starts the trainer, marked so that whatever it leaves running can be found.
launches=0
launch() { # launch [environment settings...]
    launches=$((launches + 1))
    launch_mark="VARNOLIX_TEST_LAUNCH=$$-$launches"
    env "$@" "$launch_mark" "$bin" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# Waits for the trainer's exit: its code must be 0, and nothing it started may outlive it.
expect_exit() { # expect_exit <description>
    local rc i
    for i in $(seq 400); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app_pid" 2>/dev/null; then
        # Still there: say where each of its threads waits, for whoever reads the failure.
        echo "the program still runs: $(grep -E '^State' "/proc/$app_pid/status" 2>/dev/null)"
        local task
        for task in /proc/"$app_pid"/task/*; do
            echo "  thread $(cat "$task/comm" 2>/dev/null) waits in $(cat "$task/wchan" 2>/dev/null)"
        done
        kill "$app_pid"
    fi
    wait "$app_pid"; rc=$?
    check "exit code after $1" "$rc" 0
    [ "$rc" == 0 ] || cat "$work/app.log"
    sleep 0.2
    check "no process left behind after $1" "$(processes_with "$launch_mark")" ""
}

# Stops the servers and checks that none of them, nor anything they started, still runs.
finish() {
    x11_stop
    sleep 0.2
    local left
    left=$(processes_with "XDG_RUNTIME_DIR=$session_runtime")
    check "no server or helper left behind" "$left" ""
    [ -z "$left" ] || kill $(cut -d' ' -f1 <<<"$left") 2>/dev/null
    echo "$failures failed"
    [ "$failures" -eq 0 ]
    exit
}

# Under a compositor that tells a program nothing of where its window is: the client area's
# top-left on the screen, found where the legend card stands, less its place in the window.
# Needs $find_picture.
locate() {
    local x y
    [ -s "$work/legend.ppm" ] || convert "$source_dir/assets/legend.jpg" "$work/legend.ppm"
    x11_shot "$work/screen.png"
    convert "$work/screen.png" "$work/screen.ppm"
    read -r x y < <("$find_picture" "$work/screen.ppm" "$work/legend.ppm")
    [ -n "${x:-}" ] && echo $((x - 472)) $((y - 24))
}
# Waits for the window to show its legend card and sets cx, cy to its client area's top-left.
wait_for_window() {
    local i
    for i in $(seq 100); do
        read -r cx cy < <(locate) && return 0
        sleep 0.1
    done
    echo "FAIL: the window did not appear"; cat "$work/app.log"; failures=$((failures + 1)); finish
}
