#!/usr/bin/python3
"""atspi-dump.py APP-NAME — prints the accessibility tree of a running program as a screen
reader sees it over AT-SPI: role, name, description, states and labelled-by relations, one
line a node, indented by depth. Needs python3-pyatspi and an AT-SPI bus (at-spi2-core)."""
import sys

import pyatspi

INTERESTING = {
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_SELECTABLE_TEXT: "selectable-text",
}


def describe(node):
    states = node.getState()
    words = [w for s, w in INTERESTING.items() if states.contains(s)]
    if not states.contains(pyatspi.STATE_ENABLED):
        words.append("unavailable")
    line = f"{node.getRoleName()} '{node.name}'"
    if node.description:
        line += f" ({node.description})"
    try:
        text = node.queryText()
        content = text.getText(0, -1)
        if content:
            line += f" text='{content}'"
    except NotImplementedError:
        pass
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            line += " labelled-by=" + "|".join(f"'{t}'" for t in targets)
    if words:
        line += " [" + " ".join(words) + "]"
    return line


def dump(node, depth=0):
    print("  " * depth + describe(node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else ""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (not wanted or app.name == wanted):
            dump(app)


if __name__ == "__main__":
    main()
