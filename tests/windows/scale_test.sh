#!/usr/bin/env bash
# One row of the Windows leg's scales: the portable program under Wine at one of Windows' own
# resolutions (LogPixels), on a machine set up at 96 dots per inch (the raster fonts' 96-dpi set)
# or at high DPI (only the 120-dpi set answers to "MS Sans Serif"). Checks the window's size by
# the rounding rule, its texts against the Linux build's ink (doubled pixel for pixel where the
# window is doubled), the legend card doubled likewise, centring by Windows' window rectangle, and
# closing with exit code 0 and nothing left running. Leaves the client area's screenshot in
# <shots>/windows-<dpi>-<machine>.png.
#   scale_test.sh <package folder> <windows build> <linux ink program> <source folder>
#                 <wine template> <dpi> 96dpi|highdpi <shots>
set -u
stage=$1
windows_build=$2
linux_ink=$3
source_dir=$4
wine_template=$5
dpi=$6
machine=$7
shots=$8
for part in checks wait x11_session screen x11_window launch wine_session; do . "$source_dir/tests/lib/$part.sh"; done
private_session
x11_screen=1920x1200
x11_start
wine_start
runner=(wine)

# Windows has MS Sans Serif as raster fonts only; a machine set up at high DPI has the 120-dpi set.
fonts=$WINEPREFIX/drive_c/windows/Fonts
rm -f "$fonts/ms_sans_serif.ttf"
[ "$machine" == 96dpi ] || rm -f "$fonts"/sserife*.fon "$fonts"/ssee*.fon
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# The program's rounding rule: 125 % draws at the window's own size, 150 % to 200 % doubled.
ratio=$(((dpi * 100 / 96 + 50) / 100))

# The program's folder with the two probes beside it, where Windows finds Qt's DLLs and plugins.
program=$work/program
cp -al "$stage" "$program"
cp "$windows_build/window_text_ink.exe" "$windows_build/window_rect_probe.exe" "$program/"

# The texts: Linux at 100 % against this row, pixel for pixel.
QT_QPA_PLATFORM=offscreen "$linux_ink" 2>/dev/null | tail -n +2 >"$work/linux-ink.txt"
wine "$program/window_text_ink.exe" 2>/dev/null | tr -d '\r' >"$work/windows-ink.txt"
check "device pixel ratio" "$(head -n 1 "$work/windows-ink.txt")" "ratio $ratio"
tail -n +2 "$work/windows-ink.txt" >"$work/windows-ink-labels.txt"
differing=$(diff "$work/linux-ink.txt" "$work/windows-ink-labels.txt" | grep -o '^[<>] Label[0-9]*' | cut -c3- | sort -u | tr '\n' ' ')
check "labels whose text differs from the Linux build's" "$differing" ""
check_true "the texts compared ($(grep -c '^Label' "$work/linux-ink.txt") labels)" test -s "$work/linux-ink.txt"

# The window itself.
bin=$program/varnolix.exe
convert "$source_dir/assets/legend.jpg" -scale "$((ratio * 100))%" "$work/legend-scaled.png"
legend_scaled_shown() {
    read -r cx cy < <(client_at "$wid")
    [ "$(compare -metric AE "$work/legend-scaled.png" \
        "$1[$((150 * ratio))x$((190 * ratio))+$((cx + 472 * ratio))+$((cy + 24 * ratio))]" null: 2>&1)" == 0 ]
}
launch
find_trainer_window 20
[ -n "$wid" ] || { echo "FAIL: no window appeared"; cat "$work/app.log"; finish; }
wait_for_screen 20 "the legend card, $ratio × its pixels, at the first paint" "$work/start.png" \
    legend_scaled_shown "$work/start.png"
check "client area" "$(client_size "$wid")" "$((642 * ratio))x$((360 * ratio))"
read -r cx cy < <(client_at "$wid")
convert "$work/start.png" -crop "$((642 * ratio))x$((360 * ratio))+$cx+$cy" +repage \
    "$shots/windows-$dpi-$machine.png"
wine "$program/window_rect_probe.exe" | tr -d '\r' >"$work/rect.txt"
read -r _ left top right bottom < <(grep '^window' "$work/rect.txt")
read -r _ screen_w screen_h < <(grep '^screen' "$work/rect.txt")
off_centre() { # off_centre <near edge> <far edge> <screen extent>: twice the distance, in pixels
    local twice=$(($1 + $2 - $3))
    echo $((twice < 0 ? -twice : twice))
}
check_true "centred horizontally by the window's rectangle ($left..$right of $screen_w)" \
    test "$(off_centre "$left" "$right" "$screen_w")" -le 2
check_true "centred vertically by the window's rectangle ($top..$bottom of $screen_h)" \
    test "$(off_centre "$top" "$bottom" "$screen_h")" -le 2
wmctrl -ic "$wid"
expect_exit "closing at LogPixels $dpi on the $machine machine"
finish
