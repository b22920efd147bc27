#!/usr/bin/env bash
# Starts the trainer in a real X window on a private session bus with the accessibility bus
# and registry running, the clock set to a known time of day so that the cards are known, and
# reads it from outside as a screen reader does (accessibility_probe.py).
set -u
bin=$1
source_dir=$2
here=$(dirname "$0")

skip() { echo "SKIP: $1"; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$faketime_lib" ] || skip "libfaketime is not installed"

# Outside the session: a private home and runtime folder, then the same script again under a
# session bus of its own, which dbus-run-session stops when the script ends.
if [ -z "${VARNOLIX_A11Y_SESSION:-}" ]; then
    private=$(mktemp -d)
    trap 'rm -rf "$private"' EXIT
    mkdir -m 700 "$private/home" "$private/run"
    HOME=$private/home XDG_RUNTIME_DIR=$private/run VARNOLIX_A11Y_SESSION=1 \
        dbus-run-session -- bash "$0" "$@"
    exit $?
fi

for part in checks wait x11_session x11_window; do . "$source_dir/tests/lib/$part.sh"; done
leave_desktop_session
x11_start

# The accessibility bus and registry, and the program, are stopped with the servers.
server_start /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1
# Waits for the launcher's own name: asking the bus for it would start a second launcher.
bus_launched() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 10 "the accessibility bus" bus_launched || { cat "$work/bus.log"; exit 1; }
server_start /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1

# A sanitizer runtime must come first among the preloaded libraries.
preload=$(ldd "$bin" | awk '/libasan/ {print $3 ":"}')$faketime_lib
server_start env LD_PRELOAD="$preload" FAKETIME="2026-12-15 09:31:52" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin" >"$work/app.log" 2>&1
app_pid=$server_pid
find_trainer_window 20
[ -n "$wid" ] || { x11_gone || echo "FAIL: no window appeared"; cat "$work/app.log"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null

/usr/bin/python3 "$here/accessibility_probe.py" "$wid" $((((9 * 60 + 31) * 60 + 52) * 1000))
result=$?

wmctrl -ic "$wid"
wait_for 20 "the program to end after closing" ended "$app_pid" || server_ask_stop "$app_pid"
wait "$app_pid"
exit_code=$?
[ "$exit_code" -eq 0 ] || { echo "FAIL exit code $exit_code"; result=1; }
[ "$result" -eq 0 ] || cat "$work/app.log"
exit "$result"
