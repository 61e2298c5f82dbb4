#!/bin/bash
# Opens every screen of the demo and fails on a crash, a missing image or a blank picture.
# usage: screens.sh BUILD-FOLDER OUTPUT-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
failed=0
count=0
while read -r screen; do
    count=$((count + 1))
    log="$out/$screen.log"
    if ! QT_QPA_PLATFORM=offscreen timeout 60 "$build/raceapp-demo" --scale 1 --data-dir "$(mktemp -d)" \
            --screen "$screen" --screenshot "$out/$screen.png" >"$log" 2>&1; then
        echo "screens: $screen did not finish"; cat "$log"; failed=1; continue
    fi
    if grep -q "No art named" "$log"; then
        echo "screens: $screen misses art:"; grep "No art named" "$log"; failed=1
    fi
    # A blank picture has a single colour.
    if [ "$(convert "$out/$screen.png" -format %k info:)" -lt 2 ]; then
        echo "screens: $screen is blank"; failed=1
    fi
done < <(QT_QPA_PLATFORM=offscreen "$build/raceapp-demo" --list-screens)
echo "screens: $count screens opened"
exit $failed
