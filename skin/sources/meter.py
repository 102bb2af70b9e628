"""The VU meter: a lamp-lit card behind glass in a Bakelite case."""

import numpy as np

from canvas import Canvas, bell, blur, colour, cover, ramp, shift, tint
from layout import METER
from led import LED_CENTRE
from lettering import FIGURE_FACE, LEGEND_FACE, Style, beyond_mark, print_text
from lighting import cast_shadow, inner_shadow, solid
from materials import BAKELITE, BLACK_INK, BRASS, RED_INK
from shapes import arc, band, disc, rectangle, rounded, spoke
from strips import strip, with_palette

FRAMES = 131
SCALE = 1  # at 2x, decoding this one strip would take longer than all else in opening the editor
FRAME_AT_DB = {-30: 0, -20: 20, -10: 44, -7: 55, -3: 73, -1: 91, 0: 100, 1: 114, 2: 130}  # the meter widget's curve
MINOR_MARKS = (-25, -15, -9, -8, -6, -5, -4, -2, -0.5, 0.5, 1.5)

CASE = METER.grown(3)
WINDOW = METER.grown(-3)
PIVOT = (METER.centre[0], METER.y + 118)
SWING = 47  # degrees either side of straight up
SCALE_RADIUS = 84
HUB_RADIUS = 34

CARD = colour("#e4b060")
LAMP = colour("#fff3c4")
FIGURES = Style(FIGURE_FACE, 7)


def meter_strip():
    dial = Canvas(METER)
    draw_card(dial)
    draw_scale(dial)
    draw_legends(dial)
    front = Canvas(METER)
    draw_front(front)
    return with_palette(strip((meter(dial, front, frame) for frame in range(FRAMES)), SCALE))


def meter(dial, front, frame):
    canvas = dial.copy()
    draw_needle(canvas, angle_of_frame(frame))
    canvas.light[:] = front.light + tint(1 - front.alpha, canvas.light)
    return canvas


def angle_of_frame(frame):
    return SWING * (2 * frame / (FRAMES - 1) - 1)


def angle_of_level(db):
    return angle_of_frame(np.interp(db, list(FRAME_AT_DB), list(FRAME_AT_DB.values())))


def draw_card(canvas):
    from_lamp = np.hypot((canvas.x - PIVOT[0]) / 1.45, canvas.y - (METER.bottom - 22))
    canvas.paint(np.ones_like(canvas.x), tint(1 - 0.6 * ramp(from_lamp, 45, 105), CARD))
    canvas.paint(bell(from_lamp, 50), LAMP)


def draw_scale(canvas):
    zero = angle_of_level(0)
    canvas.paint(cover(arc(canvas, PIVOT, SCALE_RADIUS - 1.1, SCALE_RADIUS, -SWING - 0.4, zero)), BLACK_INK)
    canvas.paint(cover(arc(canvas, PIVOT, SCALE_RADIUS - 4, SCALE_RADIUS, zero - 0.4, SWING + 0.4)), RED_INK)
    for db in MINOR_MARKS:
        draw_mark(canvas, db, length=3.2, width=0.75)
    for db in FRAME_AT_DB:
        draw_mark(canvas, db, length=6, width=1.2)
        figure = f"+{db}" if db > 0 else str(-db)
        print_text(canvas, figure, beyond_mark(PIVOT, angle_of_level(db), SCALE_RADIUS + 9.8, figure, FIGURES),
                   FIGURES, ink_for(db))


def draw_mark(canvas, db, length, width):
    mark = spoke(canvas, PIVOT, angle_of_level(db), SCALE_RADIUS - 0.4, SCALE_RADIUS + length, width)
    canvas.paint(cover(mark), ink_for(db))


def ink_for(db):
    return RED_INK if db >= 0 else BLACK_INK


def draw_legends(canvas):
    small = Style(LEGEND_FACE, 5, 0.6)
    print_text(canvas, "VU", (PIVOT[0], METER.y + 57), Style(LEGEND_FACE, 12, 1.5), BLACK_INK)
    print_text(canvas, "OUTPUT LEVEL", (PIVOT[0], METER.y + 71.5), small, BLACK_INK)
    print_text(canvas, "PEAK", (LED_CENTRE[0] - 18, LED_CENTRE[1] - 0.5), small, BLACK_INK)
    print_text(canvas, "−", (WINDOW.x + 16, METER.y + 76), Style(FIGURE_FACE, 11), BLACK_INK)
    print_text(canvas, "+", (WINDOW.right - 16, METER.y + 76), Style(FIGURE_FACE, 11), RED_INK)


def draw_needle(canvas, angle):
    needle = cover(spoke(canvas, PIVOT, angle, 0, SCALE_RADIUS + 6.5, 2.5, 1))
    canvas.darken(0.36 * blur(shift(needle, 1.7, 2.4), 0.9))
    canvas.paint(needle, 0.5 * BLACK_INK)


def draw_front(canvas):
    """All that lies in front of the needle."""
    window, hub = rectangle(canvas, WINDOW, 4), disc(canvas, PIVOT, HUB_RADIUS)
    canvas.darken(0.5 * blur(cover(hub), 1.2))
    solid(canvas, hub, rounded(hub, 2.5), BAKELITE)
    draw_glass(canvas)
    inner_shadow(canvas, window, 6, 0.85)
    inner_shadow(canvas, window, 1, 0.6)
    draw_case(canvas)


def draw_glass(canvas):
    diagonal = (canvas.x - METER.x) + 0.8 * (canvas.y - METER.y)
    canvas.paint(0.16 * ramp(diagonal, 56, 52) * ramp(diagonal, 0, 56), LAMP)


def draw_case(canvas):
    """Flat where it crosses the widget's edge, so that the strip and the panel meet without a seam."""
    case, window = rectangle(canvas, CASE, 7), rectangle(canvas, WINDOW, 4)
    solid(canvas, np.maximum(case, -window), rounded(case, 2.4), BAKELITE)
    solid(canvas, band(window, 0, 1.3), 0.5 * window, BRASS._replace(roughness=0.5), 0.14)


def draw_meter_housing(panel):
    part = panel.part(CASE.grown(14))
    case = rectangle(part, CASE, 7)
    cast_shadow(part, case, 4.5)
    part.paint(cover(case + 1), BAKELITE.colour)
    draw_case(part)
