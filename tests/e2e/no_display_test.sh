#!/usr/bin/env bash
# Started where no graphical desktop is reachable (over ssh, from a text console), the trainer
# says so in one line and ends with exit code 1, without a core dump.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited

. "$(dirname "$0")/../lib/checks.sh"

expected='varnolix: Keine grafische Oberfläche erreichbar – das Programm braucht einen Desktop (DISPLAY oder WAYLAND_DISPLAY).'
unused=$((30000 + RANDOM))
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
mkdir -m 0700 "$work/runtime"

start() { # start <description> <environment assignments...>
    local what=$1; shift
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        "$@" "$bin" >"$work/out" 2>"$work/err" </dev/null
    check "$what: exit code" "$?" 1
    check "$what: the one line it prints" "$(cat "$work/err")" "$expected"
    check "$what: nothing on standard output" "$(cat "$work/out")" ""
    check "$what: no core dump" "$(ls "$work" | grep -c core)" 0
}

start "neither DISPLAY nor WAYLAND_DISPLAY set"
start "DISPLAY names no X server" DISPLAY=":$unused"
start "WAYLAND_DISPLAY names no compositor" WAYLAND_DISPLAY="wayland-$unused"

echo "$failures failed"
[ "$failures" -eq 0 ]
