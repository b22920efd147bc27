#!/usr/bin/env bash
# Where the system refuses what Qt needs to show the window, the trainer ends within seconds with
# one line that names what was refused and exit code 1: no core dump, no wait for ever, no black
# window. On X screens of 8 bits per pixel Qt 6.4 has no pixel format to draw a window in.
#   start_refused_test.sh <program> <source folder>
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session; do . "$source_dir/tests/lib/$part.sh"; done
private_session
cd "$work"
ulimit -c unlimited

# Runs the trainer as the given command line would (the program last), given 20 seconds; checks
# the exit code and that its whole output is the one line.
refused() { # refused <description> <expected line> <command and assignments...>
    local what=$1 expected=$2; shift 2
    timeout 20 "$@" "$bin" >"$work/out" 2>"$work/err" </dev/null
    local rc=$?
    check "$what: exit code" "$rc" 1
    check "$what: the one line it prints" "$(cat "$work/err")" "$expected"
    check "$what: nothing on standard output" "$(cat "$work/out")" ""
    check "$what: no core dump" "$(ls "$work" | grep -c core)" 0
}

# An X screen of each kind of 8 bits: the default colour map of Xvfb, and with TrueColor or
# GrayScale as the default visual.
for options in "" "-cc 4" "-cc 1"; do
    x11_depth=8 x11_options=($options)
    rm -f "$work/display"
    x11_server
    refused "8-bit screen ${options:-(PseudoColor)}" \
        "varnolix: Auf diesem Bildschirm mit 8 Bit je Pixel kann Qt kein Fenster zeichnen – das Programm braucht mehr Farben." \
        env
done

x11_depth=24 x11_options=()
rm -f "$work/display"
x11_server
platform_line() {
    echo "varnolix: Die Qt-Plattform „$1“ startet hier nicht – ein Desktop ist erreichbar, aber nicht über sie (QT_QPA_PLATFORM)."
}
for platform in bogus wayland eglfs; do
    refused "an X display and the platform $platform" "$(platform_line $platform)" \
        env QT_QPA_PLATFORM=$platform
done
refused "the platform linuxfb without a framebuffer" \
    "varnolix: Die Qt-Plattform „linuxfb“ findet keinen Bildschirm – das Programm braucht einen." \
    env QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DISABLE_INPUT=1
refused "no display and the platform bogus" \
    "varnolix: Keine grafische Oberfläche erreichbar – das Programm braucht einen Desktop (DISPLAY oder WAYLAND_DISPLAY)." \
    env -u DISPLAY QT_QPA_PLATFORM=bogus

# Limits on processes hold for users without the privilege to pass them: as root the trainer
# runs as nobody for these, from a copy that nobody may run wherever the build lies (the program
# carries all it shows), in the system's temporary folder: the test's own is closed to others.
as_user=()
if [ "$(id -u)" == 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    copy=$(mktemp -d -p /tmp)
    x11_stop_first+=("rm -rf $copy")
    chmod 755 "$copy"
    cp "$bin" "$copy/varnolix"
    bin=$copy/varnolix
fi
thread_line="varnolix: Das System verweigert dem Programm einen Thread – Qt braucht mehrere (Grenze für Prozesse oder Speicher?)."
limits=(--nproc=1 --nproc=2 --as=100000000)
if ldd "$bin" | grep -q libasan; then
    policy "the address space is not limited: AddressSanitizer reserves terabytes of it at start"
    limits=(--nproc=1 --nproc=2)
fi
for limit in "${limits[@]}"; do
    refused "started with prlimit $limit" "$thread_line" prlimit "$limit" ${as_user[@]+"${as_user[@]}"} env
done

x11_stop
echo "$failures failed"
[ "$failures" -eq 0 ]
