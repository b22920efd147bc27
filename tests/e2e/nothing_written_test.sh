#!/usr/bin/env bash
# The trainer writes no file: traced with strace from its start to its end after the window
# manager closes it, it creates, writes, changes and deletes no file and reads no font of the
# system's, in a session as the tests give it, with XDG_RUNTIME_DIR unset, naming a missing
# folder, and naming a folder of the user's whose mode a runtime folder must not have.
#   nothing_written_test.sh <program> <source folder>
set -u
bin=$1
source_dir=$2
for part in checks wait x11_session screen x11_window launch; do . "$source_dir/tests/lib/$part.sh"; done
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
strace -qq -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here"; exit 77; }
private_session
x11_start

# The calls of a trace that make, write, change or delete a file (opening one for writing among
# them) and succeeded; reading links and files is none of them.
changing='(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|truncate|ftruncate|chmod|fchmod|fchmodat|chown|fchown|fchownat|lchown|mknod|mknodat|utime|utimes|utimensat|setxattr|lsetxattr|fsetxattr|removexattr)'
files_changed() { # files_changed <trace>
    grep -E "^[0-9]+ +($changing\(|open(at|at2)?\(.*O_(WRONLY|RDWR|CREAT|TRUNC))" "$1" | grep -v ' = -1 '
}
fonts_read() { # fonts_read <trace>: the system's font files, font configuration and caches opened
    grep -E '^[0-9]+ +open(at|at2)?\(.*("/usr/share/fonts/|"/etc/fonts/|/fontconfig/|\.(ttf|otf|pcf|fon)")' "$1" |
        grep -v ' = -1 '
}

# LeakSanitizer cannot run under a tracer; the other real-window tests check for leaks.
sanitizer=()
if ldd "$bin" | grep -q libasan; then
    policy "leaks are not checked under strace: LeakSanitizer does not run under a tracer"
    sanitizer=(ASAN_OPTIONS=detect_leaks=0)
fi
runner=(strace -f -qq -o "$work/trace" -e trace=%file,ftruncate,fchmod,fchown,fsetxattr,fremovexattr)
mkdir -m 0755 "$work/open-runtime"
# A home of the trainer's own: the window manager keeps its log in the session's.
mkdir "$work/trainer-home"
for case in "the session's runtime folder" "XDG_RUNTIME_DIR unset" "XDG_RUNTIME_DIR naming a missing folder" \
    "XDG_RUNTIME_DIR naming a folder others may read"; do
    case $case in
    *unset) settings=(-u XDG_RUNTIME_DIR) ;;
    *missing*) settings=(XDG_RUNTIME_DIR="$work/missing-runtime") ;;
    *others*) settings=(XDG_RUNTIME_DIR="$work/open-runtime") ;;
    *) settings=() ;;
    esac
    launch ${settings[@]+"${settings[@]}"} HOME="$work/trainer-home" ${sanitizer[@]+"${sanitizer[@]}"}
    wait_for_x_window "$work/start.png"
    wmctrl -ic "$wid"
    expect_exit "closing with $case"
    check "$case: nothing made, written, changed or deleted" "$(files_changed "$work/trace")" ""
    check "$case: no font of the system's read" "$(fonts_read "$work/trace")" ""
    check "$case: the folder of others' reading keeps its mode" "$(stat -c %a "$work/open-runtime")" 755
    check "$case: no missing folder made" "$(ls -d "$work/missing-runtime" 2>/dev/null)" ""
    check "$case: nothing in the home" "$(find "$work/trainer-home" -mindepth 1 | head -n 3)" ""
done
finish
