#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix, as a learner without administrator rights uses
# it: a silent installation for the current user, the Start-menu entry and the entry in the list
# of installed programs, the installed program's window, and the uninstaller removing all of it.
#   installer_test.sh <setup.exe in its build folder> <source folder> <wine template>
set -u
setup=$1
source_dir=$2
for part in checks wait x11_session screen x11_window launch wine_session; do . "$source_dir/tests/lib/$part.sh"; done
wine_template=$3
private_session
x11_start
wine_start
runner=(wine)

user_folder=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_folder/AppData/Local/Programs/Varnolix
start_menu_entry="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Varnolix.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnolix'
listed() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {print $NF}'; }

wine "$setup" /S
check "exit code of the silent installation" "$?" 0
check_true "the program is installed in the user's programs folder" test -f "$installed/varnolix.exe"
check_true "the Qt platform plugin is installed beside it" test -f "$installed/platforms/qwindows.dll"
check_true "the Start-menu entry exists" test -f "$start_menu_entry"
check_true "the Start-menu entry starts the installed program" \
    grep -qa 'Programs\\Varnolix\\varnolix.exe' "$start_menu_entry"
check "listed among the installed programs" "$(listed DisplayName)" Varnolix
# The version project() gives, as the installer's build keeps it.
check "with its version" "$(listed DisplayVersion)" \
    "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$setup")/CMakeCache.txt")"

# The installed program starts, shows its first paint and closes with exit code 0.
bin=$installed/varnolix.exe
launch
wait_for_x_window "$work/start.png"
check "the installed program's client area" "$(client_size "$wid")" 642x360
wmctrl -ic "$wid"
expect_exit "closing the installed program"

# The uninstaller copies itself away and returns at once; its copy removes the rest.
wine "$installed/uninstall.exe" /S
check "exit code of the silent uninstallation" "$?" 0
uninstalled() { [ ! -e "$installed" ] && [ ! -e "$start_menu_entry" ] && [ -z "$(listed DisplayName)" ]; }
wait_for 30 "the uninstaller to remove the program" uninstalled
check_true "the program's folder is gone" test ! -e "$installed"
check_true "the Start-menu entry is gone" test ! -e "$start_menu_entry"
check "no longer listed among the installed programs" "$(listed DisplayName)" ""
finish
