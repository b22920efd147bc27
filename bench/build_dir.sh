# Sourced by the benchmark scripts: configures (as ./run does, RelWithDebInfo) and builds the
# given targets in $VARNOLIX_BUILD_DIR (default: build). Sets $root and $build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VARNOLIX_BUILD_DIR:-$root/build}
case "$build" in /*) ;; *) build=$root/$build ;; esac

bench_build() {
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    local type
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    case "$type" in
        Release | RelWithDebInfo) ;;
        *) echo "$build is a '$type' build: benchmarks need Release or RelWithDebInfo" >&2; exit 1 ;;
    esac
    cmake --build "$build" -j2 --target "$@" >/dev/null
}

# One line on the code, the machine and its load, for the figures. The Qt it names is Debian's
# unless given.
bench_machine() { # bench_machine [Qt]
    local cpu qt commit
    cpu=$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)
    qt=${1:-$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)}
    commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo "(not a git checkout)")
    # The figures this writes do not count as changed code.
    if [ -n "$(git -C "$root" status --porcelain --untracked-files=no -- . ':!bench/results' \
        2>/dev/null)" ]; then
        commit="$commit with uncommitted changes"
    fi
    echo "Commit $commit; $cpu, $(nproc) cores; Qt $qt; $(uname -sr); load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
}
