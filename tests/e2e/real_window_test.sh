#!/usr/bin/env bash
# Starts the built trainer in a real X window (Xvfb + openbox), drives it with xdotool like a
# learner and checks what a learner would see: frame, caption, centring, pictures, pen, prompt,
# press routing and the exit code. With "wine" third, <program> is the Windows build, run under
# Wine in a prefix of the test's own made from the template prefix <wine template>.
#   real_window_test.sh <program> <source folder> [wine <wine template>]
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session screen x11_window launch wine_session; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_start
runner=()
if [ "${3:-}" == wine ]; then
    wine_template=$4
    wine_start
    runner=(wine)
fi

purple='rgb(128,0,128)'

# Starts the trainer and waits for its first paint, grabbed into start.png.
start_app() {
    launch
    wait_for_x_window "$work/start.png"
}
# Purple pixels on the practice surface outside the three purple caption labels.
strokes_on_surface() {
    echo $(($(count_colour "$1" $((cx + 8)) $((cy + 8)) 449 233 "$purple") -
        $(count_colour "$1" $((cx + 32)) $((cy + 40)) 112 45 "$purple")))
}
# The photo as the surface must show it: photo column x belongs at surface column
# round(x * 449 / 460), halves to the even neighbour, and where two land on one surface column
# the first is shown.
stretched_photo() { # stretched_photo <photo.png> <out.png>
    mkdir -p "$work/columns"
    convert "$1" -crop 1x233 +repage "$work/columns/%d.png"
    local sources
    sources=$(awk 'BEGIN {
        last = -1
        for (x = 0; x < 460; x++) {
            q = int(x * 449 / 460); twice_rest = 2 * (x * 449 - q * 460)
            if (twice_rest > 460 || (twice_rest == 460 && q % 2 == 1)) q++
            if (q != last && q < 449) print x
            last = q
        } }')
    convert $(printf "$work/columns/%s.png " $sources) +append "$2"
}
# Compares the practice surface in screenshot $1 with the stretched photo $2 outside the
# client-area rectangles given as "x,y,w,h"; prints the surface columns that differ.
surface_columns_differing() {
    local shot=$1 expected=$2; shift 2
    local masks=() r x y w h
    for r in "$@"; do
        IFS=, read -r x y w h <<<"$r"
        masks+=(-draw "rectangle $((x - 8)),$((y - 8)) $((x - 8 + w - 1)),$((y - 8 + h - 1))")
    done
    convert "$shot" -crop "449x233+$((cx + 8))+$((cy + 8))" +repage -fill black "${masks[@]}" "$work/surface.png"
    convert "$expected" -fill black "${masks[@]}" "$work/wanted.png"
    convert "$work/surface.png" "$work/wanted.png" -compose difference -composite -threshold 0 \
        -scale '449x1!' txt:- | awk -F'[,:]' '/^[0-9]/ && !/#000000/ {printf "%s ", $1}'
}
captions=32,40,112,45     # Label1, Label13, Label14 over the photo's sky
instructions=312,24,126,61 # Label2, Label3, Label11, Label15

# Client-area coordinates to screen coordinates.
at() { echo $((cx + $1)) $((cy + $2)); }
close_app() { # close_app <description>: the window manager closes the window; exit code must be 0
    wmctrl -ic "$wid"
    expect_exit "closing $1"
}
# Whether shot $1 shows purple within 15 pixels of client point x y: a stroke's end drawn (the
# surface shows the photo 449/460 as wide, so a stroke ends up to 10 pixels left of the pointer).
purple_near() { # purple_near <shot> <x> <y>
    [ "$(count_colour "$1" $((cx + $2 - 15)) $((cy + $3 - 15)) 31 31 "$purple")" -gt 0 ]
}
cover_white() { [ "$(count_colour "$1" $((cx + 520)) $((cy + 8 + 111)) 50 98 'rgb(255,255,255)')" == $((50 * 98)) ]; }
instructions_shown() { [ "$(count_colour "$1" $((cx + 312)) $((cy + 24)) 124 13 'rgb(0,0,0)')" -gt 20 ]; }
lower_half_shown() { [ "$(count_colour "$1" $((cx + 472)) $((cy + 8 + 111)) 153 100 'rgb(255,255,255)')" -lt $((153 * 100)) ]; }
# A new prompt as the learner sees it: strokes cleared, the instructions shown, the card covered.
prompt_shown() { [ "$(strokes_on_surface "$1")" == 0 ] && instructions_shown "$1" && cover_white "$1"; }

start_app

# Frame, size hints, caption, centring.
geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
check "client area" "$geometry" "642x360"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
check "minimum size hint" "$(grep -o 'minimum size: [0-9]* by [0-9]*' <<<"$hints")" "minimum size: 642 by 360"
check "maximum size hint" "$(grep -o 'maximum size: [0-9]* by [0-9]*' <<<"$hints")" "maximum size: 642 by 360"
name=$(xprop -id "$wid" -notype _NET_WM_NAME | sed -E 's/^_NET_WM_NAME = "(.*)"$/\1/')
check "caption" "$name" "$caption"
# The outer size: the frame the window manager draws, or under Wine the one Windows counts, Wine's
# measures of the modal dialog frame (3 pixels, a caption of 22 with its border).
if [ ${#runner[@]} -eq 0 ]; then
    read -r fl fr ft fb < <(xprop -id "$wid" -notype _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
else
    fl=3 fr=3 ft=22 fb=3
fi
outer_w=$((642 + fl + fr)); outer_h=$((360 + ft + fb))
check "centred horizontally by the outer size" "$((cx - fl))" "$(((1024 - outer_w) / 2))"
check "centred vertically by the outer size" "$((cy - ft))" "$(((768 - outer_h) / 2))"

# Pictures at the first paint: the photo on the surface and the legend in the prompt panel.
convert "$source_dir/assets/background.bmp" "$work/photo.png"
check "photo's top-left pixel on the surface" "$(pixel "$work/start.png" $((cx + 8)) $((cy + 8)))" "$(pixel "$work/photo.png" 0 0)"
check "photo column 459 at surface column 448" "$(pixel "$work/start.png" $((cx + 8 + 448)) $((cy + 8 + 200)))" "$(pixel "$work/photo.png" 459 200)"
stretched_photo "$work/photo.png" "$work/stretched.png"
check "surface columns showing other than the photo's at start" \
    "$(surface_columns_differing "$work/start.png" "$work/stretched.png" "$captions")" ""
convert "$source_dir/assets/legend.jpg" "$work/legend.png"
convert "$work/start.png" -crop "150x190+$((cx + 472))+$((cy + 24))" +repage "$work/panel.png"
legend_diff=$(compare -metric AE "$work/legend.png" "$work/panel.png" null: 2>&1)
check "legend card drawn at natural size in the prompt panel" "$legend_diff" 0
check "no purple on the photo at start but the caption labels" "$(strokes_on_surface "$work/start.png")" 0

# A stroke in exact purple; a press on a caption label draws nothing. The program handles input
# in order, so a stroke's end on the screen tells that all before it has been drawn.
xdotool mousemove $(at 150 150) mousedown 1 mousemove $(at 200 160) mousemove $(at 250 120) mouseup 1
wait_for_screen 10 "the stroke's end" "$work/stroke.png" purple_near "$work/stroke.png" 250 120
strokes=$(count_colour "$work/stroke.png" $((cx + 140)) $((cy + 110)) 130 60 "$purple")
check_true "a stroke leaves purple pixels ($strokes)" test "$strokes" -gt 300
xdotool mousemove $(at 36 46) mousedown 1 mousemove $(at 120 50) mousemove $(at 120 90) mouseup 1
# A second stroke after the drag, away from both, shows when the drag has been handled.
xdotool mousemove $(at 340 200) mousedown 1 mousemove $(at 420 220) mouseup 1
wait_for_screen 10 "a stroke drawn after the drag" "$work/label.png" purple_near "$work/label.png" 420 220
# Purple on the surface outside the second stroke's rectangle.
purple_but_second_stroke() {
    echo $(($(count_colour "$1" $((cx + 8)) $((cy + 8)) 449 233 "$purple") -
        $(count_colour "$1" $((cx + 320)) $((cy + 185)) 120 50 "$purple")))
}
check "a drag starting on Label1 draws nothing" \
    "$(purple_but_second_stroke "$work/label.png")" "$(purple_but_second_stroke "$work/stroke.png")"

# A prompt and its answer: the cover is white over the lower part of the panel in show-character mode.
xdotool mousemove $(at 490 328) click 1
wait_for_screen 10 "the new prompt" "$work/prompt.png" prompt_shown "$work/prompt.png"
check "new prompt clears the strokes" "$(strokes_on_surface "$work/prompt.png")" 0
check "surface columns showing other than the photo's after a new prompt" \
    "$(surface_columns_differing "$work/prompt.png" "$work/stretched.png" "$captions" "$instructions")" ""
check_true "cover hides the card from its row 95" cover_white "$work/prompt.png"
check_true "the instruction labels are shown" instructions_shown "$work/prompt.png"
xdotool click 1
wait_for_screen 10 "the answer" "$work/answer.png" lower_half_shown "$work/answer.png"
check_true "the answer shows the card's lower half" lower_half_shown "$work/answer.png"
# A click without movement on the surface hides the instruction labels and leaves no mark.
xdotool mousemove $(at 200 200) click 1
wait_for_change 10 "the instruction labels to go" "$work/hidden.png" "$work/answer.png" $(at 312 24) 126 61
check "surface columns showing other than the photo's with the instruction labels hidden" \
    "$(surface_columns_differing "$work/hidden.png" "$work/stretched.png" "$captions")" ""
close_app "normally"

# Closing while a prompt is covered, and while the button is held on the surface.
start_app
xdotool mousemove $(at 490 328) click 1
wait_for_screen 10 "the cover" "$work/prompt.png" cover_white "$work/prompt.png"
close_app "while a prompt is covered"
start_app
xdotool mousemove $(at 100 100) mousedown 1 mousemove $(at 140 140)
wait_for_screen 10 "the stroke under the held button" "$work/held.png" purple_near "$work/held.png" 140 140
close_app "while the mouse button is held on the surface"
xdotool mouseup 1
finish
