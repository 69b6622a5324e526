"""Reads the running program's accessibility tree over AT-SPI and checks what
a screen reader is told in the plot view: the chart's name and description,
the dates the two bars stand for, and the end of a triple search."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_common import application, check, failures, keys


def find_all(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        yield from find_all(child, depth + 1)


def by(app, role, name=None):
    for o in find_all(app):
        if o.getRoleName() == role and (name is None or o.name == name):
            return o
    return None


app = application()
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)
time.sleep(1)
keys("alt+v", "p")  # View > Plot Bio-Rhythms; born March 15, 1960, start today
time.sleep(1.5)

chart = by(app, "chart", "Biorhythm chart")
check(chart is not None, "a chart named 'Biorhythm chart'")
if chart is not None:
    d = chart.description
    check(d.startswith("Born March 15, 1960. Chart from "), "the chart's description names the birth date: " + d)
    check("(Start) to " in d and "(End). Current day " in d, "... the chart's window and the current day")
    check("physical cycle " in d and "emotional cycle " in d and "intellectual cycle " in d,
          "... and the three states")

day_bar = by(app, "scroll bar", "Small change: the current day")
life_bar = by(app, "scroll bar", "Large change: through the life")
check(day_bar is not None and day_bar.description.startswith("Current day: "),
      "the day bar tells its date: " + (day_bar.description if day_bar else "no bar"))
check(life_bar is not None and life_bar.description.startswith("Place in life: "),
      "the life bar tells its date: " + (life_bar.description if life_bar else "no bar"))

# What is told as it happens: the day bar's new date after a step, and the
# triple search's result when it is stopped.
heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.name, event.source.description))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                       "object:property-change:accessible-description")
before = day_bar.description if day_bar else ""
# The search starts on today's date, so it may find a triple day before
# Esc stops it; either end is told.
steps = [(1000, lambda: keys("Right")), (2500, lambda: keys("alt+s")), (2900, lambda: keys("Escape")),
         (5000, pyatspi.Registry.stop)]
for at, step in steps:
    GLib.timeout_add(at, lambda s=step: (s(), False)[1])
pyatspi.Registry.start()

# (type, the object's name, its description) as the event came
moved = [h for h in heard if h[0].endswith("accessible-description") and h[2].startswith("Current day: ")]
check(any(h[2] != before for h in moved), "the day bar's new date is told: " + repr(moved[:1] or heard[:5]))
told = [h for h in heard if h[0].endswith("accessible-name") and h[1].startswith("Triple search ")]
check(bool(told), "the end of the search is told: " + (told[0][1] if told else repr(heard[-5:])))
if told:
    said = told[0][1]
    check(said.startswith(("Triple search stopped on ", "Triple search found on ")), "... with the day: " + said)
    check(said.endswith((": Stop Search was pressed.", ": all three cycles are high.", ": all three cycles are low.",
                         ": all three cycles are critical.")), "... and why it stopped")

if failures:
    status = [o.name for o in find_all(app) if o.name.startswith("Triple search")]
    print("status now:", status, "events heard:", len(heard))
    for h in heard[-12:]:
        print("  ", h)
sys.exit(1 if failures else 0)
