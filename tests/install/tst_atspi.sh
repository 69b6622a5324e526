#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end through the desktop's accessibility bus: the real program on a
# virtual X server, with a session bus and the AT-SPI bus of its own, read by
# the AT-SPI client library as a screen reader reads it.
#
#   tst_atspi.sh PROGRAM DATA_DIR [CHECK]
#
# CHECK is the Python check beside this script (atspi_check.py unless given).
# Exits 77 (skipped) when a tool it needs is missing.
set -uo pipefail
program=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool dbus-run-session; do command -v "$tool" >/dev/null || skip "$tool is missing"; done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi2-core is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

if [ -z "${KEL_ATSPI_INSIDE:-}" ]; then
  export KEL_ATSPI_INSIDE=1
  exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d /tmp/kelvane-atspi.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/program/kelvane"
cp "$data"/{info.txt,info.prt,kel.hlp} "$work/program/"
printf '3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n' > "$work/program/kel.ini"

# The server picks a free display number itself and writes it to fd 3, so
# lock files left by servers killed earlier never stand in the way.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(tr -d '[:space:]' < "$work/display")"
[ "$display" != ":" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb gave no display number" >&2; exit 1; }
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
sleep 1

# Qt speaks to the bus only when told that a screen reader listens; the
# desktop's setting for that is not there on a bare server. Under the
# sanitizer build the X keyboard library's start-up reads a key name that is
# bounded by its length, not ended by a zero, through strndup, which strict
# string checks take for an overflow; that one check is left out here, the
# rest stay as the sanitizer run sets them.
asan_options=${ASAN_OPTIONS:-}
[ -n "$asan_options" ] && asan_options="$asan_options:strict_string_checks=0"
ASAN_OPTIONS=$asan_options QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$work/program/kelvane" >"$work/kelvane.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/${3:-atspi_check.py}"
status=$?
[ $status -eq 0 ] || { echo "--- kelvane's output"; cat "$work/kelvane.log"; }
exit $status
