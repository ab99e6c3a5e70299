#!/usr/bin/python3
"""Plays the start of a game as a screen reader user would, through AT-SPI from outside the
program: finds the controls by role and name, presses them through their actions, and reads
what they say before and after a throw.

Usage: atspi_check.py PROGRAM DATA_FOLDER [--tree]
Needs an X display and a session bus (tests/app/atspi_check sets both up). With --tree it
prints the main window's and the set-up's controls, role and name, as the check found them.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CATEGORIES = ["1", "2", "3", "4", "5", "6", "1 Pair", "2 Pairs", "3 Pairs", "3 of a kind",
              "4 of a kind", "5 of a kind", "Small", "Medium", "Full", "House", "Cottage",
              "Tower", "Chance", "Zumbo"]
# The combinations whose caption the game marks when the throw scores in them.
MARKED_WHEN_SCORING = [name for name in CATEGORIES[6:] if name != "Chance"]
FACE = "(one|two|three|four|five|six)"
F2 = 0xFFBF  # the key sym of F2, "&New game"


class CheckFailed(Exception):
    pass


def wait_for(what, find, seconds=10.0):
    """The first answer of `find` that is not empty, polled until `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise CheckFailed(f"not found within {seconds:.0f} s: {what}")
        time.sleep(0.05)


def actions(accessible):
    if "Action" not in pyatspi.listInterfaces(accessible):
        return []
    action = accessible.queryAction()
    return [action.getName(index) for index in range(action.nActions)]


def press(accessible):
    names = actions(accessible)
    if "Press" not in names:
        raise CheckFailed(f"{accessible.name!r} has no press action: {names}")
    accessible.queryAction().doAction(names.index("Press"))


def find(root, role, name):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRoleName() == role)


def window(app, title):
    return next((w for w in app if w is not None and w.name == title), None)


def print_tree(accessible, depth=0):
    parts = [accessible.getRoleName(), repr(accessible.name)]
    if accessible.description:
        parts.append("description " + repr(accessible.description))
    if actions(accessible):
        parts.append("actions " + ",".join(actions(accessible)))
    if not accessible.getState().contains(pyatspi.STATE_SHOWING):
        parts.append("(hidden)")
    print("  " * depth + " ".join(parts))
    for child in accessible:
        if child is not None:
            print_tree(child, depth + 1)


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)
    print("ok   " + message)


class NameChanges:
    """Counts the name changes the program announces, by the name they changed to."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self.heard, "object:property-change:accessible-name")

    def heard(self, event):
        self.names.append(event.source.name if event.source is not None else "")

    def collect(self, seconds=0.5):
        # The events come through the main loop, which this check does not otherwise run.
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)


def check(program, data, show_tree):
    started = time.monotonic()
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([program], cwd=data, env=environment)
    try:
        changes = NameChanges()
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0)
             if a is not None and a.get_process_id() == game.pid), None))
        start = wait_for("the start window", lambda: window(app, "Attention"))
        expect(start.getRoleName() == "dialog", "the start window is a dialog \"Attention\"")
        notice = find(start, "image", "Welcome to Ruvello II!")
        expect(notice is not None and notice.description.endswith("Press OK to begin."),
               "the start window's notice gives its words")
        press(wait_for("\"OK\" on the start window", lambda: find(start, "push button", "OK")))

        main = wait_for("the main window", lambda: window(app, "Ruvello II   V1.0"))
        throw = wait_for("\"Throw\"", lambda: find(main, "push button", "Throw"))
        expect("Press" in actions(throw), "\"Throw\" is a push button with the action Press")
        missing = [name for name in CATEGORIES if find(main, "push button", name) is None]
        expect(not missing, "the 20 category buttons are push buttons named by their captions"
               + (f" (missing {missing})" if missing else ""))
        for name in ("Reset hold", "Undo"):
            expect(find(main, "push button", name) is not None, f"a push button {name!r}")
        expect(find(main, "panel", "High score 1-10") is not None, "the top ten's panel")

        # F2 opens the set-up; the name goes in as a screen reader sets it.
        time.sleep(0.2)  # the main window takes the keyboard once it is up
        pyatspi.Registry.generateKeyboardEvent(F2, None, pyatspi.KEY_SYM)
        setup = wait_for("the set-up after F2", lambda: window(app, "Ruvello II"))
        expect(setup.getRoleName() == "dialog", "the set-up is a dialog")
        for seat in range(1, 5):
            expect(find(setup, "text", f"Name of player {seat}") is not None
                   and find(setup, "check box", f"Player {seat} is the computer") is not None,
                   f"seat {seat}: \"Name of player {seat}\", \"Player {seat} is the computer\"")
        find(setup, "text", "Name of player 1").queryEditableText().setTextContents("Ann")
        if show_tree:
            print("--- the set-up")
            print_tree(setup)
        press(find(setup, "push button", "OK"))
        panel = wait_for("Ann's name panel", lambda: find(main, "label", "Ann"))
        expect(panel.description == "Has the turn", "the name panel \"Ann\" has the turn")

        changes.names.clear()
        press(throw)
        wait_for("the throws left at 2", lambda: find(main, "label", "2"))
        dice = [wait_for(f"die {die}", lambda die=die: pyatspi.findDescendant(
            main, lambda a: a is not None and a.name.startswith(f"Die {die}: ")))
            for die in range(1, 7)]
        names = [die.name for die in dice]
        expect(all(re.fullmatch(rf"Die \d: {FACE}", name) for name in names),
               "the dice say their faces: " + ", ".join(names))
        scores = {}
        for button in find_all(main, "push button"):
            said = re.fullmatch(r"(.+), scores (\d+)", button.name)
            if said and said.group(1) in CATEGORIES:
                scores[said.group(1)] = (int(said.group(2)), button.description)
        expect(sorted(scores) == sorted(CATEGORIES),
               "every category button says what the dice would score, e.g. \"Chance, scores "
               f"{scores.get('Chance', ('?',))[0]}\"")
        wrong = [name for name in MARKED_WHEN_SCORING
                 if (scores[name][0] > 0) != scores[name][1].startswith("Marked")]
        marked = [name for name in MARKED_WHEN_SCORING if scores[name][1].startswith("Marked")]
        expect(not wrong and marked,
               f"the marks are in the descriptions exactly where the throw scores: {marked}")
        changes.collect()
        expect(all(name in changes.names for name in names) and "2" in changes.names,
               "the throw's new names reached the screen reader as events")

        press(dice[0])
        held = wait_for("die 1 held", lambda: find(main, "push button", names[0] + ", held"))
        expect(held is not None, f"a press holds die 1: {held.name!r}")
        if show_tree:
            print("--- the main window after a throw")
            print_tree(main)
        status = game.poll()
        expect(status is None, "the program is still running" if status is None
               else f"the program ended by itself, status {status}")
        print(f"all checks passed in {time.monotonic() - started:.1f} s")
    finally:
        game.terminate()
        game.wait(timeout=10)


def main():
    arguments = [a for a in sys.argv[1:] if a != "--tree"]
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        check(arguments[0], arguments[1], "--tree" in sys.argv[1:])
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
