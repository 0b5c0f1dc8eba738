# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program as a screen reader does, through AT-SPI, and presses keys as a
person does (xdotool, to the focused window).

Usage: screen_reader.py PID CASE [ARGUMENT...]
  table LOCALE EXPECTED   every window's nodes (window, role, name, label) against the rows of
                          EXPECTED whose locale is LOCALE
  menus                   Play's and the list's context menus, opened with the Menu key in turns
  play-description TEXT   Play's description once it has the focus (a ROM selected with Down)
  empty-list TEXT         an empty folder's list: no children, TEXT as its description
  tab-stops STOPS CHOICE  Tab from the list round to it stops on STOPS controls (the list one of
                          them), CHOICE the one radio button,
                          focused but not selected; Space then selects it
  play-fails              Space on Play: the failure window's output view, named by its caption
  status TEXT             the main window's status line says TEXT ("" : says nothing of Play)
  status-details          Tab to the status line's Details link, Return: a failure window opens
Ends with status 1 and the reason on standard error when what it reads is not what it expects.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # seconds: generous, for a slow, busy machine


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def poll(probe):
    """The first true value probe() gives within TIMEOUT, else None."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except Exception:  # a node that went away while it was read: read again
            found = None
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


def wait_for(what, probe):
    found = poll(probe)
    if not found:
        fail(what)
    return found


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def application(pid):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None

    return wait_for("the program is not on the accessibility bus", probe)


def children(node):
    return [child for child in node if child is not None]


def nodes(node):
    yield node
    for child in children(node):
        yield from nodes(child)


def has_state(node, state):
    return node.getState().contains(state)


def labels(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return ",".join(names)


def window_key(window):
    # The main window's title carries the folder; a failure window's is the program's name.
    return "main" if window.name.startswith("Quorvelin Atari 5200 Frontend") else "failure"


def rows(app):
    """(window, role, name, label) of every node in every window, in the tree's order."""
    seen = []
    for window in children(app):
        key = window_key(window)
        for node in nodes(window):
            if node.getRoleName() in ("list item", "filler", "scroll bar"):
                continue  # the folder's ROMs, and what only holds or scrolls controls
            name = node.name if node is not window else "-"
            seen.append((key, node.getRoleName(), name.replace("\n", "\\n"), labels(node)))
    return seen


def focused(app):
    for node in nodes(app):
        if has_state(node, pyatspi.STATE_FOCUSED) and node.getRoleName() != "filler":
            return node
    return None


def find(app, role, name=None):
    for node in nodes(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def tab_to(app, target, what):
    """Tab, as a person does, until target has the focus."""
    for _ in range(40):
        if poll_briefly(lambda: has_state(target, pyatspi.STATE_FOCUSED)):
            return
        press("Tab")
    fail("Tab never reached " + what)


def poll_briefly(probe):
    # Long enough for a focus change to be told over the bus.
    for _ in range(20):
        try:
            if probe():
                return True
        except Exception:
            pass
        time.sleep(0.05)
    return False


def case_table(app, locale, expected_file):
    expected = []
    with open(expected_file, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if fields[0] == locale:
                expected.append(tuple(fields[1:]))
    windows = {row[0] for row in expected}
    if not expected:
        fail("no rows for %s; read:\n%s" % (locale, "\n".join(locale + "\t" + "\t".join(row) for row in rows(app))))

    def probe():
        got = [row for row in rows(app) if row[0] in windows]
        return got if got == expected else None

    if not poll(probe):
        got = [row for row in rows(app) if row[0] in windows]
        missing = [row for row in expected if row not in got]
        extra = [row for row in got if row not in expected]
        fail(
            "the %s table differs;\n  read:\n    %s\n  not read: %s\n  not expected: %s"
            % (locale, "\n    ".join("\t".join(row) for row in got), missing, extra)
        )


class FocusEvents:
    """The nodes that took the focus, as a screen reader hears of them: a menu is no child of
    the application, so a screen reader knows its entries only from their focus events."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return self.focused


def open_menu_items(app, events, target):
    """The Menu key on target, then Down: the names of the menu's entries, read from the
    entry that took the focus."""
    events.pump()
    events.focused.clear()
    press("Menu")
    press("Down")

    def menu_item():
        for node in events.pump():
            if node.getRoleName() == "menu item":
                return node
        return None

    item = poll(menu_item)
    if not item:
        press("Escape")
        return ["<no entry heard: %s>" % ", ".join(describe(node) for node in events.focused)]
    items = []
    for entry in children(item.parent):
        role = entry.getRoleName()
        if role == "separator":
            items.append("-")
        elif not entry.name:
            items.append("<silent: %s>" % role)
        else:
            items.append(entry.name)
    press("Escape")
    wait_for("the menu did not close", lambda: has_state(target, pyatspi.STATE_FOCUSED))
    return items


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception as error:  # what a screen reader gets from an entry gone stale
        return "<%s>" % error


def case_menus(app):
    events = FocusEvents()
    list_view = find(app, "list", "ROM images")
    play = find(app, "push button", "Play") or find(app, "push button", "Jogar")
    first = {}
    for which in ["Play", "Play", "list", "list", "Play"]:
        target = play if which == "Play" else list_view
        tab_to(app, target, which)
        items = open_menu_items(app, events, target)
        if "Copy command line" not in items:
            fail("%s's menu reads %s" % (which, items))
        first.setdefault(which, items)
        if items != first[which]:
            fail("%s's menu read %s, then %s" % (which, first[which], items))
        print("%s's menu: %s" % (which, items))


def case_play_description(app, expected):
    list_view = find(app, "list", "ROM images")
    tab_to(app, list_view, "the list")
    press("Down")
    play = find(app, "push button", "Jogar") or find(app, "push button", "Play")
    press("Tab")
    wait_for("Tab from the list did not reach Play", lambda: has_state(play, pyatspi.STATE_FOCUSED))
    wait_for(
        "Play's description is %r, not %r" % (play.description, expected),
        lambda: play.description == expected,
    )


def case_empty_list(app, expected):
    list_view = wait_for("no list", lambda: find(app, "list", "ROM images"))
    if list_view.childCount != 0:
        fail("the empty folder's list has %d children" % list_view.childCount)
    expected = expected.replace("\\n", "\n")
    wait_for(
        "the list's description is %r, not %r" % (list_view.description, expected),
        lambda: list_view.description == expected,
    )


def case_tab_stops(app, stops, choice):
    list_view = find(app, "list", "ROM images")
    tab_to(app, list_view, "the list")
    visited = []
    current = list_view
    for _ in range(40):
        press("Tab")
        previous = current
        current = wait_for("the focus went nowhere", lambda: focused(app) not in (None, previous) and focused(app))
        if current == list_view:
            break
        visited.append(current)
    names = ["%s %r" % (node.getRoleName(), node.name) for node in visited]
    # The list, where the walk starts and ends, is one of the stops.
    if len(visited) + 1 != int(stops):
        fail("Tab stops on %d controls, not %s: the list, %s" % (len(visited) + 1, stops, names))
    radios = [node for node in visited if node.getRoleName() == "radio button"]
    if [node.name for node in radios] != [choice]:
        fail("the radio buttons Tab visits: %s" % names)
    radio = radios[0]
    if has_state(radio, pyatspi.STATE_CHECKED):
        fail("%s was selected by the focus alone" % choice)
    tab_to(app, radio, choice)
    press("space")
    wait_for("Space did not select %s" % choice, lambda: has_state(radio, pyatspi.STATE_CHECKED))


def case_play_fails(app):
    play = find(app, "push button", "Jogar") or find(app, "push button", "Play")
    tab_to(app, play, "Play")
    press("space")
    failure = wait_for(
        "no failure window",
        lambda: next((w for w in children(app) if window_key(w) == "failure"), None),
    )
    output = wait_for("the failure window shows no output", lambda: find(failure, "text"))
    wait_for("the output view is named %r" % output.name, lambda: output.name == "Its last messages:")
    if labels(output) != "Its last messages:":
        fail("the output view is labelled by %r" % labels(output))


STATUS_WORDS = re.compile(r"^Running |emulators running$| ended with | was ended by | crashed")


def status_line(app):
    """The label of the main window that tells of Play, when it says anything."""
    main = next(w for w in children(app) if window_key(w) == "main")
    return next(
        (n for n in nodes(main) if n.getRoleName() == "label" and STATUS_WORDS.search(n.name)),
        None,
    )


def case_status(app, expected):
    def says():
        line = status_line(app)
        return (line.name if line else "") == expected

    if not poll(says):
        line = status_line(app)
        fail("the status line says %r, not %r" % (line.name if line else "", expected))


def case_status_details(app):
    line = wait_for("the status line offers no Details", lambda: status_line(app))
    if not line.name.endswith("\u2014 Details"):
        fail("the status line says %r" % line.name)
    tab_to(app, line, "the status line")
    press("Return")
    wait_for(
        "Details opened no failure window",
        lambda: next(
            (
                w
                for w in children(app)
                if window_key(w) == "failure" and has_state(w, pyatspi.STATE_SHOWING)
            ),
            None,
        ),
    )


def main():
    pid, case, arguments = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    app = application(pid)
    cases = {
        "table": case_table,
        "menus": case_menus,
        "play-description": case_play_description,
        "empty-list": case_empty_list,
        "tab-stops": case_tab_stops,
        "play-fails": case_play_fails,
        "status": case_status,
        "status-details": case_status_details,
    }
    cases[case](app, *arguments)


if __name__ == "__main__":
    main()
