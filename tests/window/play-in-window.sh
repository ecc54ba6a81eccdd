#!/usr/bin/env bash
# Plays the real game in a real window with a real mouse: recruits a hero, merges it by dragging, moves the focus away
# and back (which changes nothing), hides the window (which pauses the game) and shows it again (which resumes it),
# stops the game with SIGTERM, and checks the exit code and the save. Before that, it starts the game on a damaged save,
# which must say why it cannot start in a box on the desktop as well as on standard error, and end once the box is
# closed. It needs an X display, with or without a window manager:
#
#     xvfb-run -a -s '-screen 0 1280x1024x24' tests/window/play-in-window.sh build/release
#
# Nothing here counts on the machine's speed: each gesture is repeated, and each change awaited, until the save or the
# game's log shows its result.
set -euo pipefail

build=${1:?usage: play-in-window.sh BUILD_FOLDER}
size=540x960
patience=180
work=$(mktemp -d)
game=

clean_up() {
    if [[ -n $game ]]; then kill -KILL "$game" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "play-in-window: $*" >&2
    tail -n 30 "$work/game.log" "$work/drive.log" >&2 || true
    exit 1
}

# drive FOLDER COMMAND... on the wall clock, or on the one that `clock` gives in Unix seconds.
drive() {
    printf '%s\n' "${@:2}" | "$build/twofold-drive" --data-dir "$1" --size "$size" --now "${clock:-$(date +%s)}" \
        2>>"$work/drive.log"
}

# The driver's answers on the save. The game locks its folder, so this reads a copy; one taken in the middle of a write
# gives nothing or an older state.
read_save() {
    rm -rf "$work/copy"
    cp -r "$work/save" "$work/copy" 2>/dev/null || true
    drive "$work/copy" "$@"
}

# The levels of the saved Soldier cards, such as "1 1 2".
saved_levels() {
    read_save 'pref listHeroInfos' | grep -oE '\b10[0-9]{2}\b' | sed 's/^100\?//' | sort -n | xargs || true
}

# The stamp that the game saves when it is paused or quits, or 0.
offline_stamp() {
    local stamp
    stamp=$(read_save 'pref OfflineTime' | jq -r '.value // 0' 2>/dev/null) || true
    if [[ $stamp =~ ^[0-9]+$ ]]; then echo "$stamp"; else echo 0; fi
}

# The middle of a node as "X Y", from the listing of the screen.
center_of() {
    jq -er --arg path "$1" \
        'first(.nodes[] | select(.path | endswith($path))).rect | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"' \
        <<<"$listing"
}

# until_done WHAT COMMAND...
until_done() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.2
    done
}

point_at() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" "$y"
}

click() {
    point_at "$1"
    xdotool click 1
}

drag() {
    point_at "$1"
    xdotool mousedown 1
    point_at "$2"
    xdotool mouseup 1
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Twofold Heroes$' | head -n 1) && [[ -n $window ]]
}

# xdotool's search by name passes over SDL's message box, so this asks each shown window for its name.
find_box() {
    local shown
    for shown in $(xdotool search --onlyvisible --classname '.*' 2>/dev/null); do
        [[ $(xdotool getwindowname "$shown" 2>/dev/null) == 'Twofold Heroes' ]] && box=$shown && return 0
    done
    return 1
}

# The grid has room for one card, so a click too many buys nothing.
recruit() {
    click "$merge_button"
    click "$buy_button"
    [[ $(saved_levels) == "$recruited" ]]
}

# Once merged, the last cell is empty, so a drag too many moves nothing.
merge() {
    drag "$last_cell" "$partner_cell"
    [[ $(saved_levels) == "$merged" ]]
}

# A pause saves the stamp of its second, which must be later than the one before.
paused_after() {
    pause_stamp=$(offline_stamp)
    ((pause_stamp > $1))
}

# Shows the window for a moment and hides it again. A game that was not shown long enough to notice gets another try.
show_and_hide() {
    xdotool windowmap "$window"
    sleep 1
    xdotool windowunmap "$window"
    sleep 0.5
    paused_after "$first_pause"
}

# The next second on the wall clock, which the game's stamps follow.
second_after() {
    (($(date +%s) > $1))
}

has_ended() {
    ! kill -0 "$game" 2>/dev/null
}

# await_end WHY_IT_SHOULD: waits for the game to end, and leaves its exit code in `status`.
await_end() {
    local deadline=$((SECONDS + patience))
    until has_ended; do
        ((SECONDS < deadline)) || fail "the game went on $1"
        sleep 0.2
    done
    status=0
    wait "$game" || status=$?
    game=
}

# A save past its tutorials, with nine cards and money for a tenth.
recruited='1 1 2 2 3 3 3 4 4 4'
merged='2 2 2 3 3 3 4 4 4'
preparation=('set-pref Coin 100000' 'set-pref listHeroInfos "{\"Value\":[1004,1004,1004,1003,1003,1003,1002,1002,1001]}"')
for guide in Compose Prize PVE PVP PVPLose Coin FightBOSS Equip Skills Task; do
    preparation+=("set-pref ${guide}GuideIsEnd True")
done
# Prepared a minute ago, so that the stamp of any pause in the window is later than that of the preparation's quit,
# however soon it comes. The offline reward waits for ten minutes away.
listing=$(clock=$(($(date +%s) - 60)) drive "$work/save" "${preparation[@]}" 'wait 6' \
    'tap "BottomButtons/PageButton (2)"' 'wait 1' 'ls' | tail -n 1)
merge_button=$(center_of 'BottomButtons/PageButton (2)')
buy_button=$(center_of 'ComposePage/Bottom/Buy')
partner_cell=$(center_of 'ComposePage/Content/Image (8)')
last_cell=$(center_of 'ComposePage/Content/Image (9)')
prepared_stamp=$(offline_stamp)
((prepared_stamp > 0)) || fail 'the prepared save holds no stamp of its quit'

# A start that cannot be made says why in a box, which must be closed before the game ends.
cp -r "$work/save" "$work/damaged"
printf 'Broken' | dd of="$work/damaged/prefs.db" bs=1 conv=notrunc status=none
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/twofold" --data-dir "$work/damaged" >>"$work/game.log" 2>&1 &
game=$!
until_done 'the box that tells why the game cannot start' find_box
xdotool windowfocus "$box"
xdotool key Return
await_end 'after its box was closed'
((status == 1)) || fail "the game that could not start ended with exit code $status"
grep -q "$work/damaged/prefs.db is damaged" "$work/game.log" || fail 'standard error does not say what is damaged'

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/twofold" --data-dir "$work/save" --size "$size" >>"$work/game.log" 2>&1 &
game=$!
until_done 'the window' find_window
until_done 'a recruited hero' recruit
until_done 'the merge' merge

# The focus goes to the desktop and comes back, which must not pause the game. Since this looks for something that must
# not happen, it gives the game a while to do it.
desktop=$(xdotool search --maxdepth 0 --name '' | head -n 1)
xdotool windowfocus "$desktop"
sleep 2
xdotool windowfocus "$window"
sleep 1
(($(offline_stamp) == prepared_stamp)) || fail 'a change of focus paused the game'

# Hidden, the game pauses. Shown again, it resumes, which the next hiding shows: a game still paused would not pause
# and save again.
xdotool windowunmap "$window"
until_done 'the pause of the hidden window' paused_after "$prepared_stamp"
first_pause=$pause_stamp
until_done 'the next second' second_after "$first_pause"
until_done 'a resume and another pause' show_and_hide
xdotool windowmap "$window"
until_done 'the window on show' find_window

kill -TERM "$game"
await_end 'after SIGTERM'
((status == 0)) || fail "the game ended with exit code $status"
[[ $(saved_levels) == "$merged" ]] || fail "the save holds the levels '$(saved_levels)', not '$merged'"
echo 'play-in-window: recruited, merged, paused, resumed and saved'
