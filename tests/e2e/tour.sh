#!/usr/bin/env bash
# The child's tour (tests/tour/tour.json), the same the browser edition makes
# in each engine: the program in a desktop session with its own session bus
# and accessibility bus, the screen reader's status on; its windows and
# controls found by role and name over AT-SPI, pressed at their centres with
# the mouse, keys typed through XTest (lib/tour_desktop.mjs).
source "$(dirname "$0")/lib/common.sh"

command -v node >/dev/null 2>&1 || fail "node is missing (tools/setup.sh installs it)"
start_display
source "$E2E_LIB/a11y_session.sh"
start_screen_reader_session

start_app
wait_window "tevo - Aritmetica cl\. II" >/dev/null
APP_PID="$APP_PID" timeout 240 node "$E2E_LIB/tour_desktop.mjs" || fail "the tour"
# The tour ends with "ESCI": the program has ended by itself.
wait_exit
pass
