#!/usr/bin/env python3
"""Writes the dialog fuzzers' rule seeds into corpus/: inputs that the fuzzers' action generator
(ActionGenerator.cpp) reads as one addition each, so that the short fuzz runs of ./test try every
row of the verdict table on both sides of its bound, and a duct sizing in every window of the
side series, before they mutate anything. Run it again when the generator's byte layout
changes."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ALPHABET = "0123456789.-+eE ,x\t\x01\x1b\x7f"  # kAlphabet
TYPE, CLICK_OK = 8, 31  # MainAction: op 8 types, op 31 clicks OK
TYPED_TEXT = 150        # Text(): a kind byte of 150 spells the text from the alphabet


def typed(field_index, text):
    return bytes([TYPE, field_index, TYPED_TEXT, len(text)] + [ALPHABET.index(c) for c in text])


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "rule-" + name), "wb") as f:
        f.write(data)


# The water tool: each bound of the verdict table, just above it, zero, beyond 600, below 0.
bounds = ["0.19", "0.734", "1.766", "2.315", "4.522", "7.065", "16.617", "25.321", "45.221"]
bounds += [str(b) for b in (50, 60, 70, 80, 90, 100, 150, 200, 250, 300, 350, 400, 450, 500,
                            550, 600)]
flows = ["0", "-1"]
for b in bounds:
    flows += [b, repr(round(float(b) + 0.001, 3))]
for i, flow in enumerate(flows):
    write("tolvane_dialog", f"{i:02d}", typed(0, flow) + bytes([CLICK_OK]))

# The duct tool at 4 m/s: the airflows whose square side is each standard side, and a little
# more, so that every window of the series is listed; then the worked example, twice.
sides = [120, 160, 200, 250, 320, 400, 500, 630, 800, 1000, 1250, 1600, 2000]
airflows = []
for s in sides:
    airflows += [f"{s * s * 0.0144:g}", f"{(s * 1.02) ** 2 * 0.0144:.0f}"]
for i, airflow in enumerate(airflows):
    write("merrisk_dialog", f"{i:02d}",
          typed(0, airflow) + typed(1, "4") + bytes([CLICK_OK, CLICK_OK]))
write("merrisk_dialog", "worked", typed(0, "2000") + typed(1, "5") + bytes([CLICK_OK]) +
      typed(0, "3000") + bytes([CLICK_OK]))
