# Sourced by the tests that print what they check: checks that print "ok" or "FAIL" and count the
# failures, and notes for what a desktop's own policy decides.
failures=0
check() { # check <description> <actual> <expected>
    if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', expected '$3'"; failures=$((failures + 1)); fi
}
check_true() { # check_true <description> <command...>
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
policy() { echo "note $*"; }
