#!/usr/bin/env bash
# A screen reader follows a problem: the program in a desktop session with
# its own session bus and accessibility bus, the screen reader's status set
# on the session bus as a screen reader sets it when it starts, and an AT-SPI
# client that walks the title, the information box, the menu and the column
# addition, presses their buttons, types a digit and hears the focus move on
# (lib/a11y_tour.py).
source "$(dirname "$0")/lib/common.sh"

start_display
source "$E2E_LIB/a11y_session.sh"
start_screen_reader_session

start_app
wait_window "tevo - Aritmetica cl\. II" >/dev/null
timeout 120 /usr/bin/python3 "$E2E_LIB/a11y_tour.py" || fail "the screen reader's tour"
expect_running
pass
