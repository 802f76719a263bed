"""What the program shows, as a screen reader finds it over AT-SPI, for the
child's tour (tour_desktop.mjs): for each line "snapshot" read from standard
input, one line of JSON on standard output with the program's windows
(frames and dialogs), their controls by role and name, their texts, where
they are on the screen and whether they take input.

Run it with Debian's python3 (python3-pyatspi), in the program's session.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

ROLES = {"push button": "button", "text": "textbox", "label": "text", "image": "image"}
WINDOWS = {"frame": "screen", "dialog": "dialog"}


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Aritmetica":
            return app
    return None


def text_of(accessible):
    try:
        t = accessible.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def snapshot():
    pump()
    app = application()
    windows = []
    if app is None:
        return {"windows": windows}
    app.clear_cache()
    for w in app:
        if w is None or w.getRoleName() not in WINDOWS:
            continue
        states = w.getState()
        if not states.contains(pyatspi.STATE_VISIBLE):
            continue
        controls = []
        for c in w:
            if c is None or c.getRoleName() not in ROLES:
                continue
            s = c.getState()
            if not s.contains(pyatspi.STATE_VISIBLE):
                continue
            # A control with no place on the screen (a line one pixel wide,
            # whose rectangle is empty) is there, at no place.
            try:
                e = c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                box = {"x": e.x, "y": e.y, "width": e.width, "height": e.height}
            except NotImplementedError:
                box = None
            role = ROLES[c.getRoleName()]
            controls.append({
                "role": role,
                "name": c.name,
                # A label's name is the text it shows.
                "text": text_of(c) if role == "textbox" else c.name if role == "text" else "",
                "disabled": not s.contains(pyatspi.STATE_SENSITIVE),
                "box": box,
            })
        windows.append({
            "role": WINDOWS[w.getRoleName()],
            "name": w.name,
            "disabled": not states.contains(pyatspi.STATE_SENSITIVE),
            "controls": controls,
        })
    return {"windows": windows}


def main():
    for line in sys.stdin:
        if line.strip() != "snapshot":
            continue
        for attempt in range(3):
            try:
                answer = snapshot()
                break
            except (GLib.GError, NotImplementedError):
                time.sleep(0.05)  # a window closed while it was read
        else:
            answer = {"windows": []}
        print(json.dumps(answer), flush=True)


main()
