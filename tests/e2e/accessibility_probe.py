#!/usr/bin/python3
"""Reads the running trainer over AT-SPI as a screen reader does and drives it from the
keyboard: checks the tree (roles, names, relations, extents) and what a screen reader hears
after Tab, Space, a new prompt and an answer, in both prompt modes.

Usage: accessibility_probe.py <X window id> <seed>
The seed is the generator's, from the clock the program was started with."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window_id, seed = sys.argv[1], int(sys.argv[2])

# The stop consonants, cards 17-41: the only group left ticked after the first Space.
STOPS = "क ख ग घ ङ च छ ज झ ञ ट ठ ड ढ ण त थ द ध न प फ ब भ म".split()
LEGEND = ("Legende, Zeichen. Beispiel für Aussprache. (nur manchmal). "
          "wissenschaftliche Transkription. vereinfachte Transkription")
LABELS = {
    "Vokale (am Wortanfang)": pyatspi.ROLE_CHECK_BOX,
    "Vokale (nach Konsonaten)": pyatspi.ROLE_CHECK_BOX,
    "Konsonaten (Verschlusslaute)": pyatspi.ROLE_CHECK_BOX,
    "Konsonanten (Zisch-  und Hauchlaute)": pyatspi.ROLE_CHECK_BOX,
    "Ligaturen": pyatspi.ROLE_CHECK_BOX,
    "Zahlen": pyatspi.ROLE_CHECK_BOX,
    "Vorgabe eines Sanskrit - Zeichens": pyatspi.ROLE_RADIO_BUTTON,
    "Vorgabe der Erklärung eines Zeichens": pyatspi.ROLE_RADIO_BUTTON,
}

failures = 0


def check(what, ok, detail=""):
    global failures
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + str(detail)))
    if not ok:
        failures += 1


def next_stop_card():
    """The next card the generator draws with only the stop consonants ticked."""
    global seed
    seed = (seed * 134775813 + 1) & 0xFFFFFFFF
    return 17 + ((seed * 25) >> 32)


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "varnolix" and app.childCount:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def related(node, relation):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == relation
            for i in range(r.getNTargets())]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1]
            and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


heard = []


def on_event(event):
    source = event.source
    try:
        heard.append((event.type, source.name, source.getRole(), event.detail1))
    except Exception:  # the object may be gone
        pass


def dispatch():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def press(keys, heard_enough):
    """Presses keys in the window and collects what a screen reader is told until
    heard_enough(events) holds, for ten seconds at most. The program answers a call after all it
    told before, so one call to it then brings in the rest of what the key press told."""
    heard.clear()
    subprocess.run(["xdotool", "key", "--window", window_id, "--clearmodifiers", keys], check=True)
    deadline = time.monotonic() + 10
    dispatch()
    while not heard_enough(heard) and time.monotonic() < deadline:
        time.sleep(0.02)
        dispatch()
    extents(window)
    dispatch()
    return list(heard)


def heard_event(events, kind, name):
    return any(e[0].startswith(kind) and e[1] == name for e in events)


def focus_to(name):
    """Whether the events tell that the object called name gained the focus."""
    return lambda events: any(e[1] == name and (e[0].startswith("focus:") or (
        e[0].startswith("object:state-changed:focused") and e[3] == 1)) for e in events)


def focus_moved(events):
    return any(e[0].startswith("focus:") or (e[0].startswith("object:state-changed:focused")
                                            and e[3] == 1) for e in events)


def expect(what, keys, heard_enough):
    """Presses keys and checks that a screen reader is told what heard_enough asks for."""
    events = press(keys, heard_enough)
    check(what, heard_enough(events), events)
    return events


app = find_app()
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)
window = app[0]
check("window is a frame or window", window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
      window.getRoleName())
check("window is named by its title", window.name.startswith("Varnolix "), window.name)

nodes = list(walk(window))
# The tree as a screen reader finds it, for the record: role, name, description, extents.
for node in nodes:
    if node.getState().contains(pyatspi.STATE_SHOWING):
        print("tree", node.getRoleName(), repr(node.name), repr(node.description), extents(node))
by_name = {}
for node in nodes:
    by_name.setdefault(node.name, node)

view, panel, cover = by_name.get("Vorgabe"), by_name.get("Vorgabefeld"), by_name.get("Abdeckung")
surface = by_name.get("Übungsfläche")
for name, node in (("Vorgabe", view), ("Abdeckung", cover), ("Übungsfläche", surface)):
    check(name + " is an image", node is not None and node.getRole() == pyatspi.ROLE_IMAGE,
          node and node.getRoleName())
check("practice surface is described", surface.description.startswith("Foto"), surface.description)
check("prompt view tells the legend at start", view.description == LEGEND, view.description)
check("legend's extents inside the panel", inside(extents(view), extents(panel)),
      (extents(view), extents(panel)))

# Each bold label labels its box: a screen reader reads the text once, as the box's name.
for text, role in LABELS.items():
    labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name.strip() == text]
    check("one label reads " + text, len(labels) == 1, len(labels))
    if not labels:
        continue
    targets = related(labels[0], pyatspi.RELATION_LABEL_FOR)
    check(text + " labels its control", len(targets) == 1 and targets[0].getRole() == role
          and targets[0].name == text, [(t.name, t.getRoleName()) for t in targets])
    if targets:
        # A radio button labelled by its own label would have it read as its group's label too.
        back = related(targets[0], pyatspi.RELATION_LABELLED_BY)
        wanted = [] if role == pyatspi.ROLE_RADIO_BUTTON else [labels[0].name]
        check(text + " control is labelled by it" if wanted else text + " radio button is not",
              [b.name for b in back] == wanted, [b.name for b in back])

radios = [n for n in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
groups = {(r.parent.getRole(), r.parent.name) for r in radios}
check("the radio pair stands in one group", len(radios) == 2 and len(groups) == 1
      and groups <= {(pyatspi.ROLE_PANEL, "Art der Vorgabe"), (pyatspi.ROLE_GROUPING, "Art der Vorgabe")}
      and [c.name for c in radios[0].parent] == [r.name for r in radios]
      and radios[0].parent.parent == window, groups)

pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused", "object:state-changed:checked",
    "object:state-changed:showing", "object:property-change:accessible-name",
    "object:property-change:accessible-description")

expect("Tab: focus on the first tick box", "Tab", focus_to("Vokale (am Wortanfang)"))
expect("Space: the tick box reports unticked", "space", lambda events:
       ("object:state-changed:checked", "Vokale (am Wortanfang)", pyatspi.ROLE_CHECK_BOX, 0)
       in events)
expect("shift+Tab: focus back on the prompt button", "shift+Tab", focus_to("Neue Vorgabe"))


def prompt_and_answer(mode):
    card = next_stop_card()
    character = STOPS[card - 17]
    told = {
        "the button is renamed": lambda events: heard_event(
            events, "object:property-change:accessible-name", "Vorgabe erläutern"),
        "the prompt view's new text is announced": lambda events: heard_event(
            events, "object:property-change:accessible-description", "Vorgabe"),
        "the cover shows": lambda events:
            ("object:state-changed:showing", "Abdeckung", pyatspi.ROLE_IMAGE, 1) in events,
    }
    events = press("space", lambda events: all(said(events) for said in told.values()))
    asked = view.description
    for what, said in told.items():
        check(f"{mode}, card {card}: {what}", said(events), events)
    check(f"{mode}, card {card}: extents inside the panel", inside(extents(view), extents(panel)),
          (extents(view), extents(panel)))
    if mode == "character":
        check(f"character, card {card}: only the character is told",
              asked == "Zeichen, " + character, asked)
    else:
        check(f"explanation, card {card}: the character is not told",
              character not in asked and "Zeichen" not in asked and "Transkription" in asked, asked)
    expect(f"{mode}, card {card}: the answer is announced", "space", lambda events:
           heard_event(events, "object:property-change:accessible-description", "Vorgabe")
           and heard_event(events, "object:property-change:accessible-name", "Neue Vorgabe"))
    whole = view.description
    if mode == "character":
        check(f"character, card {card}: the whole card after the answer",
              whole.startswith(asked + ". Beispiel für Aussprache, ")
              and "wissenschaftliche Transkription, " in whole, whole)
    else:
        check(f"explanation, card {card}: the whole card after the answer",
              whole == "Zeichen, " + character + ". " + asked, whole)


for _ in range(3):
    prompt_and_answer("character")

# To the radio buttons and on to the second with an arrow key, then back to the button.
for n in range(5):
    expect(f"Tab {n + 1} moves the focus", "Tab", focus_moved)
expect("Tab reaches the first radio button", "Tab", focus_to("Vorgabe eines Sanskrit - Zeichens"))
expect("Down selects the second radio button", "Down", lambda events:
       ("object:state-changed:checked", "Vorgabe der Erklärung eines Zeichens",
        pyatspi.ROLE_RADIO_BUTTON, 1) in events)
back = focus_to("Neue Vorgabe")
for _ in range(12):
    events = expect("shift+Tab moves the focus", "shift+Tab", focus_moved)
    if back(events):
        break
else:
    check("shift+Tab leads back to the prompt button", False, events)

for _ in range(3):
    prompt_and_answer("explanation")

print(f"{failures} failed")
sys.exit(1 if failures else 0)
