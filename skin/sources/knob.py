"""The knob: fluted Bakelite on a skirt, with a spun metal cap and an ivory pointer."""

import numpy as np

from canvas import Canvas, around, cover
from layout import DRIVE, KNOB_TRAVEL
from lighting import cast_shadow, solid, spun_finish
from materials import BAKELITE, BLACK_INK, CAVITY, CHAMPAGNE, IVORY
from shapes import angle_from, chamfered, disc, radius_from, rounded, spoke
from strips import strip

FRAMES = 64
SKIRT_RADIUS = 26.5
GRIP_RADIUS = 21.5
CAP_RADIUS = 13
FLUTES = 11
FLUTE_DEPTH = 1.7
POINTER_WIDTH = 2.4


def knob_strip():
    # The middle position shows frame 32, so the two halves of the travel have 32 and 31 steps.
    angles = np.interp(range(FRAMES), (0, FRAMES // 2, FRAMES - 1), (-KNOB_TRAVEL, 0, KNOB_TRAVEL))
    return strip(knob(angle) for angle in angles)


def draw_knob_shadow(panel, centre):
    """The shadow reaches beyond the widget and does not turn, so it belongs to the panel."""
    part = panel.part(around(centre, 48))
    cast_shadow(part, disc(part, centre, GRIP_RADIUS + 1), 21, 0.88)
    cast_shadow(part, disc(part, centre, SKIRT_RADIUS), 4, 0.92)


def knob(angle):
    canvas, centre = Canvas(DRIVE), DRIVE.centre
    draw_skirt(canvas, centre, angle)
    draw_grip(canvas, centre, angle)
    draw_cap(canvas, centre, angle)
    canvas.keep(cover(disc(canvas, centre, SKIRT_RADIUS)))
    return canvas


def draw_skirt(canvas, centre, angle):
    skirt = disc(canvas, centre, SKIRT_RADIUS)
    solid(canvas, skirt - 1, rounded(skirt, 1.5) - 0.2 * skirt, BAKELITE)
    cast_shadow(canvas, grip_outline(canvas, centre, angle), 6, 0.95)
    pointer = spoke(canvas, centre, angle, CAP_RADIUS, SKIRT_RADIUS - 2, POINTER_WIDTH)
    canvas.paint(cover(pointer), 0.85 * IVORY.colour)


def grip_outline(canvas, centre, angle):
    phase = np.radians(angle_from(canvas, centre) - angle) * FLUTES / 2
    scallop = np.maximum(abs(np.sin(phase)) - 0.35, 0) / 0.65
    return disc(canvas, centre, GRIP_RADIUS) + FLUTE_DEPTH * scallop ** 1.3


def draw_grip(canvas, centre, angle):
    grip = grip_outline(canvas, centre, angle)
    height = 0.8 * rounded(grip, 3.6) - 0.007 * radius_from(canvas, centre) ** 2
    solid(canvas, grip, height, BAKELITE)
    pointer = spoke(canvas, centre, angle, CAP_RADIUS, GRIP_RADIUS, POINTER_WIDTH)
    solid(canvas, pointer, 0.1 * height, IVORY)


def draw_cap(canvas, centre, angle):
    cap = disc(canvas, centre, CAP_RADIUS)
    canvas.paint(cover(cap - 0.6), CAVITY)
    solid(canvas, cap, 0.6 * chamfered(cap, 1.2), CHAMPAGNE._replace(roughness=0.2))
    solid(canvas, cap + 1.2, 0 * cap, CHAMPAGNE, 0.8 * spun_finish(canvas, centre))
    canvas.paint(cover(spoke(canvas, centre, angle, 4, CAP_RADIUS - 0.6, 0.8 * POINTER_WIDTH)), BLACK_INK)
