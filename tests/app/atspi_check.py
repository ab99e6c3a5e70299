#!/usr/bin/python3
"""Plays the start of a game as a screen reader user would, through AT-SPI from outside the
program: finds the controls by role and name, moves the focus with the keyboard, presses them
through their actions and keys, and reads what the reader is told at each step of a turn (the
focused control's name, role and description, and the events a reader speaks from).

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
FACE_WORDS = ["one", "two", "three", "four", "five", "six"]
FACE = "(" + "|".join(FACE_WORDS) + ")"
F2 = 0xFFBF  # the key syms of F2, "&New game", of Tab and of the space bar
TAB = 0xFF09
# The role of a die, the toggle whose checked state Qt's AT-SPI bridge sends (it has no
# toggle-button role).
TOGGLE = "check box"
SPACE = 0x0020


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
    states = accessible.getState()
    marks = [name for name, state in (("checkable", pyatspi.STATE_CHECKABLE),
                                      ("checked", pyatspi.STATE_CHECKED),
                                      ("pressed", pyatspi.STATE_PRESSED),
                                      ("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("focused", pyatspi.STATE_FOCUSED)) if states.contains(state)]
    if marks:
        parts.append("states " + ",".join(marks))
    if not states.contains(pyatspi.STATE_SHOWING):
        parts.append("(hidden)")
    print("  " * depth + " ".join(parts))
    for child in accessible:
        if child is not None:
            print_tree(child, depth + 1)


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)
    print("ok   " + message)


class Events:
    """Keeps the events the program sends that a screen reader speaks from: name and
    description changes, focus and checked states, as (kind, source) pairs."""

    KINDS = ("object:property-change:accessible-name",
             "object:property-change:accessible-description",
             "object:state-changed:focused", "object:state-changed:checked")

    def __init__(self):
        self.heard = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        self.heard.append((event.type, event.source, event.detail1))

    def collect(self, seconds=0.5):
        # The events come through the main loop, which this check does not otherwise run.
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def fresh(self):
        """From now on: what came before is heard and dropped."""
        self.collect(0.2)
        self.heard.clear()

    def names(self):
        return [source.name if source is not None else ""
                for kind, source, _ in self.heard if kind.endswith("accessible-name")]

    def of(self, kind, accessible):
        return [detail for heard, source, detail in self.heard
                if heard.startswith(kind) and source == accessible]


def key(sym):
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)


def typed(character):
    key(ord(character))


def focused(root):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getState().contains(pyatspi.STATE_FOCUSED))


def said(accessible):
    """What a reader says of the control: name, role, description."""
    if accessible is None:
        return "(no focus)"
    parts = [accessible.name, accessible.getRoleName()]
    if accessible.getState().contains(pyatspi.STATE_CHECKED):
        parts.append("checked")
    if accessible.description:
        parts.append(accessible.description.split("\n")[0])
    return ", ".join(part for part in parts if part)


def told(main, events, step, what, pattern, seconds=30.0):
    """After a step: the focused control's description (where the news goes) matches, and the
    program announced it there, as a focus or a description change. Prints what a reader says."""
    try:
        holder = wait_for(what, lambda: next(
            (f for f in [focused(main)]
             if f is not None and re.search(pattern, f.description.split("\n")[0])),
            None), seconds)
    except CheckFailed as failure:
        raise CheckFailed(f"{failure}; the focus says: {said(focused(main))}") from None
    # An event can come a little after the state it tells of (the reader's library may first
    # ask the program about a control it has not seen before).
    deadline = time.monotonic() + seconds
    while True:
        events.collect(0.1)
        announced = events.of("object:property-change:accessible-description", holder) or \
            events.of("object:state-changed:focused", holder)
        if announced or time.monotonic() > deadline:
            break
    expect(announced, f"{step}: the focused \"{holder.name}\" tells {what}, and the program "
           "announced it there")
    print(f"     a reader says: {said(holder)}")
    return holder


def check(program, data, show_tree):
    started = time.monotonic()
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([program], cwd=data, env=environment)
    try:
        events = Events()
        # A sanitized build starts slowly.
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0)
             if a is not None and a.get_process_id() == game.pid), None), 30.0)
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
        if show_tree:
            print("--- the main window before a game")
            print_tree(main)
        dice = [wait_for(f"die {die}", lambda die=die: find(main, TOGGLE,
                                                            f"Die {die}: not thrown"))
                for die in range(1, 7)]
        expect(all(die.getState().contains(pyatspi.STATE_FOCUSABLE)
                   and not die.getState().contains(pyatspi.STATE_CHECKED) for die in dice),
               "the six dice are focusable toggles (check boxes), not checked: "
               "\"Die 1: not thrown\" ..")
        cells = [a.name for a in find_all(main, "label") if a.name.startswith("Player ")]
        expect(not cells, f"before a game no seat's cells are there: {cells[:3]}")

        # F2 opens the set-up; the names go in as a screen reader sets them: Ann and the
        # computer's seat 2.
        time.sleep(0.2)  # the main window takes the keyboard once it is up
        key(F2)
        setup = wait_for("the set-up after F2", lambda: window(app, "Ruvello II"))
        expect(setup.getRoleName() == "dialog", "the set-up is a dialog")
        for seat in range(1, 5):
            expect(find(setup, "text", f"Name of player {seat}") is not None
                   and find(setup, "check box", f"Player {seat} is the computer") is not None,
                   f"seat {seat}: \"Name of player {seat}\", \"Player {seat} is the computer\"")
        find(setup, "text", "Name of player 1").queryEditableText().setTextContents("Ann")
        find(setup, "text", "Name of player 2").queryEditableText().setTextContents("D2")
        if show_tree:
            print("--- the set-up")
            print_tree(setup)
        press(find(setup, "push button", "OK"))
        panel = wait_for("Ann's name panel", lambda: find(main, "label", "Ann"))
        expect(panel.description == "Has the turn", "the name panel \"Ann\" has the turn")
        told(main, events, "the game begins", "the game and whose turn it is",
             r"^New game: Ann, D2; Ann's turn, 3 throws")
        seats = {seat: [a.name for a in find_all(main, "label")
                        if a.name.startswith(f"{name}, ")]
                 for seat, name in ((1, "Ann"), (2, "D2"), (3, "Player 3"), (4, "Player 4"))}
        expect(len(seats[1]) == 23 and len(seats[2]) == 23,
               "the two seats of the game have their 23 cells each")
        labels = find_all(main, "label")
        expect(not seats[3] and not seats[4] and len([a for a in labels if a.name == ""]) == 0,
               "no accessible object for seats 3 and 4 of a 2-seat game, not even a name panel")

        # The dice are in the Tab order after the categories' group.
        zumbo = find(main, "push button", "Zumbo")
        zumbo.queryAction().doAction(actions(zumbo).index("SetFocus"))
        wait_for("the focus on Zumbo", lambda: focused(main) == zumbo)
        key(TAB)
        wait_for("die 1 after Zumbo in the Tab order", lambda: focused(main) == dice[0])
        for die in range(2, 7):
            key(TAB)
            wait_for(f"die {die} next in the Tab order", lambda d=die: focused(main) == dice[d - 1])
        key(TAB)
        wait_for("\"Reset hold\" after the dice",
                 lambda: focused(main) == find(main, "push button", "Reset hold"))
        key(TAB)
        wait_for("\"Throw\" next", lambda: focused(main) == throw)
        expect(True, "Tab goes from Zumbo to die 1, .., die 6, \"Reset hold\", \"Throw\"")

        events.fresh()
        key(SPACE)  # on "Throw"
        holder = told(main, events, "a throw", "the faces and the throws left",
                      r"^[1-6]( [1-6]){5}; 2 throws left$")
        expect(holder == throw, "the news of the throw is on \"Throw\", which kept the focus")
        faces = holder.description.split(";")[0].split(" ")
        dice = [wait_for(f"die {die}", lambda die=die: pyatspi.findDescendant(
            main, lambda a: a is not None and a.name.startswith(f"Die {die}: ")))
            for die in range(1, 7)]
        names = [die.name for die in dice]
        expect(all(re.fullmatch(rf"Die \d: {FACE}", name) for name in names),
               "the dice say their faces: " + ", ".join(names))
        expect(all(FACE_WORDS[int(face) - 1] in name for face, name in zip(faces, names)),
               "the news says the faces the dice show")
        scores = {}
        for button in find_all(main, "push button"):
            said_score = re.fullmatch(r"(.+), scores (\d+)", button.name)
            if said_score and said_score.group(1) in CATEGORIES:
                scores[said_score.group(1)] = (int(said_score.group(2)), button.description)
        expect(sorted(scores) == sorted(CATEGORIES),
               "every category button says what the dice would score, e.g. \"Chance, scores "
               f"{scores.get('Chance', ('?',))[0]}\"")
        wrong = [name for name in MARKED_WHEN_SCORING
                 if (scores[name][0] > 0) != scores[name][1].startswith("Marked")]
        marked = [name for name in MARKED_WHEN_SCORING if scores[name][1].startswith("Marked")]
        expect(not wrong and marked,
               f"the marks are in the descriptions exactly where the throw scores: {marked}")
        changes = events.names()
        expect(all(name in changes for name in names) and "2" in changes,
               "the throw's new names reached the screen reader as events")
        expect(len(changes) <= 6 + 20 + 1, f"a throw changes {len(changes)} names, once each of "
               "the dice, the categories and the throws left, not at every frame of the roll")

        # Holding: the space bar on a die, and a digit key; the checked state says it.
        dice[0].queryAction().doAction(actions(dice[0]).index("SetFocus"))
        wait_for("the focus on die 1", lambda: focused(main) == dice[0])
        events.fresh()
        key(SPACE)
        wait_for("die 1 checked", lambda: dice[0].getState().contains(pyatspi.STATE_CHECKED))
        told(main, events, "a hold by the space bar", "what is held",
             rf"^Held: {faces[0]}$")
        expect(events.of("object:state-changed:checked", dice[0]) == [1],
               "die 1 announced its checked state")
        events.fresh()
        typed("2")
        wait_for("die 2 checked", lambda: dice[1].getState().contains(pyatspi.STATE_CHECKED))
        told(main, events, "a hold by the key 2", "what is held",
             rf"^Held: {faces[0]} {faces[1]}$")
        checked = [die.getState().contains(pyatspi.STATE_CHECKED) for die in dice]
        expect([die.getRoleName() for die in dice] == [TOGGLE] * 6
               and checked == [True, True, False, False, False, False],
               "the six dice are toggles; dice 1 and 2 are checked, the others not")
        expect(all(re.fullmatch(rf"Die \d: {FACE}", die.name) for die in dice),
               "a held die keeps its name: " + dice[0].name)

        # The hint: its lines become the focused control's news, the window leaves the focus.
        events.fresh()
        typed("h")
        hint = wait_for("the hint window", lambda: window(app, "Hint"))
        lines = [a.name.strip() for a in find_all(hint, "label")
                 if a.name.strip() and not a.name.startswith("Best moves")]
        holder = told(main, events, "the hint", "the hint's lines", r"^Hint: ")
        expect(lines and holder.description.startswith("Hint: " + "; ".join(lines)),
               f"the news reads the hint window's {len(lines)} lines in order")
        expect(holder == dice[0], "the keyboard stays on the game's control (die 1)")

        # The Tip's preview as the mouse passes over a category.
        house = find(main, "push button", "House, scores " + str(scores["House"][0]))
        x, y, width, height = house.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)
        tip = wait_for("the Tip's preview", lambda: pyatspi.findDescendant(
            main, lambda a: a is not None and a.name.startswith("Tip: ")))
        images = [a.name for a in find_all(tip, "image")]
        expect(tip.name == "Tip: 3 3 3 5 5" and images == [
            f"Tip, die {die}: {word}" for die, word in
            enumerate(["three", "three", "three", "five", "five"], 1)],
               f"the Tip's preview is named \"{tip.name}\", its images {images[0]!r} ..")

        # An entry by the keyboard, the confirmation, then the computer's turn.
        chance = find(main, "push button", "Chance, scores " + str(scores["Chance"][0]))
        chance.queryAction().doAction(actions(chance).index("SetFocus"))
        wait_for("the focus on Chance", lambda: focused(main) == chance)
        key(SPACE)
        confirmation = wait_for("the confirmation", lambda: next(
            (w for w in app if w is not None and w.getRoleName() == "dialog"
             and find(w, "label", "Are you satisfied with your selection?") is not None), None))
        yes = find(confirmation, "push button", "Yes")
        expect(focused(confirmation) is not None, "the confirmation has the focus: a reader "
               f"says \"{said(focused(confirmation))}\"")
        events.fresh()
        press(yes)
        holder = told(main, events, "the computer's turn", "Ann's entry, the computer's and the "
                      "turn back", r"^Ann entered Chance, \d+ points?; D2 entered [^;]+, \d+ "
                      r"points?; Ann's turn, 5 throws$")
        expect(holder == throw, "the focus is on \"Throw\" with the news of the turn")

        # The review of the game so far: its sums and its table read as text.
        review_item = pyatspi.findDescendant(
            main, lambda a: a is not None and a.getRoleName() == "menu item"
            and a.name.replace("&", "") == "Review")
        expect(review_item is not None, "the \"?\" menu has \"Review\"")
        review_item.queryAction().doAction(0)
        review = wait_for("the review window", lambda: window(app, "Review of the game"))
        summary = pyatspi.findDescendant(
            review, lambda a: a is not None and a.getRoleName() == "label"
            and a.name.startswith("Ann: "))
        expect(summary is not None and " decision" in summary.name,
               "the review's sums are a label: " + (summary.name if summary else "none"))
        table = pyatspi.findDescendant(
            review, lambda a: a is not None and a.getRoleName() == "table")
        expect(table is not None and table.name == "Decisions of Ann",
               "the decisions are a table named for the seat")
        cells = table.queryTable()
        made = [cells.getAccessibleAt(row, 3).name for row in range(cells.nRows)]
        expect(cells.nRows >= 1 and made[-1].startswith("Enter Chance"),
               f"the table's rows read as text, the last move made \"{made[-1] if made else ''}\"")
        if show_tree:
            print("--- the main window after the computer's turn")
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
