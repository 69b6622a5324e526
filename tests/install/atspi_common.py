# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: the verdicts, keys for the main window and
the program found on the accessibility bus."""
import subprocess
import time

import pyatspi

failures = []


def check(ok, what):
    print(("PASS: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def keys(*names):
    win = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kelvane, Dates"],
                         capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", win[0]], check=True)
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "kelvane":
                return app
        time.sleep(0.1)
    print("applications on the bus:", [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None])
    return None
