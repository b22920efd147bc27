# Sourced after checks.sh, wait.sh and x11_session.sh by the tests that start the trainer $bin and
# close it: its launches with their exit code, and no process left behind by it or the servers.
# A Windows build runs under Wine: then $runner is (wine).

caption="Varnolix$(printf '%61s' '')Mai 2007 Quastmoor (ZQT)"

# Ends every process that carries <text> in its environment, each held by a pidfd (never by a
# number that may have been given anew).
end_marked() { /usr/bin/python3 "$lib_dir/end_marked.py" "$1"; }
# Whether no process carries <text>; sets left to those that do.
none_with() { left=$(processes_with "$1"); [ -z "$left" ]; }

# Starts the trainer, marked so that whatever it leaves running can be found.
launches=0
launch() { # launch [environment settings...]
    launches=$((launches + 1))
    launch_mark="VARNOLIX_TEST_LAUNCH=$$-$launches"
    env "$@" "$launch_mark" ${runner[@]+"${runner[@]}"} "$bin" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# Waits for the trainer's exit: its code must be 0, and nothing it started may outlive it (its
# children get a moment to end with it).
expect_exit() { # expect_exit <description>
    local rc
    if ! wait_for_end 20 "$app_pid"; then
        # Still there: say where each of its threads waits, for whoever reads the failure.
        echo "the program still runs: $(grep -E '^State' "/proc/$app_pid/status" 2>/dev/null)"
        local task
        for task in /proc/"$app_pid"/task/*; do
            echo "  thread $(cat "$task/comm" 2>/dev/null) waits in $(cat "$task/wchan" 2>/dev/null)"
        done
        end_marked "$launch_mark"
    fi
    wait "$app_pid"; rc=$?
    check "exit code after $1" "$rc" 0
    [ "$rc" == 0 ] || cat "$work/app.log"
    until_true 5 none_with "$launch_mark"
    check "no process left behind after $1" "$left" ""
}

# Stops the servers and checks that none of them, nor anything they started, still runs. Their
# keepers end only once all they started has ended: what is left here escaped them.
finish() {
    x11_gone && failures=$((failures + 1))
    x11_stop
    until_true 5 none_with "XDG_RUNTIME_DIR=$session_runtime"
    check "no server or helper left behind" "$left" ""
    [ -z "$left" ] || end_marked "XDG_RUNTIME_DIR=$session_runtime"
    echo "$failures failed"
    [ "$failures" -eq 0 ]
    exit
}
