#!/usr/bin/env bash
# The window under a real X server (Xvfb), driven by xdotool: losing and regaining the focus
# neither pauses the game nor brings up an advert, hiding and showing the window goes to the
# background and back, a game plays from the keyboard alone, down to the question whether to
# quit, and the error box of a start that fails ends with the game. Usage: window_test.sh PROGRAM. Exits 77 (skipped) without Xvfb or xdotool; the test
# command (scripts/test.sh) installs them.
set -euo pipefail
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- the game's log:"; grep -av '^ALSA' "$work/err" | tail -20; exit 1; }

Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

"$program" --data-dir "$work/saves" --verbose --seed 1 --window 450x800 >/dev/null 2>"$work/err" &
game=$!
pids+=($game)
window=$(timeout 30 xdotool search --sync --name '^Upmerge$' | head -1)
[ -n "$window" ] || fail "no window"
root=$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -1 || true)
# The loading screen hands over to the menu, which tells the Android layer's app-open advert.
for _ in $(seq 300); do grep -aq 'NotShowAppOpenAD' "$work/err" && break; sleep 0.1; done
grep -aq 'NotShowAppOpenAD' "$work/err" || fail "the menu never showed"
sleep 1

key() { for k in "$@"; do xdotool key "$k"; sleep 0.4; done; }
lines() { grep -ac "$1" "$work/err" || true; }

# The focus goes to the root window and comes back: the game plays on, no advert is asked for.
xdotool windowfocus --sync "$window"
[ -n "$root" ] && xdotool windowfocus "$root" 2>/dev/null || true
sleep 1
xdotool windowfocus --sync "$window"
sleep 0.5
[ "$(lines '切到后台')" = 0 ] || fail "losing the focus went to the background"
[ "$(lines 'showAdIfReady')" = 0 ] || fail "regaining the focus asked for an app-open advert"

# Hidden and shown: to the background and back, once each.
xdotool windowunmap --sync "$window"
sleep 1
xdotool windowmap --sync "$window"
sleep 1
xdotool windowfocus --sync "$window"
[ "$(lines '切到后台')" = 1 ] || fail "hiding the window did not go to the background"
[ "$(lines '切回前台')" = 1 ] || fail "showing the window did not come back"

# From the keyboard alone: Play, the chooser closed, two blocks sent, back to the menu, and the
# question whether to quit answered Yes.
key Tab Tab Return
sleep 2.5
key Escape 1
sleep 1.5
key 3
sleep 1.5
key Escape
sleep 2.5
key Escape Return
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
wait "$game" || fail "the game ended with an error"

board=$(printf 'pref dump\n' | "$program" --headless --data-dir "$work/saves" 2>/dev/null)
for road in 0 2; do
  echo "$board" | grep -q "\"blockInfoListFloat1RowList${road}FloatList0\": {\"type\": \"float\", \"value\": [1-9]" ||
    fail "no block was sent into road $road: $board"
done
# A start that fails shows its error box until the game is told to end or is killed; either
# way no process of it stays behind.
echo x >"$work/plain-file"
for ending in TERM INT KILL; do
  "$program" --data-dir "$work/plain-file" >/dev/null 2>&1 &
  failed=$!
  pids+=($failed)
  sleep 2
  kill -s "$ending" "$failed"
  for _ in $(seq 30); do pgrep -f "data-dir $work/plain-file" >/dev/null || break; sleep 0.1; done
  pgrep -f "data-dir $work/plain-file" >/dev/null && fail "SIG$ending left the error box behind"
  wait "$failed" 2>/dev/null || true
done
echo "ok"
