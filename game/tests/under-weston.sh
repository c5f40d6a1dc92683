#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a Wayland compositor: a headless weston of its own (its
# socket in a runtime folder of its own), the game on Qt's wayland platform,
# played by the play driver: dealt, a crossing answered, a miss, the end
# dialog, Quit. Checks what the driver saw and that the program ended by
# itself with status 0; the driver's pictures and the compositor's own
# screenshots of each step land in SHOTS_DIR.
#
#   under-weston.sh TALLYHOP PLAYDRIVER SHOTS_DIR
set -eu

game=$1
driver=$2
shots=$3

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tallyhop-weston.XXXXXX")
chmod 700 "$runtime"
weston_pid=
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

rm -rf "$shots"
mkdir -p "$shots"
socket=tallyhop-$$
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY WAYLAND_DISPLAY
# Pixman draws into memory, so the screenshots show something; --debug lets
# weston-screenshooter ask for them. No idle time-out: a blank screen would be
# what the screenshots show.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --idle-time=0 --debug --log="$runtime/weston.log" &
weston_pid=$!
tries=0
until [ -S "$runtime/$socket" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done

# The compositor's picture of each step, taken while the driver waits.
cat >"$runtime/shoot" <<EOF
#!/bin/sh
unset LD_PRELOAD
cd "$runtime" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1 &&
  mv "$runtime"/wayland-screenshot-*.png "$shots/weston-\$1.png"
EOF
chmod +x "$runtime/shoot"

# The headless compositor has no seat, and Qt 6.4's Wayland text input reaches
# for the missing seat's keyboard at every key the driver sends: the compose
# input method keeps key handling in the program, as on a desktop without an
# input-method server.
# In a sanitizer build the driver needs the sanitizer's runtime loaded first.
preload=$driver
asan=$(ldd "$driver" | sed -n 's/^[[:space:]]*libasan\.so[^ ]* => \([^ ]*\).*/\1/p')
if [ -n "$asan" ]; then
  preload="$asan $driver"
  # libwayland-client and Qt's Wayland plugins keep memory to the end that the
  # leak checker, unable to follow their frames, cannot place; the game's own
  # leaks are checked by every other test, offscreen.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  export ASAN_OPTIONS
fi
status=0
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose TALLYHOP_DRIVER=1 \
  TALLYHOP_DRIVER_SHOTS=$shots TALLYHOP_DRIVER_SHOT_COMMAND="$runtime/shoot" \
  timeout 150 env LD_PRELOAD="$preload" "$game" --no-splash --mute >"$runtime/out" 2>"$runtime/err" ||
  status=$?
cat "$runtime/out"
sed 's/^/stderr: /' "$runtime/err"

fail() {
  echo "FAIL: $*"
  exit 1
}
[ "$status" = 0 ] || fail "the program ended with status $status"
# Each step in its order, with what it must have shown.
expect() {
  grep -q -x -E "playdriver: $1" "$runtime/out" || fail "no line matching: playdriver: $1"
}
expect 'dealt; score 0'
expect 'window [0-9]+ x [0-9]+ framed [0-9]+ x [0-9]+ on a 1024 x 768 screen'
# The compositor keeps its panel (32 pixels at the top) and says so only by
# the size it gives the window: the play window, frame and all, must take
# that size and not the whole screen's, or its foot (the buttons) is cut off.
framed=$(sed -n 's/^playdriver: window .* framed \([0-9]*\) x \([0-9]*\) on .*/\1 \2/p' "$runtime/out")
set -- $framed
[ "$1" -le 1024 ] && [ "$2" -le $((768 - 32)) ] ||
  fail "the window, $1 x $2 with its frame, is larger than the room the compositor has"
expect 'answered [0-9]+ \+ [0-9]+ = [0-9]+ in txtPlayer1 for eq_left_[0-4]'
expect 'scored; score 1'
expect 'answered [0-9]+ \+ [0-9]+ = [0-9]+ in txtPlayer2 for eq_right_[0-4]'
expect 'dialog frmEndGame "End Game": .*'
expect 'quit'
[ "$(grep -c '^playdriver: ' "$runtime/out")" = 7 ] || fail "steps out of the expected seven"
# The program ran on weston, not on a fallback platform.
if grep -q -i 'could not load the qt platform plugin\|failed to create wl_display' "$runtime/err"; then
  fail "Qt's wayland platform did not start"
fi
for step in dealt crossing end; do
  [ -s "$shots/$step.png" ] || fail "no picture of $step"
  [ -s "$shots/weston-$step.png" ] || fail "weston took no screenshot of $step"
done
echo "PASS: played under weston; pictures in $shots"
