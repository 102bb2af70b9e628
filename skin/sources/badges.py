"""The product's and the maker's names, on the panel and in the About box."""

import numpy as np

from canvas import Box, Canvas, around, ramp
from layout import METER
from lettering import LEGEND_FACE, SCRIPT_FACE, Style, print_text, text_mask
from lighting import cast_shadow, solid
from materials import BRASS, CREAM_INK, ENAMEL, GOLD_INK
from shapes import band, disc, outline_of, path, rectangle, rounded
from tool_bar import RAIL

ABOUT_LOGO = Box(0, 0, 254, 114)


def draw_badges(panel):
    nameplate = panel.part(Box(METER.x - 10, RAIL.bottom, METER.width + 20, METER.y - RAIL.bottom))
    draw_raised_text(nameplate, "Glowmere", (METER.x + 52, 53), Style(SCRIPT_FACE, 20, 0.3))
    for word, y in (("VACUUM TUBE", 51), ("PREAMPLIFIER", 60)):
        print_text(nameplate, word, (METER.right - 33, y), Style(LEGEND_FACE, 6, 0.6), GOLD_INK)
    draw_emblem(panel.part(around((578, 17), 16)), (578, 17), 10.5)
    print_text(panel, "HALVORN", (640, 17), Style(LEGEND_FACE, 10, 3), 0.9 * CREAM_INK)


def about_logo():
    canvas, x = Canvas(ABOUT_LOGO), ABOUT_LOGO.centre[0]
    draw_emblem(canvas, (x, 37), 33)
    draw_raised_text(canvas, "HALVORN", (x, 94), Style(LEGEND_FACE, 24, 8))
    return canvas.image(1)


def draw_raised_brass(canvas, shape, top, bottom):
    """A casting with a polished face, which is brightest towards its top."""
    cast_shadow(canvas, shape, 2.2, 0.9)
    solid(canvas, shape, 0.8 * rounded(shape, 0.9), BRASS, 1.9 + 1.3 * ramp(canvas.y, bottom, top))


def draw_raised_text(canvas, text, centre, style):
    letters = outline_of(text_mask(canvas, text, centre, style)) - 0.15
    draw_raised_brass(canvas, letters, centre[1] - style.cap_height / 2, centre[1] + style.cap_height / 2)


def draw_emblem(canvas, centre, radius):
    """An H whose crossbar is one cycle of a wave, on an enamel roundel."""
    x, y = centre
    roundel, line = disc(canvas, centre, radius), 0.15 * radius
    solid(canvas, roundel + line / 4, 0.35 * rounded(roundel, radius), ENAMEL)
    stems = [rectangle(canvas, Box(x + side * 0.42 * radius - line / 2, y - radius / 2, line, radius))
             for side in (-1, 1)]
    wave = path(canvas, [(x + 0.42 * radius * t, y + 0.1 * radius * np.sin(np.pi * t))
                         for t in np.linspace(-1, 1, 25)], 0.8 * line)
    draw_raised_brass(canvas, np.minimum.reduce([band(roundel, -0.7 * line, 0), wave, *stems]), y - radius, y + radius)
