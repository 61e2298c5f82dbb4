#!/bin/sh
# Runs a command on a private session bus whose secret service is an unlocked keyring of its
# own, in a throw-away home: the command never sees the user's own keyring.
set -eu

for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with_keyring.sh: $tool is missing; install the dbus-daemon, dbus-bin and gnome-keyring packages" >&2
        exit 1
    fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
unset XDG_CURRENT_DESKTOP

dbus-run-session -- sh -c '
    printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    daemon=$!
    # The daemon gives no sign when it is ready, other than taking its name on the bus.
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ $tries -ge 200 ] || ! kill -0 $daemon 2>/dev/null; then
            echo "with_keyring.sh: gnome-keyring-daemon does not serve the session bus" >&2
            kill $daemon 2>/dev/null || true
            exit 1
        fi
        sleep 0.05
    done
    status=0
    "$@" || status=$?
    kill $daemon
    wait $daemon || true
    exit $status
' with_keyring "$@"
