#!/bin/bash
# Drives the built app in a real X window with real mouse events, against the stand-ins running
# apart, and checks on the wire that each step reached the service it should.
# usage: journey.sh BUILD-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "journey: $tool is missing (scripts/setup installs it)"; exit 1; }
done

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

"$build/raceapp-standins" "$work/settings" "$work/requests" &
for _ in $(seq 100); do [ -s "$work/settings" ] && break; sleep 0.05; done
while IFS='=' read -r name value; do export "$name=$value"; done <"$work/settings"

QT_QPA_PLATFORM=xcb "$build/raceapp" --scale 1 --data-dir "$work/data" >"$work/app.log" 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Raceapp$' | head -1)
xdotool windowmove "$window" 0 0
step=0

# Waits until the stand-ins have received a request whose line contains $1.
expect() {
    for _ in $(seq 200); do
        grep -qF -- "$1" "$work/requests" && return 0
        kill -0 "$app" 2>/dev/null || { echo "journey: the app ended"; cat "$work/app.log"; exit 1; }
        sleep 0.05
    done
    echo "journey: step $step: no request with \"$1\""; cat "$work/requests"; exit 1
}

# A finger's tap at content point ($1, $2).
tap() {
    step=$((step + 1))
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

# The brand's events, then the first upcoming race's page, and back to the list.
expect "webappsearch?userGroupId=16&time=1"
sleep 1
tap 160 105
expect "GET /marvo-server/events/details/201"
expect "GET /marvo-server//eventmaps/search?event=201"
tap 25 37

echo "journey: $step steps passed"
