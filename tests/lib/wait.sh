# Sourced after checks.sh by the tests that wait: waits on a condition, never for a fixed time,
# each bounded by a time-out.

# Runs <command...> every 50 ms until it succeeds; after <seconds> without success returns 1, for a
# caller that answers a time-out itself.
until_true() { # until_true <seconds> <command...>
    local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# As until_true, and a time-out is a failure that says what was awaited; the caller chooses
# whether the test goes on (wait_for ... || finish ends it).
wait_for() { # wait_for <seconds> <description> <command...>
    local seconds=$1 what=$2
    shift 2
    until_true "$seconds" "$@" && return 0
    echo "FAIL timed out after ${seconds}s waiting for $what"
    failures=$((failures + 1))
    return 1
}

# Whether the test's background job <pid> has ended. Asked of the shell's own jobs, not of the
# number: once the job has ended, the number may name another process.
ended() { [[ " $(jobs -rp | tr '\n' ' ') " != *" $1 "* ]]; }
# Waits until process <pid> has ended; returns 1 if it still runs after <seconds>.
wait_for_end() { # wait_for_end <seconds> <pid>
    until_true "$1" ended "$2"
}
