# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's accessibility tree through AT-SPI, plays a short
game through AT-SPI actions and keys, and prints what a screen reader hears.
tools/check-accessibility runs it inside a private D-Bus session with the
game on an X display of its own; pyatspi comes with Debian's Python."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_game():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "brambleknot" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the game did not show up on the AT-SPI bus")


def states(obj):
    shown = []
    state_set = obj.getState()
    for state in state_set.getStates():
        name = pyatspi.stateToString(state) if hasattr(pyatspi, "stateToString") else str(state)
        shown.append(name.replace("STATE_", "").lower())
    return " ".join(sorted(shown))


def print_tree(obj, depth=0, max_items=3):
    if depth > 0 and obj.getRoleName() == "list item" and obj.getIndexInParent() >= max_items:
        if obj.getIndexInParent() == max_items:
            print("  " * depth + "... (%d list items in all)" % obj.parent.childCount)
        return
    description = obj.description
    print("%s[%s] name=%r%s states: %s" % ("  " * depth, obj.getRoleName(), obj.name,
                                          " description=%r" % description if description else "", states(obj)))
    for child in obj:
        if child is not None:
            print_tree(child, depth + 1, max_items)


def window(app, role):
    for child in app:
        if child.getRoleName() == role:
            return child
    return None


def control(win, name, role):
    for child in win:
        if child.name == name and child.getRoleName() == role:
            return child
    sys.exit("FAIL: no %s %r" % (role, name))


heard_lines = []


def heard(event):
    what = event.type
    if what.startswith("object:state-changed:checked"):
        text = "checked" if event.detail1 else "unchecked"
        text += " (states now: %s)" % states(event.source)
    elif what.endswith("accessible-name"):
        text = event.source.name
    elif what.endswith("accessible-description"):
        text = event.source.description
    elif what.startswith("focus") or what.startswith("object:state-changed:focused"):
        if not event.detail1 and not what.startswith("focus"):
            return
        text = ""
    else:
        text = ""
    line = "%-46s [%s] %r %s" % (what, event.source.getRoleName(), event.source.name, text)
    heard_lines.append(line)
    print("  heard: " + line)


def act(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    sys.exit("FAIL: %r has no action %r" % (obj.name, name))


def key(*keys):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Brambleknot$", "windowactivate", "--sync"],
                   check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool"] + list(keys), check=True)


app = find_game()
time.sleep(0.5)
print("== The tree at start-up")
print_tree(app)

main = window(app, "frame")
steps = [
    ("Press '>' (next song)", lambda: act(control(main, ">", "push button"), "Press")),
    ("Toggle 'Loop' through its action", lambda: act(control(main, "Loop", "check box"), "Toggle")),
    ("Key S (loop off)", lambda: key("key", "s")),
    ("Key Space (start)", lambda: key("key", "space")),
    ("Hold the left arrow until the crash", lambda: key("keydown", "Left", "sleep", "2", "keyup", "Left")),
]
fullscreen = bool(os.environ.get("BK_FULLSCREEN"))
if fullscreen:
    steps.insert(0, ("Key F5 (the music one step quieter)", lambda: key("key", "F5")))
loop = GLib.MainLoop()


def next_step():
    if not steps:
        loop.quit()
        return False
    title, run = steps.pop(0)
    print("== " + title)
    run()
    return True


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                       "object:property-change:accessible-description",
                                       "object:state-changed:checked", "focus:")
GLib.timeout_add(1500, next_step)
GLib.timeout_add(20000, lambda: loop.quit())
loop.run()
pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name",
                                         "object:property-change:accessible-description",
                                         "object:state-changed:checked", "focus:")
print("== The tree after the crash")
print_tree(app)


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def outside_the_screen(app):
    """In fullscreen: the main window fills the screen, the arena is shown
    enlarged, and every control lies on the screen where a click finds it."""
    main_window = window(app, "frame")
    _, _, screen_width, screen_height = extents(main_window)
    print("== Places in fullscreen (screen %dx%d)" % (screen_width, screen_height))
    wrong = []
    for child in main_window:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        x, y, width, height = extents(child)
        print("  [%s] %r at %d,%d %dx%d" % (child.getRoleName(), child.name, x, y, width, height))
        if x < 0 or y < 0 or x + width > screen_width or y + height > screen_height:
            wrong.append("%r lies off the screen" % child.name)
        if child.getRoleName() == "image" and width <= 700:
            wrong.append("the arena is not enlarged (%d wide)" % width)
    return wrong


def found(obj, role, name):
    if obj.getRoleName() == role and obj.name == name:
        return True
    return any(child is not None and found(child, role, name) for child in obj)


missing = ["%s %r" % (role, name) for role, name in [
    ("frame", "Brambleknot"), ("dialog", "Highscore?"), ("image", "Spielfeld"), ("check box", "Loop"),
    ("list", "Highscores"), ("text", "Name")] if not found(app, role, name)]
if fullscreen:
    missing += outside_the_screen(app)
    if not any("[frame] 'Brambleknot' Musik: 90 %" in line for line in heard_lines):
        missing.append("the volume's announcement")
missing += [expected for expected in [
    "[frame] 'Brambleknot' Song: ", "[check box] 'Loop' checked", "[frame] 'Brambleknot' Loop an",
    "[check box] 'Loop' unchecked", "[frame] 'Brambleknot' Loop aus", "[frame] 'Brambleknot' Stufe 1",
    "[frame] 'Brambleknot' Zusammenstoß! Score: ", "focus:"] if not any(expected in line for line in heard_lines)]
if missing:
    sys.exit("FAIL: not found or not heard: " + "; ".join(missing))
print("OK: roles, names and the announcements of song, loop, start and crash reach AT-SPI")
