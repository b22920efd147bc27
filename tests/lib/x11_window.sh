# Sourced after screen.sh by the tests that find the trainer's window on an X display: where it
# stands and when its first paint is on the screen.

# The client area's top-left on the screen: "x y".
client_at() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'; }

# Whether shot $1 shows the legend card in the prompt panel of the window $wid where it stands now;
# sets cx, cy to its client area's top-left.
legend_shown() {
    read -r cx cy < <(client_at "$wid")
    [ -s "$work/legend.png" ] || convert "$source_dir/assets/legend.jpg" "$work/legend.png"
    [ "$(compare -metric AE "$work/legend.png" "$1[150x190+$((cx + 472))+$((cy + 24))]" null: 2>&1)" == 0 ]
}

# Sets wid to the trainer's visible top-level window, asking until <seconds> have passed; wid is
# empty when none appeared. xdotool's search ends at an X error when a window it reads vanishes
# meanwhile, as window managers' own windows do while a program starts: it is asked again.
trainer_window_found() { wid=$(xdotool search --onlyvisible --name '^Varnolix' 2>/dev/null | head -n 1); [ -n "$wid" ]; }
find_trainer_window() { # find_trainer_window <seconds>
    until_true "$1" trainer_window_found
}

# Waits for the trainer's window and its first paint: sets wid, and cx, cy to where its client
# area stands once the legend card is on the screen there; <shot.png> holds that screen. Ends the
# test when no window appears.
wait_for_x_window() { # wait_for_x_window <shot.png>
    find_trainer_window 20
    [ -n "$wid" ] || { x11_gone || echo "FAIL: no window appeared"; cat "$work/app.log"; exit 1; }
    wait_for_screen 20 "the window's first paint" "$1" legend_shown "$1"
}

# The client area's size: "WxH".
client_size() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
