#!/usr/bin/env bash
# CTest's emulator for the cross-built tests: runs <program.exe> [arguments...] under Wine, in a
# session, X display and Wine prefix of its own, and ends with the program's exit code. The
# template prefix is $VARNOLIX_WINE_TEMPLATE.
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for part in checks wait x11_session wine_session; do . "$source_dir/tests/lib/$part.sh"; done
wine_template=$VARNOLIX_WINE_TEMPLATE
# The test's own environment, taken before the private session clears Qt's variables.
wine_environment
private_session
x11_server
wine_start
# Without a debugger attached, a Windows program's Qt messages and QtTest's report go to Windows'
# debug log unless told to go to the console.
export WINEQT_FORCE_STDERR_LOGGING=1
wine "$@"
