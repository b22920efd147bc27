# Sourced after wait.sh and x11_session.sh by the tests that run a Windows program under Wine: a
# Wine prefix of the test's own and its wineserver, stopped (with every Windows process of the
# prefix) before the X servers. The prefix is a
# copy of a template made once per build ($wine_template); making a prefix from nothing takes
# Wine ten seconds and more.

wine_server_pid=

# Makes the template prefix unless it is there: Wine's own start-up, and Wine's fonts put where
# Windows has its fonts. Debian's Wine looks for the fonts it ships in a folder they are not in,
# so without the copy a program finds no MS Sans Serif and Windows' captions draw no symbols.
# Several tests may start at once: one makes it, the others wait for it.
wine_template_ready() {
    (
        flock 9
        [ -f "$wine_template/ready" ] && exit 0
        rm -rf "$wine_template"
        export WINEPREFIX=$wine_template WINEDEBUG=-all
        setsid wineserver -f -p >/dev/null 2>&1 &
        local server=$!
        wineboot --init >/dev/null 2>&1
        local rc=$?
        wineserver -k
        wait "$server"
        [ "$rc" -eq 0 ] || { echo "FAIL: Wine could not make a prefix"; exit 1; }
        cp /usr/share/wine/fonts/* "$wine_template/drive_c/windows/Fonts/"
        touch "$wine_template/ready"
    ) 9>"$wine_template.lock"
}

# Gives the test its prefix, a copy of the template (its files linked, the registry that Wine
# rewrites copied), and starts its wineserver. Needs private_session.
wine_start() {
    command -v wine >/dev/null || { echo "SKIP: Wine is not installed"; exit 77; }
    wine_template_ready || exit 1
    export WINEPREFIX=$work/wine WINEDEBUG=-all
    cp -al "$wine_template" "$WINEPREFIX"
    local registry
    for registry in "$wine_template"/*.reg; do
        rm "$WINEPREFIX/${registry##*/}"
        cp "$registry" "$WINEPREFIX/"
    done
    server_start wineserver -f -p >"$work/wineserver.log" 2>&1
    wine_server_pid=$server_pid
    x11_stop_first+=(wine_stop)
    # Windows' own processes (its services and the desktop window's) run before a program starts,
    # as on Windows; what runs after the program is then the program's. Asking for the desktop
    # window starts them all.
    wine rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1
}

# Ends every Windows process of the prefix and its wineserver, which its keeper ends after a
# while unless it has ended by then.
wine_stop() {
    [ -n "$wine_server_pid" ] || return 0
    wineserver -k 2>/dev/null
    wait_for_end 10 "$wine_server_pid"
    server_stop "$wine_server_pid"
    wine_server_pid=
}

# The environment of a test, as the Windows program is to see it: Wine hands Qt's QT_ variables
# only as WINEQT_ ones, and a Unix path is a path on Wine's drive Z:.
wine_environment() {
    local name
    for name in $(compgen -e | grep '^QT_'); do export "WINE$name=${!name}"; done
    [ -z "${VARNOLIX_SOURCE_DIR:-}" ] || export VARNOLIX_SOURCE_DIR="Z:$VARNOLIX_SOURCE_DIR"
}
