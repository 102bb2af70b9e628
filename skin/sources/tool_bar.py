"""The tool bar: its back-lit keys, and the rail that carries them and the preset display."""

import numpy as np

from canvas import Box, Canvas, bell, colour, cover, ramp, tint
from layout import BUTTONS, EDITOR, PRESET_NAME
from lettering import LEGEND_FACE, Style, text_mask
from lighting import inner_shadow, solid
from materials import AMBER, ANODISED, BLACK_INK, CAVITY, CREAM_INK, DAYLIGHT, KEY_CAP
from shapes import band, polygon, rectangle, rounded
from strips import strip

RAIL = Box(0, 0, EDITOR.width, 34)
DISPLAY = Box(PRESET_NAME.x - 1, 8, PRESET_NAME.width + 2, 18)
DISPLAY_GLASS = colour("#0b1c2c")
KEY_MARGIN = 2  # neighbouring widgets overlap by this much
KEY_LEGEND = Style(LEGEND_FACE, 6, 0.55)
LETTER_LEGEND = Style(LEGEND_FACE, 8)
ARROWS = {"PREVIOUS": 90, "NEXT": -90}  # the way the triangle's base faces


def button_strip(name):
    return strip(button(name, lit, pressed) for lit in (False, True) for pressed in (False, True))


def key_outline(canvas, box):
    return rectangle(canvas, box.grown(-KEY_MARGIN), 2)


def button(name, lit, pressed):
    box = BUTTONS[name]
    canvas = Canvas(box)
    key = key_outline(canvas, box)
    x, y = box.centre
    crown = (0.012 if pressed else -0.016) * (canvas.y - y) ** 2
    material = KEY_CAP._replace(colour=0.6 * AMBER) if lit else KEY_CAP
    solid(canvas, key, 0.8 * rounded(key, 1.3) + crown, material, 0.65 if pressed else 1)
    if lit:
        lamp = bell(np.hypot((canvas.x - x) / box.width, (canvas.y - y) / box.height), 0.36)
        canvas.glow(lamp * (0.3 if pressed else 0.55), colour("#ffd070"))
    canvas.paint(legend(canvas, name, (x, y + pressed)), BLACK_INK if lit else 0.85 * CREAM_INK)
    if pressed:
        inner_shadow(canvas, key, 2.2)
    return canvas


def legend(canvas, name, centre):
    if name in ARROWS:
        return cover(polygon(canvas, centre, 2.2, 3, ARROWS[name]))
    word = name.removeprefix("CACHE_").removesuffix("_2st")
    return text_mask(canvas, word, centre, KEY_LEGEND if len(word) > 1 else LETTER_LEGEND)


def draw_rail(panel):
    rail = panel.part(RAIL)
    wells = np.minimum.reduce([key_outline(rail, box) - 1 for box in BUTTONS.values()])
    display = rectangle(rail, DISPLAY, 2)
    openings = np.minimum(wells, display)
    bar = band(rail.y, RAIL.y, RAIL.bottom - 1)
    rail.paint(np.ones_like(bar), CAVITY)
    finish = (1 + 0.08 * rail.grain(11, 14, 0.2)) * (0.8 + 0.6 * ramp(rail.y, RAIL.bottom, RAIL.y))
    solid(rail, np.maximum(bar, -openings), rounded(bar, 1.8) + rounded(-openings, 1), ANODISED, finish)
    draw_display(rail, display)


def draw_display(rail, display):
    rail.paint(cover(display + 1), tint(0.6 + 0.9 * bell(rail.x - DISPLAY.centre[0], 70), DISPLAY_GLASS))
    inner_shadow(rail, display + 1, 3)
    rail.glow(0.012 * cover(display + 1) * ramp(rail.y, DISPLAY.centre[1], DISPLAY.y), DAYLIGHT)
    rail.glow(0.06 * cover(band(display, 0, 1)) * ramp(rail.y, DISPLAY.bottom - 3, DISPLAY.bottom), DAYLIGHT)
