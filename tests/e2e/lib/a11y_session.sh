# The accessibility bus of a test's own desktop session: its status on the
# session bus, as a desktop sets it when a screen reader is on.
# Source it after lib/common.sh, with the session bus and the bus launcher
# started (its log in $E2E_TMP/launcher.log).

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
