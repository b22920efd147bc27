# Sourced after x11_session.sh and wait.sh by the tests that look at the screen: screenshots, what
# they show, and waits for the screen to show what a test expects.

# Grabs the whole screen into $1 (PNG) as it is now.
x11_shot() { import -window root "$1"; }

# Prints "r,g,b" of pixel (x, y) of PNG $1.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:; }

# Counts pixels of exact colour $6 ("rgb(r,g,b)") in the rectangle x y w h of PNG $1.
count_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:int(mean*w*h+.5)]' info:
}

# Whether the rectangle x y w h differs between PNGs $1 and $2.
region_differs() { # region_differs <a.png> <b.png> <x> <y> <w> <h>
    local rectangle="[$5x$6+$3+$4]"
    [ "$(compare -metric AE "$1$rectangle" "$2$rectangle" null: 2>&1)" != 0 ]
}

shot_then() { x11_shot "$1" && "${@:2}"; }
# Grabs the screen into <shot.png> until <command...> succeeds, for at most <seconds>; a time-out
# is a failure as with wait_for, and <shot.png> then holds the last grab.
wait_for_screen() { # wait_for_screen <seconds> <description> <shot.png> <command...>
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$what" shot_then "$@"
}
# Grabs the screen into <shot.png> until the rectangle x y w h differs from the same rectangle of
# <earlier.png>: the repaint that an action is to bring, rather than any calm moment.
wait_for_change() { # wait_for_change <seconds> <description> <shot.png> <earlier.png> <x> <y> <w> <h>
    wait_for "$1" "$2" shot_then "$3" region_differs "$3" "${@:4}"
}
