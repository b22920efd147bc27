# Sourced by the benchmark scripts, after tests/lib/x11_session.sh: counts with callgrind the instructions
# a start-up program runs from its start to its first complete paint (the moment it reports),
# a count that stays the same on a loaded machine.

# first_paint_profile <program> <file>: writes the profile up to the first paint to <file>.
first_paint_profile() {
    local parts=$work/callgrind
    rm -f "$parts".*
    valgrind --tool=callgrind --dump-before='bench::reportMoments*' \
        --callgrind-out-file="$parts.%p" "$1" >/dev/null 2>>"$work/valgrind.log"
    # Part 1 ends where the program reports its first paint; the rest is its shutdown.
    mv "$(ls "$parts".*.1)" "$2"
    rm -f "$parts".*
}

# first_paint_instructions <program>: prints the count.
first_paint_instructions() {
    first_paint_profile "$1" "$work/first-paint.callgrind"
    sed -n 's/^totals: //p' "$work/first-paint.callgrind"
}
