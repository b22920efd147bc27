#!/usr/bin/env bash
# The Windows leg, one part per call, for the Linux build's CTest: the Windows build (program,
# tests, packages), its tests under Wine through their own CTest, the portable program in a real
# X window under Wine, the same program read through UI Automation, the installer, and the program
# at each of Windows' resolutions. Each part is skipped (77) where no Windows libraries are cached.
#   windows_leg.sh build|tests|window|screen_reader|installer <source folder>
#   windows_leg.sh scale <source folder> <linux ink program> <dpi> 96dpi|highdpi
set -u
part=$1
root=$2
build=$root/build-windows
"$root/scripts/windows-libraries" --cached >/dev/null || {
    echo "SKIP: no Windows libraries are cached; ./run windows builds them"
    exit 77
}
case $part in
build) exec "$root/scripts/windows-build" ;;
tests) exec ctest --test-dir "$build" -L windows -j"$(nproc)" --output-on-failure --no-tests=error ;;
window)
    exec bash "$root/tests/e2e/real_window_test.sh" "$(ls "$build"/Varnolix-*-windows-x64/varnolix.exe)" \
        "$root" wine "$build/wine-prefix"
    ;;
screen_reader)
    exec bash "$root/tests/windows/screen_reader_test.sh" "$(ls "$build"/Varnolix-*-windows-x64/varnolix.exe)" \
        "$build/uia_probe.exe" "$root" "$build/wine-prefix"
    ;;
installer)
    exec bash "$root/tests/windows/installer_test.sh" "$(ls "$build"/Varnolix-*-windows-x64-setup.exe)" \
        "$root" "$build/wine-prefix"
    ;;
scale)
    mkdir -p "$build/scales"
    exec bash "$root/tests/windows/scale_test.sh" "$(dirname "$(ls "$build"/Varnolix-*-windows-x64/varnolix.exe)")" \
        "$build" "$3" "$root" "$build/wine-prefix" "$4" "$5" "$build/scales"
    ;;
esac
echo "usage: windows_leg.sh build|tests|window|screen_reader|installer|scale <source folder> [...]" >&2
exit 2
