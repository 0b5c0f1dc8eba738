# SPDX-License-Identifier: GPL-3.0-or-later
# An accessibility bus and registry of the test's own, as a desktop has them, for scripts that
# read the program as a screen reader does. Source after tests/e2e/lib.sh, on a private session
# bus; start_accessibility BUS_LAUNCHER REGISTRY starts them, end_accessibility ends them by their
# process ids (call it from the script's EXIT trap, before lib.sh's cleanup).

end_accessibility() {
    [ -n "${bus_pid:-}" ] || return 0
    # The registry, then the bus daemon while its launcher is there to collect it, then the
    # launcher.
    if [ -n "${registry_pid:-}" ]; then
        kill "$registry_pid" 2>/dev/null || true
        wait "$registry_pid" 2>/dev/null || true
    fi
    if [ -n "${bus_daemon:-}" ]; then
        kill "$bus_daemon" 2>/dev/null || true
        for _ in $(seq 1 100); do
            [ -e "/proc/$bus_daemon" ] || break
            sleep 0.05
        done
    fi
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
}

# Asked without starting it: the session bus would start a launcher of its own for the name.
accessibility_bus_announced() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

start_accessibility() {
    "$1" --launch-immediately >"$work/bus.out" 2>&1 &
    bus_pid=$!
    for _ in $(seq 1 400); do
        accessibility_bus_announced && break
        sleep 0.05
    done
    accessibility_bus_announced || fail "the accessibility bus did not start"
    bus_daemon="$(pgrep -P "$bus_pid" || true)"
    "$2" >"$work/registry.out" 2>&1 &
    registry_pid=$!
    # Qt's bridge asks the bus whether a screen reader is on; this tells it so from the start.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
