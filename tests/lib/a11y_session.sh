# Sourced after wait.sh and x11_session.sh by the tests that read the program as a screen reader
# does: the accessibility bus with its registry, and a speech server whose every utterance is
# written to a file. Each runs under a keeper of its own (server_start) and is stopped with the X
# servers.

# Starts a session bus of the test's own (session_bus_start), the accessibility bus's launcher on
# it and the registry; DBUS_SESSION_BUS_ADDRESS is set to the session bus.
a11y_bus_start() {
    session_bus_start
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    server_start /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1
    wait_for 10 "the accessibility bus" a11y_bus_launched || { cat "$work/bus.log"; exit 1; }
    server_start /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1
}
# Asks for the launcher's own name: asking the bus for the accessibility bus would start a second
# launcher.
a11y_bus_launched() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# Starts speech-dispatcher with Debian's settings but one output module, the generic one, which
# appends each utterance as one line to <file>, in UTF-8, in <language> (it would cut an
# utterance after each of its delimiters followed by a blank: its one delimiter is a control
# character no text holds). Audio goes to libao's null driver: no sound server is needed, and
# nothing is heard. Needs private_session; clients find it at its default socket.
speech_server_start() { # speech_server_start <file> <language>
    local config=$work/speechd
    : >"$1"
    mkdir -p "$config/modules"
    grep -vE '^[[:space:]]*(#|$)|^Include' /etc/speech-dispatcher/speechd.conf >"$config/speechd.conf"
    cat >>"$config/speechd.conf" <<CONF
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule "tofile"
AudioOutputMethod "libao"
CONF
    cat >"$config/modules/tofile.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$1'"
GenericDelimiters "$(printf '\001')"
GenericMaxChunkLength 100000
GenericLanguage "$2" "$2" "utf-8"
AddVoice "$2" "MALE1" "$2"
CONF
    printf 'default_driver=null\n' >"$HOME/.libao"
    server_start speech-dispatcher --run-single --timeout 0 --config-dir "$config" >"$work/speechd.log" 2>&1
    wait_for 10 "speech-dispatcher's socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        { cat "$work/speechd.log" "$XDG_RUNTIME_DIR"/speech-dispatcher/log/*.log; exit 1; }
}
