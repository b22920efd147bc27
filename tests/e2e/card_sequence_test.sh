#!/usr/bin/env bash
# Starts the trainer in a real X window with the clock set to a known time of day and checks
# that every prompt shows exactly the card the seeded generator gives, placed and covered as
# the mode asks, over many presses, both modes and several tick sets.
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session screen x11_window launch; do . "$source_dir/tests/lib/$part.sh"; done
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$faketime_lib" ] || { echo "SKIP: libfaketime is not installed"; exit 77; }
private_session
x11_start

# Card sizes and draw order, written out again here so that the test does not share the
# program's tables.
sizes=$(sed -nE 's/^ *\{([0-9]+), ([0-9]+)\}, *\/\/ ([0-9]+)$/\3 \1 \2/p' "$source_dir/tools/picturegen/files/card_files.h")
card_width() { awk -v n="$1" '$1 == n {print $2}' <<<"$sizes"; }
card_height() { awk -v n="$1" '$1 == n {print $3}' <<<"$sizes"; }
# Draw order: box, size, first card.
categories=("CheckBox2 16 1" "CheckBox3 12 50" "CheckBox4 25 17" "CheckBox5 8 42" "CheckBox7 10 62" "CheckBox1 15 72")
declare -A box_y=([CheckBox2]=248 [CheckBox3]=266 [CheckBox4]=283 [CheckBox5]=301 [CheckBox1]=318 [CheckBox7]=336)
declare -A ticked=([CheckBox2]=1 [CheckBox4]=1)

seed=0
card=0
next_card() { # advances the seed and sets card
    local total=0 entry box size first offset=0 r
    for entry in "${categories[@]}"; do
        read -r box size first <<<"$entry"
        [ -n "${ticked[$box]:-}" ] && total=$((total + size))
    done
    seed=$(((seed * 134775813 + 1) & 0xFFFFFFFF))
    r=$(((seed * total) >> 32))
    for entry in "${categories[@]}"; do
        read -r box size first <<<"$entry"
        [ -n "${ticked[$box]:-}" ] || continue
        if [ "$r" -lt $((offset + size)) ]; then card=$((r - offset + first)); return; fi
        offset=$((offset + size))
    done
}
# round(v / 2), halves to even
half() { local q=$(($1 / 2)); [ $(($1 % 2)) -eq 1 ] && [ $((q % 2)) -eq 1 ] && q=$((q + 1)); echo "$q"; }

# Differing pixels between rows [from, to) of card n and the same rows on screen.
rows_differ() { # rows_differ <shot> <card> <view left> <from> <to>
    local rows=$(($5 - $4))
    convert "$source_dir/assets/cards/$(printf %02d "$2").jpg" -crop "$(card_width "$2")x$rows+0+$4" +repage "$work/want.png"
    convert "$1" -crop "$(card_width "$2")x$rows+$((cx + 464 + $3))+$((cy + 8 + 16 + $4))" +repage "$work/got.png"
    compare -metric AE "$work/want.png" "$work/got.png" null: 2>&1
}
white_rows() { # white_rows <shot> <x> <y> <w> <h>: whether the client rectangle is all white
    convert "$1" -crop "$4x$5+$((cx + $2))+$((cy + $3))" +repage -format '%[fx:minima.r*minima.g*minima.b==1]' info:
}

# A sanitizer runtime must come first among the preloaded libraries.
preload=$(ldd "$bin" | awk '/libasan/ {print $3 ":"}')$faketime_lib
launch LD_PRELOAD="$preload" FAKETIME="2026-12-15 13:45:07" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC
seed=$((((13 * 60 + 45) * 60 + 7) * 1000))
wait_for_x_window "$work/start.png"
# The program handles clicks in the order they come; each prompt below waits until the screen
# shows the card it expects.
click() { xdotool mousemove $((cx + $1)) $((cy + $2)) click 1; }
press_button() { click 490 328; }
toggle() { click 24 $((${box_y[$1]} + 10)); if [ -n "${ticked[$1]:-}" ]; then unset "ticked[$1]"; else ticked[$1]=1; fi; }

# Whether shot $1 shows the prompt: card rows $shown in place and the cover's rectangle white.
prompt_shown() { [ "$(rows_differ "$1" "$card" "$left" $shown)" == 0 ] && [ "$(white_rows "$1" $cover)" == 1 ]; }
whole_shown() { [ "$(rows_differ "$1" "$card" "$left" 0 "$h")" == 0 ]; }

prompts() { # prompts <mode: character|explanation> <count>
    local i w h left shown cover where hidden covered shot=$work/prompt.png
    for i in $(seq "$2"); do
        next_card; w=$(card_width "$card"); h=$(card_height "$card")
        left=$(half $((169 - w)))
        if [ "$1" == character ]; then
            shown="0 95" cover="$((464 + left)) $((8 + 111)) $w 114"
            where="above the cover" hidden="from row 95"
        else
            covered=$(half "$h")
            shown="$covered $h" cover="$((464 + left)) $((8 + 16)) $w $covered"
            where="below the cover" hidden="for $covered rows"
        fi
        press_button
        wait_for_screen 10 "card $card as the prompt" "$shot" prompt_shown "$shot"
        check "card $card shown $where" "$(rows_differ "$shot" "$card" "$left" $shown)" 0
        check "card $card covered $hidden" "$(white_rows "$shot" $cover)" 1
        press_button
        wait_for_screen 10 "card $card whole" "$shot" whole_shown "$shot"
        check "card $card whole after the answer" "$(rows_differ "$shot" "$card" "$left" 0 "$h")" 0
    done
}

prompts character 8
click 384 282 # RadioButton2: show the explanation
prompts explanation 6
toggle CheckBox2; toggle CheckBox4; toggle CheckBox7
prompts explanation 4
click 384 266 # RadioButton1
toggle CheckBox3; toggle CheckBox1
prompts character 8

wmctrl -ic "$wid"
expect_exit "closing the window"
[ "$failures" -eq 0 ] || cat "$work/app.log"
finish
