"""The arched, brass-rimmed bay in which the tube stands."""

import numpy as np

from canvas import Box, Canvas, bell, colour, cover, ramp, tint
from layout import TUBE
from lighting import Material, cast_shadow, inner_shadow, solid
from materials import AMBER, BRASS, CAVITY, EMBER
from shapes import band, rectangle, rounded
from strips import strip
from tube import AXIS, MICAS, draw_tube

OPENING = Box(AXIS - 41.5, 60, 83, 101)
RIM_WIDTH = 4
HOLE_PITCH = 5
SCREEN = Material(colour("#252628"), 0.35, gloss=0.025)


def tube_strip():
    """Only the rim's outermost edge is semi-transparent, and the panel has the same rim beneath it."""
    return strip([tube_bay(heat=0), tube_bay(heat=1)])


def tube_bay(heat):
    canvas = Canvas(TUBE)
    opening = arch(canvas)
    draw_screen(canvas, heat)
    inner_shadow(canvas, opening, 13, 0.92 - 0.2 * heat)
    draw_tube(canvas, heat)
    inner_shadow(canvas, opening, 1.5, 0.8)
    draw_rim(canvas, heat)
    canvas.keep(cover(opening - RIM_WIDTH))
    return canvas


def draw_bay_surround(panel):
    part = panel.part(TUBE.grown(10))
    outside = arch(part) - RIM_WIDTH
    cast_shadow(part, outside, 3.5)
    part.paint(cover(outside), CAVITY)
    draw_rim(part, heat=0)


def arch(canvas):
    crown = rectangle(canvas, OPENING._replace(height=2 * OPENING.height), OPENING.width / 2)
    return np.maximum(crown, rectangle(canvas, OPENING, 4))


def draw_screen(canvas, heat):
    """The perforated sheet behind the tube."""
    row_pitch = HOLE_PITCH * np.sqrt(3) / 2
    row = np.rint(canvas.y / row_pitch)
    column = (canvas.x - AXIS) / HOLE_PITCH + row / 2
    sheet = 1.35 - np.hypot((column - np.rint(column)) * HOLE_PITCH, canvas.y - row * row_pitch)
    firelight = heat * bell(np.hypot(canvas.x - AXIS, 0.7 * (canvas.y - np.mean(MICAS))), 25)
    canvas.paint(np.ones_like(sheet), CAVITY + tint(0.08 * firelight, EMBER))
    solid(canvas, sheet, 0.6 * rounded(sheet, 0.6), SCREEN, 1 - 0.8 * heat)
    canvas.glow(0.75 * firelight * cover(sheet), EMBER)


def draw_rim(canvas, heat):
    opening = arch(canvas)
    rim = band(opening, 0, RIM_WIDTH)
    solid(canvas, rim, 0.75 * rounded(rim, RIM_WIDTH / 2), BRASS)
    canvas.glow(0.4 * heat * cover(rim) * ramp(opening, 1.4, 0), AMBER)
