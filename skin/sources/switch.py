"""The toggle switch: a nickel lever, up for on, inside a ring that lights when it is."""

import numpy as np

from canvas import Canvas, bell, blur, cover, ramp, tint
from layout import EQ_SWITCH
from lighting import cast_shadow, shadow, solid, spun_finish
from materials import AMBER, BAKELITE, CAVITY, HEATER, NICKEL, STEEL
from shapes import band, chamfered, disc, polygon, radius_from, rectangle, rounded, stroke
from strips import strip

CENTRE = EQ_SWITCH.centre
PLATE_RADIUS = 14
RING = (10.8, 12.8)  # inner and outer radius
NUT_APOTHEM = 8.4
BUSHING_RADIUS = 6
THROW = 12.5
LEVER_WIDTHS = (4.2, 6.6)  # at the root and at the tip
BALL_RADIUS = 4.5


def switch_strip():
    return strip([switch(on=True), switch(on=False)])


def switch(on):
    canvas = Canvas(EQ_SWITCH)
    draw_ring(canvas, on)
    draw_nut(canvas)
    draw_lever(canvas, -THROW if on else THROW)
    canvas.keep(ramp(rectangle(canvas, EQ_SWITCH), 0, -2))
    return canvas


def draw_ring(canvas, on):
    plate, radius = disc(canvas, CENTRE, PLATE_RADIUS), radius_from(canvas, CENTRE)
    cast_shadow(canvas, plate, 2, 0.55)
    solid(canvas, plate, rounded(plate, 1.2), BAKELITE)
    ring = band(radius, *RING)
    solid(canvas, ring, rounded(ring, 1), BAKELITE._replace(colour=0.035 * AMBER))
    if on:
        canvas.paint(0.55 * blur(cover(ring), 2), 0.7 * AMBER)
        canvas.paint(cover(ring), 0.8 * AMBER + tint(bell(radius - np.mean(RING), 0.6), 0.7 * HEATER))


def draw_nut(canvas):
    corners = disc(canvas, CENTRE, NUT_APOTHEM + 1.1)
    nut = np.maximum(polygon(canvas, CENTRE, NUT_APOTHEM, 6), corners)
    cast_shadow(canvas, nut, 1.5)
    solid(canvas, nut, 0.7 * chamfered(nut, 1), STEEL, 0.3 + 0.35 * spun_finish(canvas, CENTRE))
    bushing = band(radius_from(canvas, CENTRE), BUSHING_RADIUS - 2, BUSHING_RADIUS)
    canvas.paint(cover(disc(canvas, CENTRE, BUSHING_RADIUS + 0.5)), CAVITY)
    solid(canvas, bushing, rounded(bushing, 1), NICKEL)


def draw_lever(canvas, throw):
    tip = (CENTRE[0], CENTRE[1] + throw)
    lever = stroke(canvas, CENTRE, tip, *LEVER_WIDTHS)
    along = np.clip((canvas.y - CENTRE[1]) / throw, 0, 1)
    radius = np.interp(along, (0, 1), LEVER_WIDTHS) / 2
    canvas.darken(0.85 * shadow(cover(lever - 0.5), 2.4))
    canvas.darken(0.7 * cover(lever - 0.45))
    solid(canvas, lever, rounded(lever, radius), NICKEL, 0.4 + 1.3 * along)
    ball = disc(canvas, tip, BALL_RADIUS)
    canvas.darken(0.6 * shadow(cover(ball), 1.2))
    solid(canvas, ball, rounded(ball, BALL_RADIUS), NICKEL._replace(roughness=0.3), 1.7)
