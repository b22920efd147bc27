# Sourced after launch.sh by the tests under a compositor that tells a program nothing of where
# its window is: the trainer's window found on the screen by its legend card. Needs $find_picture.

# The client area's top-left on the screen, found where the legend card stands, less its place in
# the window. The pointer goes to the screen's bottom-right corner first, where no legend card can
# stand: left where a click put it, it may cover the card.
locate() {
    local x y w h
    [ -s "$work/legend.ppm" ] || convert "$source_dir/assets/legend.jpg" "$work/legend.ppm"
    read -r w h < <(xdotool getdisplaygeometry)
    # A synchronous move to where the pointer already is waits for a motion that never comes.
    xdotool getmouselocation | grep -q "^x:$((w - 1)) y:$((h - 1)) " || xdotool mousemove --sync $((w - 1)) $((h - 1))
    x11_shot "$work/screen.png"
    convert "$work/screen.png" "$work/screen.ppm"
    read -r x y < <("$find_picture" "$work/screen.ppm" "$work/legend.ppm")
    [ -n "${x:-}" ] && echo $((x - 472)) $((y - 24))
}
located() { read -r cx cy < <(locate); }
# Waits for the window to show its legend card and sets cx, cy to its client area's top-left.
wait_for_window() {
    wait_for 30 "the window to show its legend card" located || { cat "$work/app.log"; finish; }
}
