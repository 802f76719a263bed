#!/usr/bin/env bash
# A blind child does a column addition with the real screen reader and the
# keyboard alone: Orca runs in a desktop session of its own (session bus,
# accessibility bus, the screen reader's status on), speaking through
# speech-dispatcher's espeak-ng module into a null sound device, and what it
# says is read from its debug log (lib/orca_tour.py).
source "$(dirname "$0")/lib/common.sh"

command -v orca >/dev/null || fail "orca is not installed (tools/setup.sh)"
start_display

SESSION="$E2E_TMP/session"
HOME="$SESSION/home"
export HOME XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$SESSION/run" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# Sound goes nowhere: ALSA's null device, which speech-dispatcher uses.
cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "it"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
EOF
export LANG=it_IT.UTF-8 LANGUAGE=it
locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8' || export LANG=C.UTF-8

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
  read -r address
  read -r pid
  echo "export DBUS_SESSION_BUS_ADDRESS='$address'; BUS_PID=$pid"
})"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
LAUNCHER_PID=$!
ORCA_PID=""
cleanup_session() {
  local status=$?
  [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null || true
  kill "$LAUNCHER_PID" 2>/dev/null || true
  [ -n "${SPEECHD_PID:-}" ] && kill "$SPEECHD_PID" 2>/dev/null || true
  kill "$BUS_PID" 2>/dev/null || true
  finish "$status"
}
trap cleanup_session EXIT

source "$E2E_LIB/a11y_session.sh"
wait_accessibility_bus
a11y_status Set IsEnabled true >/dev/null
a11y_status Set ScreenReaderEnabled true >/dev/null

# The speech server of the session, then the screen reader, as a desktop
# starts them before any program.
speech-dispatcher --spawn --timeout 30 >"$E2E_TMP/speechd.log" 2>&1 || true
SPEECHD_PID=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
ORCA_LOG="$E2E_TMP/orca.log"
/usr/bin/python3 "$E2E_LIB/run_orca.py" "$ORCA_LOG" >"$E2E_TMP/orca.out" 2>&1 &
ORCA_PID=$!
for i in $(seq 1 150); do
  grep -q "SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null && break
  kill -0 "$ORCA_PID" 2>/dev/null || { cat "$E2E_TMP/orca.out" >&2; fail "orca ended"; }
  sleep 0.2
done
grep -q "SPEECH OUTPUT" "$ORCA_LOG" || { cat "$E2E_TMP/orca.out" >&2; fail "orca said nothing"; }
# It speaks before it listens to programs: give it a moment to listen.
sleep 2

start_app
wait_window "tevo - Aritmetica cl\. II" >/dev/null
timeout 240 /usr/bin/python3 "$E2E_LIB/orca_tour.py" "$ORCA_LOG" "$E2E_TMP/heard.txt" || {
  echo "--- what orca said:" >&2
  cat "$E2E_TMP/heard.txt" >&2 || true
  fail "the tour with orca"
}
[ -z "${ORCA_HEARD:-}" ] || cp "$E2E_TMP/heard.txt" "$ORCA_HEARD"
expect_running
# Qt's own complaints about the keys it hands to the screen reader first
# (an answer late, or come after its key went on) are no output of the
# program.
sed -i '/^QSpiApplication::\(keyEventError\|notifyKeyboardListenerCallback\) /d' "$E2E_TMP/app.log"
pass
