# Shared by the scripts, which run from the top of the repository.

# build PRESET [TARGET...]; does nothing if KINETRA_BUILT is set.
build() {
    local preset=$1
    shift
    [[ -n ${KINETRA_BUILT:-} ]] && return
    scripts/setup
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
        cmake --build "build/$preset" --target "${@:-all}"
}

# Runs a command on a display of its own. Without a window manager only one window there can have the focus.
on_display() {
    local folder status=0
    folder=$(mktemp -d)
    mkfifo "$folder/number"
    Xvfb -displayfd 3 -screen 0 2560x2560x24 -nolisten tcp 3>"$folder/number" 2>/dev/null &
    local server=$!
    DISPLAY=:$(head -n 1 "$folder/number") XDG_RUNTIME_DIR=$folder KINETRA_TEST_DISPLAY=1 "$@" || status=$?
    kill "$server"
    wait "$server" 2>/dev/null || true
    rm -rf "$folder"
    return "$status"
}

# real_program PROGRAM [--figures]; Debian's own Python is the one that has the accessibility bindings.
real_program() {
    on_display dbus-run-session -- /usr/bin/python3 tests/tools/real_program.py "$@" 2> >(grep -v '^dbus-daemon' >&2) |
        sed '/^SpiRegistry/d'
}
