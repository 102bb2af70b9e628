"""What is screen-printed on the plate: the controls' names and scales."""

import numpy as np

from canvas import Box, around, cover
from layout import BASS, DRIVE, EQ_SWITCH, FAT_SWITCH, KNOB_TRAVEL, MID, OUTPUT, TREBLE
from lettering import FIGURE_FACE, LEGEND_FACE, Style, beyond_mark, print_text
from materials import CREAM_INK, GOLD_INK
from shapes import band, path, spoke

NAME = Style(LEGEND_FACE, 8, 1.7)
CAPTION = Style(LEGEND_FACE, 6, 1.3)
FIGURES = Style(FIGURE_FACE, 7, 0.2)

# One entry per mark, evenly spread over the travel; an empty one is a short mark without a figure.
DRIVE_SCALE = [str(step) for step in range(11)]
GAIN_SCALE = ["−12", "", "", "−6", "", "", "0", "", "", "+6", "", "", "+12"]
KNOBS = (("DRIVE", DRIVE, DRIVE_SCALE), ("BASS", BASS, GAIN_SCALE), ("MID", MID, GAIN_SCALE),
         ("TREBLE", TREBLE, GAIN_SCALE), ("OUT GAIN", OUTPUT, GAIN_SCALE))
SWITCHES = (("EQ", EQ_SWITCH), ("FAT", FAT_SWITCH))

MARK_RADIUS = 29.5
FIGURE_RADIUS = 35
NAME_DROP = 46.5  # from a knob's centre
NAME_ROW = BASS.centre[1] + NAME_DROP
BRACKET_ROW = 278.5


def draw_legends(panel):
    for name, box, scale in KNOBS:
        x, y = box.centre
        draw_scale(panel.part(around(box.centre, 52)), box.centre, scale)
        print_text(panel, name, (x, y + NAME_DROP), NAME, CREAM_INK)
    for name, box in SWITCHES:
        x = box.centre[0]
        print_text(panel, "ON", (x, box.y - 3), CAPTION, CREAM_INK)
        print_text(panel, "OFF", (x, box.bottom + 4), CAPTION, CREAM_INK)
        print_text(panel, name, (x, NAME_ROW), NAME, CREAM_INK)
    draw_bracket(panel, "EQUALISER", BASS.x - 0.5, EQ_SWITCH.right + 0.5)


def draw_scale(canvas, centre, scale):
    for figure, angle in zip(scale, np.linspace(-KNOB_TRAVEL, KNOB_TRAVEL, len(scale))):
        length, width, ink = (2.2, 1.8, CREAM_INK) if figure else (1.2, 1.3, GOLD_INK)
        canvas.paint(cover(spoke(canvas, centre, angle, MARK_RADIUS, MARK_RADIUS + length, width)), ink)
        if figure:
            print_text(canvas, figure, beyond_mark(centre, angle, FIGURE_RADIUS, figure, FIGURES), FIGURES, CREAM_INK)


def draw_bracket(panel, caption, left, right):
    middle, y = (left + right) / 2, BRACKET_ROW
    part = panel.part(Box(left - 2, y - 8, right - left + 5, 14))
    line = path(part, [(left, y - 4), (left, y), (right, y), (right, y - 4)], 1)
    part.paint(0.7 * cover(np.maximum(line, -band(part.x, middle - 36, middle + 36))), GOLD_INK)
    print_text(part, caption, (middle, y - 0.5), CAPTION, GOLD_INK)
