#!/usr/bin/env bash
# Decodes every built-in JPEG with libjpeg-turbo's own djpeg to 236 colours, dithered by
# Floyd-Steinberg (two passes by default), as PPM files named after the picture's path for
# tst_reduced_colours to compare with; it runs on the build machine, also for the Windows build.
#   djpeg_references.sh <output folder> <source folder>
set -eu
out=$1
cd "$2"
command -v djpeg >/dev/null || { echo "djpeg is missing: install libjpeg-turbo-progs" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"
for picture in assets/legend.jpg assets/cards/*.jpg; do
    djpeg -colors 236 -dither fs -ppm -outfile "$out/${picture//\//_}.ppm" "$picture"
done
