#!/usr/bin/env bash
# Starts the Windows program under Wine in a real X window and reads it from outside through UI
# Automation, as Narrator and NVDA do (uia_probe.exe, a client of Wine's uiautomationcore).
#
# Wine 8's client reaches Qt's provider for the window's own element: that is checked (control
# type, name, state, that Qt answers), and that the program goes on working and closes cleanly
# after being read. The first step into the window's controls never returns under Wine 8: Wine
# then asks Qt's provider, from a thread of its own, for the new element's runtime id while the
# program's main thread waits for that thread, and the program stops answering. So a second run
# records how far that step gets and ends the program with the Wine session. The controls' names,
# roles, states and the card's words are checked in-process under Wine instead, through Qt's
# accessibility interfaces (tst_window_accessibility, part of windows_tests).
#   screen_reader_test.sh <varnolix.exe> <uia_probe.exe> <source folder> <wine template>
set -u
bin=$1
probe=$2
source_dir=$3
wine_template=$4
for part in checks wait x11_session screen x11_window launch wine_session; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_start
wine_start
runner=(wine)

# The probe's columns.
type=3 name=4 enabled=10 focusable=11 focused=12 framework=14

# Reads the window through UI Automation into $work/tree, <levels> below the window's element.
read_tree() { wine "$probe" Varnolix "$1" >"$work/tree" 2>"$work/probe.log"; }
reached() { awk -F'\t' -v step="$1" '$1 == "reach" && $2 == step {print $3; exit}' "$work/tree"; }
# Column <column> of the element at depth <depth>, the first there.
element() { # element <depth> <column>
    awk -F'\t' -v depth="$1" -v column="$2" '$1 == "element" && $2 == depth {print $column; exit}' "$work/tree"
}
show_tree() { echo "$1"; sed 's/^/  /' "$work/tree"; }

launch
wait_for_x_window "$work/start.png"
read_tree 0
show_tree "what UI Automation reads of the window:"
check "UI Automation finds the window" "$(reached window)" ok
check "the window gives a UI Automation node" "$(reached node)" ok
check "Qt's provider answers for the window" "$(element 0 "$framework")" Qt
check "the window is a window" "$(element 0 "$type")" window
check "the window is named by its title" "$(element 0 "$name")" "$caption"
check "the window is enabled" "$(element 0 "$enabled")" yes
check "the window is focusable" "$(element 0 "$focusable")" yes
check "the window has the focus" "$(element 0 "$focused")" yes

# Read by a screen reader, the program still takes a press (the new prompt's cover is white over
# the card's lower part) and closes cleanly.
cover_white() { [ "$(count_colour "$1" $((cx + 520)) $((cy + 8 + 111)) 50 98 'rgb(255,255,255)')" == $((50 * 98)) ]; }
xdotool mousemove $((cx + 490)) $((cy + 328)) click 1
wait_for_screen 10 "a new prompt after the reading" "$work/prompt.png" cover_white "$work/prompt.png" &&
    check_true "a new prompt shows after the reading" cover_white "$work/prompt.png"
wmctrl -ic "$wid"
expect_exit "closing after being read"

# One step into the controls, bounded: printed for the record, and the program ended with the
# Wine session if the step does not return.
launch
wait_for_x_window "$work/start.png"
if timeout 20 wine "$probe" Varnolix 1 >"$work/tree" 2>"$work/probe.log"; then
    show_tree "one level into the window, as UI Automation reads it:"
    wmctrl -ic "$wid"
    expect_exit "closing after its controls were read"
else
    show_tree "what one step into the window read before it stopped:"
    policy "Wine's UI Automation does not return from the first step into the window's controls"
fi
finish
