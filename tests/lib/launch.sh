# Sourced after x11_session.sh and checks.sh by the tests that start the trainer $bin and close
# it: its launches with their exit code, and no process left behind by it or by the servers.

caption="Varnolix$(printf '%61s' '')Mai 2007 Quastmoor (ZQT)"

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
