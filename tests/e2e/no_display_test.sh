#!/usr/bin/env bash
# Started where no graphical desktop is reachable (over ssh, from a text console), the trainer
# says so in one line and ends with exit code 1, without a core dump.
set -u
bin=$1
work=$(mktemp -d)
lock=
trap 'rm -rf "$work" $lock' EXIT
cd "$work"
ulimit -c unlimited

. "$(dirname "$0")/../lib/checks.sh"

expected='varnolix: Keine grafische Oberfläche erreichbar – das Programm braucht einen Desktop (DISPLAY oder WAYLAND_DISPLAY).'
# A display no X server can take while the test runs: its lock file, made only where none is,
# names this shell, which an X server finds alive and so leaves the display alone.
unused=$((30000 + RANDOM))
until [ ! -e "/tmp/.X11-unix/X$unused" ] && (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$unused-lock") 2>/dev/null
do unused=$((unused + 1)); done
lock=/tmp/.X$unused-lock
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
