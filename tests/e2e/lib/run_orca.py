"""Runs Debian's Orca as /usr/bin/orca does, with two changes for a test:
its debug log is written line by line, so that the test reads what Orca
says as it says it; and it starts beside the Orcas of other sessions (of
other tests running at the same time) instead of refusing to, and replaces
none of them.

  run_orca.py DEBUG_LOG
"""
import builtins
import sys

LOG = sys.argv[1]
LAUNCHER = "/usr/bin/orca"

with open(LAUNCHER, encoding="utf-8") as f:
    source = f.read()
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
exec(compile(source, LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []

_open = builtins.open


def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == LOG and "w" in mode:
        return _open(file, mode, buffering=1, encoding="utf-8")
    return _open(file, mode, *args, **kwargs)


builtins.open = open_log_by_lines
sys.argv = ["orca", "--debug-file", LOG]
sys.exit(launcher["main"]())
