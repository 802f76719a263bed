# The accessibility bus of a test's own desktop session: its status on the
# session bus, as a desktop sets it when a screen reader is on.
# Source it after lib/common.sh; start_screen_reader_session starts the
# session bus and the bus launcher (its log in $E2E_TMP/launcher.log).

a11y_status() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties."$1" string:org.a11y.Status string:"$2" ${3:+variant:boolean:$3}
}

# Waits until the launcher answers on the session bus.
wait_accessibility_bus() {
  local i
  for i in $(seq 1 50); do
    a11y_status Get IsEnabled >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$E2E_TMP/launcher.log" >&2
  fail "no accessibility bus"
}

# A desktop session with a screen reader on: a session bus and the
# accessibility bus launcher, with their own folders; the launcher keeps its
# settings in memory. It publishes no bus address on the display, so the
# program finds accessibility on only through the screen reader's status, as
# on a desktop without that. Both go when the test ends.
start_screen_reader_session() {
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
  trap cleanup_session EXIT
  wait_accessibility_bus
  a11y_status Set ScreenReaderEnabled true >/dev/null
}

cleanup_session() {
  local status=$?
  kill "$LAUNCHER_PID" "$BUS_PID" 2>/dev/null || true
  finish "$status"
}
