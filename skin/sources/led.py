"""The peak lamp in the meter's upper right corner."""

from canvas import Box, Canvas, bell, colour, cover
from layout import LED_ORIGIN
from lighting import Material, cast_shadow, solid
from materials import HEATER, STEEL
from shapes import disc, radius_from, rounded
from strips import strip

FRAME = Box(*LED_ORIGIN, 34, 34)
LED_CENTRE = (FRAME.x + 20, FRAME.y + 19)
LENS_RADIUS = 4
LENS = Material(colour("#4c0c08"), 0.08, gloss=0.1)
RED = colour("#ff2810")


def led_strip():
    return strip([led(lit=False), led(lit=True)], scale=1)


def led(lit):
    canvas = Canvas(FRAME)
    lens, radius = disc(canvas, LED_CENTRE, LENS_RADIUS), radius_from(canvas, LED_CENTRE)
    holder = lens - 1.4
    cast_shadow(canvas, holder, 1.5, 0.4)
    solid(canvas, holder, rounded(holder, 1.4), STEEL, 0.6)
    solid(canvas, lens, rounded(lens, LENS_RADIUS), LENS)
    if lit:
        canvas.paint(0.85 * bell(radius, 6), RED)
        canvas.glow(cover(lens), RED)
        canvas.glow(1.2 * bell(radius, 2), HEATER)
    return canvas
