#!/bin/bash
# A runner's whole visit, in the built app in a real X window, with real mouse and key events,
# against the stand-ins running apart: the event list, a race page and back, the sign-in panel
# lifted for the keyboard, a tap on the list it uncovers and "Cancel", signing in through
# the side menu, a leaderboard scrolled and searched, a result claimed, a photo chosen in the
# system's file chooser and uploaded, and signing out. Each step is checked on the wire (the
# stand-ins' request log), and where it is cheap on screen and on disk. On a failure it prints
# the step, the app's log and the requests, and keeps a screenshot in OUTPUT-FOLDER. SIZE is the
# window: a scale (1 by default, 2 for a window of 640 x 960) or "fitted", a resizable window of
# another shape, into which the content is fitted and centred.
# usage: journey.sh BUILD-FOLDER OUTPUT-FOLDER [SIZE]
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
size=${3:-1}
mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "journey: $tool is missing (scripts/setup installs it)"; exit 1; }
done

step="start"
begin() {
    step=$1
    echo "journey: $step"
}
fail() {
    echo "journey: step \"$step\" failed: $*"
    if [ -n "${window:-}" ] && import -window "$window" "$out/failure.png" 2>/dev/null; then
        echo "journey: the screen at the failure: $out/failure.png"
    fi
    cp "$work/app.log" "$out/app.log" 2>/dev/null || true
    echo "--- the app's log"; cat "$work/app.log" 2>/dev/null || true
    echo "--- the requests"; grep -v "^GET /photos/" "$work/requests" 2>/dev/null || true
    exit 1
}

# Waits, a tenth of a second at a time for at most $1 seconds, until the command after it holds.
within() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        kill -0 "$app" 2>/dev/null || fail "the app ended"
        sleep 0.1
    done
    return 1
}

# --- The display, the stand-ins, a home of its own with a photo in its pictures, and the app.
# Xvfb picks a free display and writes its number once it serves it.
Xvfb -displayfd 3 -screen 0 1000x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "journey: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")

"$build/raceapp-standins" "$work/settings" "$work/requests" &
for _ in $(seq 100); do [ -s "$work/settings" ] && break; sleep 0.05; done
while IFS='=' read -r name value; do export "$name=$value"; done <"$work/settings"

# The chooser starts in the user's pictures.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Pictures"
photo=$HOME/Pictures/finish.jpg
convert -size 900x600 gradient:orange-navy -fill white -draw "circle 450,300 450,180" "$photo"

scale_option=(--scale "$size")
[ "$size" = fitted ] && scale_option=()
QT_QPA_PLATFORM=xcb "$build/raceapp" "${scale_option[@]}" --data-dir "$work/data" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Raceapp$' | head -1 || true)
[ -n "$window" ] || fail "no window"
xdotool windowmove --sync "$window" 0 0
# Wider than the phone's shape: the content stands in the middle, with a margin at each side.
[ "$size" = fitted ] && xdotool windowsize --sync "$window" 520 620
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# Content point to window pixel: the content, 320 x 480 points, scaled to fit and centred.
scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 320; if (h / 480 < s) s = h / 480; print s }')
left=$(awk -v w="$WIDTH" -v s="$scale" 'BEGIN { print w / 2 - 160 * s }')
top=$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { print h / 2 - 240 * s }')
echo "journey: a window of ${WIDTH} x ${HEIGHT}, $scale pixels a point"
px() { awk -v v="$1" -v s="$scale" -v o="$left" 'BEGIN { printf "%d", o + v * s + 0.5 }'; }
py() { awk -v v="$1" -v s="$scale" -v o="$top" 'BEGIN { printf "%d", o + v * s + 0.5 }'; }
# A length of $1 points in pixels.
pl() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
documents=$work/data/documents
temporary=$work/data/temporary

# --- What is seen.
shot() { import -window "$window" "$1"; }
# The colour of content point ($1, $2), as "#RRGGBB".
pixel() {
    import -window "$window" -crop "1x1+$(px "$1")+$(py "$2")" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1
}
is_pixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }
fingerprint() { import -window "$window" -depth 8 rgb:- | md5sum; }
# True when the screen stays the same for half a second: longer than any pause between the
# app's delayed fades, so that what moves has ended.
is_still() {
    local first
    first=$(fingerprint)
    for _ in 1 2; do
        sleep 0.25
        [ "$(fingerprint)" = "$first" ] || return 1
    done
}
settle() { within 15 is_still || fail "the screen does not come to rest"; }
# A picture of a single colour is a blank screen.
not_blank() {
    shot "$work/check.png"
    [ "$(convert "$work/check.png" -format %k info:)" -gt 1 ] || fail "the screen is blank"
}
differs_from() {
    shot "$work/check.png"
    [ "$(compare -metric AE "$work/check.png" "$1" null: 2>&1 || true)" != 0 ] || fail "$2"
}
same_as() {
    shot "$work/check.png"
    [ "$(compare -metric AE "$work/check.png" "$1" null: 2>&1 || true)" = 0 ] || fail "$2"
}

# --- What reaches the stand-ins: requests after the latest mark.
seen=0
mark() { seen=$(wc -l <"$work/requests"); }
sent() { tail -n "+$((seen + 1))" "$work/requests" | grep -qF -- "$1"; }
expect() { within 10 sent "$1" || fail "no request with \"$1\""; }
# The line of the first request after the mark that holds $1.
request() { tail -n "+$((seen + 1))" "$work/requests" | grep -F -- "$1" | head -1; }

# --- What the secure storage holds, when the session has one (tests/platform/with_keyring.sh).
secrets() {
    dbus-send --session --print-reply --dest=org.freedesktop.secrets "$@" 2>/dev/null
}
has_keyring() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q "boolean true"
}
# Whether the storage has the app's entry of the sign-in token.
token_stored() {
    secrets /org/freedesktop/secrets org.freedesktop.Secret.Service.SearchItems \
        dict:string:string:server,raceapp,user,user.txt | grep -q "/collection/"
}
token_gone() { ! token_stored; }

# --- What a finger does, at content points.
tap() {
    xdotool mousemove --window "$window" "$(px "$1")" "$(py "$2")" click 1
}
drag() {
    xdotool mousemove --window "$window" "$(px "$1")" "$(py "$2")" mousedown 1
    local y=$2
    while [ "$y" -gt "$3" ]; do
        y=$((y - 20))
        xdotool mousemove --window "$window" "$(px "$1")" "$(py "$y")"
        sleep 0.02
    done
    xdotool mouseup 1
}
type_in() {
    tap "$1" "$2"
    sleep 0.2
    xdotool type --delay 30 -- "$3"
    xdotool key Return
}

# Alerts stand in the middle of the screen, a white box from x 25 to 295 over a dimmed screen,
# with their buttons in a row 44 points high at its foot.
alert_shown() { is_pixel 60 240 "#FFFFFF" && is_still; }
await_alert() { within 10 alert_shown || fail "no alert"; }
# The foot of the alert's box, in points: the lowest white point of a column that no label
# crosses.
alert_foot() {
    import -window "$window" -crop "1x$(pl 240)+$(px 60)+$(py 240)" -depth 8 txt:- |
        awk -F'[,:]' -v s="$scale" '/#FFFFFF/ { foot = $2 } END { printf "%d", foot / s + 240 }'
}
# Taps button $1 of the alert's row of $2 buttons.
choose() {
    local foot width=$((270 / $2))
    foot=$(alert_foot)
    tap $((25 + width * ($1 - 1) + width / 2)) $((foot - 22))
}
# Menu rows are 40 points apart under the logo; the open menu is dark blue.
menu_blue=#0E314B
menu_open() { is_pixel 100 300 "$menu_blue" && is_still; }
open_menu() {
    tap 23 35
    within 10 menu_open || fail "the side menu does not open"
    shot "$work/menu.png"
}
menu_row() {
    tap 100 $((140 + 40 * $1))
    # The menu shields the screen for half a second after a tap.
    sleep 0.6
    settle
}
back() {
    tap 25 37
    settle
}

# --- The journey.
begin "the event list"
expect "GET /marvo-server/events/search/webappsearch?userGroupId=16&time=1"
expect "GET /marvo-server/events/search/webappsearch?userGroupId=16&time=0"
settle
not_blank
shot "$work/list.png"
cp "$work/list.png" "$out/event-list.png"

begin "an upcoming race's page from its name, and back"
mark
tap 90 80
expect "GET /marvo-server/events/details/201"
expect "GET /marvo-server//eventmaps/search?event=201"
settle
differs_from "$work/list.png" "the race page does not show"
back
same_as "$work/list.png" "the back arrow does not bring the list back"

begin "the sign-in panel lifted, a tap on the list it uncovers, and Cancel"
open_menu
menu_row 2
shot "$work/panel.png"
# Lifted for the keyboard, the panel uncovers the foot of the list, white left of its rows. The
# field's cursor blinks meanwhile: the screen is never still.
uncovered() { is_pixel 5 400 "#FFFFFF"; }
covered() { ! uncovered; }
tap 160 237
within 10 uncovered || fail "the panel does not lift for the keyboard"
mark
# Where the list's fifth row shows: the tap only ends the editing, and the panel comes down.
tap 160 415
within 10 covered || fail "the panel stays lifted"
settle
same_as "$work/panel.png" "the panel does not show as it did before the editing"
! sent "events/details/" || fail "a race opened behind the panel"
tap 160 420
settle
same_as "$work/list.png" "Cancel does not leave the event list as it was"
mark
tap 90 80
expect "GET /marvo-server/events/details/201"
settle
differs_from "$work/list.png" "the race page does not show"
back
same_as "$work/list.png" "the back arrow does not bring the list back"

begin "signing in through the side menu"
open_menu
cp "$work/menu.png" "$work/menu-signed-out.png"
menu_row 2
mark
type_in 160 238 "demo@raceapp.example"
settle
type_in 160 283 "finishline"
settle
tap 160 330
expect 'POST /marvo-server/app/token/generate {"email":"demo@raceapp.example","password":"finishline"}'
await_alert
shot "$out/signed-in.png"
choose 1 1
expect "GET /marvo-server/app/user/me/short X-RazuRivod:demo-token-7f3a9c1e"
within 10 test -f "$documents/name.txt" || fail "no name kept"
[ "$(cat "$documents/name.txt")" = "Alex Rivera" ] || fail "the kept name is $(cat "$documents/name.txt")"
if has_keyring; then
    within 10 token_stored || fail "the secure storage does not hold the token"
    echo "journey: the token is in the secure storage"
else
    # Without a secure storage the token lives in memory only.
    grep -q "sign-in token: it serves for this run only" "$work/app.log" ||
        fail "the app did not say where the token went"
fi
! grep -rlF "demo-token-7f3a9c1e" "$work/data" || fail "a file holds the token"
settle

begin "the past events from the menu"
open_menu
differs_from "$work/menu-signed-out.png" "the menu still shows the signed-out rows"
cp "$work/check.png" "$out/menu-signed-in.png"
menu_row 1
differs_from "$work/list.png" "the past events do not show"
cp "$work/check.png" "$work/past.png"

begin "a past race's page from its city"
mark
tap 75 95
expect "GET /marvo-server/events/details/101"
expect "GET /marvo-server/raceimages/search?eventId=101"
settle

begin "its leaderboard, from the results bar's label"
mark
tap 130 441
expect "GET /marvo-server/raceresults/search?event=101&type=1011&gender="
settle
shot "$work/board.png"

begin "a runner's result from the runner's name, and back"
# The rows follow the reply: row 1's blue rank circle shows at its left.
bluish() {
    local colour
    colour=$(pixel "$1" "$2")
    [ $((16#${colour:5:2} - 16#${colour:1:2})) -gt 20 ]
}
first_row_shown() { bluish 10.5 153 || bluish 11 153 || bluish 11.5 153 || bluish 12 153; }
within 15 first_row_shown || fail "the leaderboard's rows do not show"
settle
mark
tap 70 153
expect "GET /marvo-server/raceresults/byIdAndBib/101/"
settle
differs_from "$work/board.png" "the runner's result does not show"
cp "$work/check.png" "$work/result.png"
back
# The leaderboard again; its search field may now hold the text cursor.
differs_from "$work/result.png" "the back arrow does not leave the runner's result"

begin "the leaderboard scrolled"
drag 160 380 180
settle
differs_from "$work/board.png" "the leaderboard did not scroll"
cp "$work/check.png" "$out/leaderboard.png"

begin "a bib searched on the leaderboard"
mark
type_in 150 80 "1001"
expect "GET /marvo-server/raceresults/byIdAndBib/101/1001"
expect "GET /marvo-server/raceimages/search?eventId=101&bib=1001"
settle
differs_from "$out/leaderboard.png" "the result does not show"

begin "the result claimed"
mark
tap 290 35
await_alert
choose 1 2
expect "PUT /marvo-server//app/results/claim/10101001 X-RazuRivod:demo-token-7f3a9c1e"
await_alert
shot "$out/claimed.png"
choose 1 1
settle

begin "a photo chosen in the file chooser"
tap 160 452
# The chooser covers the phone's screen in the grey of a desktop's dialogs, its name field at
# the foot.
chooser_shown() { is_pixel 5 240 "#EFEFEF" && is_still; }
within 10 chooser_shown || fail "no chooser"
shot "$out/chooser.png"
type_in 158 444 "finish.jpg"
within 10 test -f "$temporary/imageUpload.jpg" || fail "the chosen photo did not arrive"
cmp -s "$photo" "$temporary/imageUpload.jpg" || fail "the app holds another photo than the one chosen"
settle
shot "$out/tagging.png"

begin "the photo tagged and uploaded"
mark
type_in 160 62 "1001"
within 10 test -f "$temporary/savedImage.png" || fail "the tagged photo was not saved"
settle
tap 160 440
await_alert
choose 1 2
expect "PUT /trevaneImages/"
put=$(request "PUT /trevaneImages/")
saved_md5=$(md5sum <"$temporary/savedImage.png" | cut -d' ' -f1)
[[ "$put" == *"md5 $saved_md5>" ]] || fail "the store was sent \"$put\", not the saved photo ($saved_md5)"
# The backend hears of the object just stored, under the race and the tagged bib.
object=$(cut -d' ' -f2 <<<"$put")
expect "GET /marvo-server/raceimages/api?filePath="
notice=$(request "raceimages/api")
[[ "$notice" == *"$object&raceId=101&bib=1001" ]] || fail "the notice was \"$notice\""
await_alert
shot "$out/uploaded.png"
choose 1 1
settle

begin "back to the list"
# The upload goes back to the result page that it came from; three steps back lies the list.
back
back
back
same_as "$work/past.png" "three steps back is not the list of past events"

begin "signing out"
open_menu
menu_row 5
await_alert
choose 1 2
within 10 test ! -e "$documents/name.txt" || fail "the name is still kept"
settle
! grep -rlF "demo-token-7f3a9c1e" "$work/data" || fail "a file holds the token"
if has_keyring; then
    within 10 token_gone || fail "the secure storage still holds the token"
fi
open_menu
# The rows of the account, "Login" and none beside it, as they were before signing in.
for picture in menu menu-signed-out; do
    convert "$work/$picture.png" -crop "$(pl 195)x$(pl 160)+$(px 0)+$(py 200)" +repage \
        "$work/$picture-rows.png"
done
[ "$(compare -metric AE "$work/menu-rows.png" "$work/menu-signed-out-rows.png" null: 2>&1)" = 0 ] ||
    fail "the menu does not show the signed-out rows again"

echo "journey: every step passed"
