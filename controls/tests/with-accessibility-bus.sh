#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Runs a test program as a screen reader would meet it: on an X server of its
# own, with a session bus and the accessibility bus on it, and Qt's bridge to
# that bus switched on. Only there does the toolkit deliver accessibility
# events (the offscreen platform has no accessibility at all).
set -u

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-accessibility-bus: $tool is missing (scripts/install-deps installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb writes the number of the display it took once it accepts clients.
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "with-accessibility-bus: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The bus launcher registers the accessibility bus on the session bus; the
# program finds it there. Both end with the session.
dbus-run-session -- sh -c '"$0" --launch-immediately >/dev/null 2>&1 & exec "$@"' \
    "$launcher" "$@"
