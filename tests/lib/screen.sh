# Sourced after x11_session.sh by the tests that look at the screen: screenshots and what they
# show.

# Takes a screenshot of the whole screen into $1 (PNG) once it has stopped changing: a loaded
# machine repaints late.
x11_shot() {
    local before after i
    import -window root "$1"; before=$(md5sum <"$1")
    for i in $(seq 20); do
        sleep 0.1
        import -window root "$1"; after=$(md5sum <"$1")
        [ "$after" == "$before" ] && return
        before=$after
    done
}

# Prints "r,g,b" of pixel (x, y) of PNG $1.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:; }

# Counts pixels of exact colour $6 ("rgb(r,g,b)") in the rectangle x y w h of PNG $1.
count_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:int(mean*w*h+.5)]' info:
}
