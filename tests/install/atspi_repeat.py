# SPDX-License-Identifier: GPL-3.0-or-later
"""Over AT-SPI: two triple searches in a row that end alike are both told.
The second result says the same as the first, and a screen reader must
still hear it: the status's name is changed to it again, not left as it was."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_common import application, check, failures, keys


app = application()
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)
time.sleep(1)

told = []  # per round, the names the search status was given, in order


def listen(event):
    try:
        name = event.source.name
        role = event.source.getRoleName()
    except Exception:
        return
    if told and role == "label" and (name == "" or name.startswith("Triple search ")):
        told[-1].append(name)


pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")

# Each round opens the plot view on today, searches forward (the way of the
# last move: forward from start-up on) until the search ends by itself, and
# leaves the view with Esc. Both rounds walk the same days to the same end.
deadline = time.monotonic() + 150
quiet = [0.0]


def step():
    now = time.monotonic()
    if now > deadline:
        pyatspi.Registry.stop()
        return False
    ended = bool(told) and any(n for n in told[-1])
    if told and not ended:
        return True
    if told and now - quiet[0] < 3:
        return True
    if len(told) == 2:
        pyatspi.Registry.stop()
        return False
    if told:
        keys("Escape")
        time.sleep(1)
    told.append([])
    keys("alt+v", "p")  # View > Plot Bio-Rhythms
    time.sleep(1.5)
    keys("alt+s")
    quiet[0] = time.monotonic()
    return True


def mark_quiet():
    return True


GLib.timeout_add(300, step)
pyatspi.Registry.start()

print("told:", told)
said = [[n for n in r if n] for r in told]
check(len(said) == 2 and all(said), "both ends of the search are told: %r" % told)
if len(said) == 2 and all(said):
    check(said[0][0] == said[1][0], "... alike: " + said[0][0])
    check(said[0][0].startswith("Triple search found on "), "... a day found: " + said[0][0])
    check(len(said[0]) == 1 and len(said[1]) == 1, "... each told once, not twice: %r" % said)
sys.exit(1 if failures else 0)
