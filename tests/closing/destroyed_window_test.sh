#!/usr/bin/env bash
# A window destroyed by another X client ends the program as closing it does: exit code 0 and
# nothing left running.
# usage: destroyed_window_test.sh <program> <source dir>
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session x11_window launch; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_start

launch
find_trainer_window 20
check_true "the window is shown" test -n "$wid"
xdotool windowclose "$wid"
expect_exit "destroying the window from outside"
finish
