#!/bin/bash
# Opens every screen that the demo lists, four at a time, and fails on a crash, a screen that does
# not settle, a missing image, or a picture that is missing, of the wrong size or blank. The
# pictures and each screen's log stay in OUTPUT-FOLDER.
# usage: screens.sh BUILD-FOLDER OUTPUT-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

# One screen: prints what is wrong with it, and fails if anything is.
if [ "${3:-}" ]; then
    screen=$3
    picture="$out/$screen.png"
    log="$out/$screen.log"
    data=$(mktemp -d)
    # A home of its own: the photo chooser shows what the home holds.
    export HOME=$data
    trap 'rm -rf "$data"' EXIT
    rm -f "$picture"
    if ! QT_QPA_PLATFORM=offscreen timeout 60 "$build/raceapp-demo" --scale 1 --data-dir "$data" \
            --screen "$screen" --screenshot "$picture" >"$log" 2>&1; then
        echo "screens: $screen crashed or did not finish:"; cat "$log"; exit 1
    fi
    wrong=0
    if grep -q "No art named" "$log"; then
        echo "screens: $screen misses art:"; grep "No art named" "$log"; wrong=1
    fi
    size=$(identify -format %wx%h "$picture" 2>/dev/null) || size=none
    if [ "$size" != 320x480 ]; then
        echo "screens: $screen left no picture of 320x480 points (it has $size)"; exit 1
    fi
    # A blank picture has a single colour.
    if [ "$(convert "$picture" -format %k info:)" -lt 2 ]; then
        echo "screens: $screen is blank"; wrong=1
    fi
    exit $wrong
fi

screens=$(QT_QPA_PLATFORM=offscreen "$build/raceapp-demo" --list-screens 2>/dev/null)
count=$(wc -w <<<"$screens")
[ "$count" -gt 0 ] || { echo "screens: the demo lists no screens"; exit 1; }
if grep -qvE '^[A-Za-z0-9._-]+$' <<<"$screens"; then
    echo "screens: names unfit for a file:"; grep -vE '^[A-Za-z0-9._-]+$' <<<"$screens"; exit 1
fi
if [ "$(sort <<<"$screens" | uniq -d)" ]; then
    echo "screens: listed twice:"; sort <<<"$screens" | uniq -d; exit 1
fi
failed=0
xargs -P 4 -I NAME bash "$0" "$build" "$out" NAME <<<"$screens" || failed=1
echo "screens: $count screens opened$( ((failed)) && echo ", not all of them well")"
exit $failed
