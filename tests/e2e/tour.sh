#!/usr/bin/env bash
# The child's tour (tests/tour/tour.json), the same the browser edition makes
# in each engine: the program in a desktop session with its own session bus
# and accessibility bus, the screen reader's status on; its windows and
# controls found by role and name over AT-SPI, pressed at their centres with
# the mouse, keys typed through XTest (lib/tour_desktop.mjs).
source "$(dirname "$0")/lib/common.sh"

command -v node >/dev/null 2>&1 || fail "node is missing (tools/setup.sh installs it)"
start_display

SESSION="$E2E_TMP/session"
mkdir -p "$SESSION/home"
mkdir -p -m 700 "$SESSION/run"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
eval "$(XDG_RUNTIME_DIR="$SESSION/run" dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
  read -r address
  read -r pid
  echo "export DBUS_SESSION_BUS_ADDRESS='$address'; BUS_PID=$pid"
})"
env -u DISPLAY XDG_RUNTIME_DIR="$SESSION/run" HOME="$SESSION/home" XDG_CONFIG_HOME="$SESSION/home/.config" \
  GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
LAUNCHER_PID=$!
cleanup_session() {
  kill "$LAUNCHER_PID" "$BUS_PID" 2>/dev/null || true
  finish
}
trap cleanup_session EXIT

source "$E2E_LIB/a11y_session.sh"
wait_accessibility_bus
a11y_status Set ScreenReaderEnabled true >/dev/null

start_app
wait_window "tevo - Aritmetica cl\. II" >/dev/null
APP_PID="$APP_PID" timeout 240 node "$E2E_LIB/tour_desktop.mjs" || fail "the tour"
# The tour ends with "ESCI": the program has ended by itself.
wait_exit
pass
