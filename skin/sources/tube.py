"""A double triode in its glass envelope. `heat` runs from 0, cold, to 1, fully driven."""

import numpy as np

from canvas import Box, bell, blur, colour, cover, ramp, tint
from layout import TUBE
from lighting import cast_shadow, normals, reflection, solid
from materials import AMBER, ANODE, BAKELITE, BRASS, CAVITY, DAYLIGHT, EMBER, GETTER, HEATER, MICA, STEEL
from shapes import band, outline_of, path, rectangle, rounded, stroke

AXIS = TUBE.centre[0]
RADIUS = 20.5
TIP, CROWN, SHOULDER, FOOT = 66, 73, 89, 151  # heights along the envelope
MICAS = (98, 132)
SECTIONS = (AXIS - 8.5, AXIS + 8.5)
ANODE_WIDTH = 13
PINS = (-13, -8.5, -3, 3, 8.5, 13)
GLASS = colour("#b8c8c8")


def draw_tube(canvas, heat):
    glass = envelope(canvas)
    cast_shadow(canvas, glass, 12, 0.6 * (1 - heat))
    canvas.darken(0.78 * cover(glass))
    canvas.glow(heat * cover(glass) * inner_light(canvas), 0.2 * EMBER)
    draw_leads(canvas, heat)
    draw_anodes(canvas, heat)
    draw_micas(canvas, heat)
    draw_getter(canvas, glass)
    draw_glass(canvas, glass, heat)
    draw_socket(canvas, heat)
    draw_heaters(canvas, heat)


def envelope(canvas):
    across = abs(canvas.x - AXIS)
    dome = (across / RADIUS) ** 2.2 + (np.maximum(SHOULDER - canvas.y, 0) / (SHOULDER - CROWN)) ** 2.2 < 1
    body = rectangle(canvas, Box(AXIS - RADIUS, CROWN, 2 * RADIUS, FOOT + 3 - CROWN), 7) < 0
    pip = stroke(canvas, (AXIS, TIP + 1.5), (AXIS, CROWN + 2), 3, 7) < 0
    return outline_of(blur((dome & body | pip).astype(np.float32), 1))


def inner_light(canvas):
    """How much of the heaters' light reaches each place: most of it escapes at the two ends of the anodes."""
    ends = sum(bell(canvas.y - y, 9) for y in (MICAS[0] - 2, MICAS[1] + 3))
    return (0.35 + ends) * bell(canvas.x - AXIS, 17)


def draw_electrode(canvas, shape, height, material, heat, pickup=0.5):
    solid(canvas, shape, height, material, 1 - 0.7 * heat)
    facing = 0.4 + 1.2 * (1 - normals(height)[..., 2])
    canvas.glow(heat * pickup * cover(shape) * facing * inner_light(canvas), EMBER)


def draw_wire(canvas, points, width, material, heat):
    wire = path(canvas, points, width)
    draw_electrode(canvas, wire, rounded(wire, width / 2), material, heat, 0.8)


def draw_leads(canvas, heat):
    top, bottom = MICAS
    rods = [section + offset for section in SECTIONS for offset in (-5, 0, 5)]
    for rod, pin in zip(rods, PINS):
        draw_wire(canvas, [(rod, top - 4), (rod, bottom + 5), (AXIS + 0.8 * pin, FOOT - 8), (AXIS + 0.8 * pin, FOOT)],
                  1.2, STEEL, heat)
    draw_wire(canvas, [(AXIS, top), (AXIS, top - 8)], 1, STEEL, heat)
    draw_wire(canvas, [(AXIS - 8, top - 8), (AXIS + 8, top - 8)], 1.8, STEEL, heat)


def draw_anodes(canvas, heat):
    top, bottom = MICAS
    for x in SECTIONS:
        wings = rectangle(canvas, Box(x - ANODE_WIDTH / 2, top + 1, ANODE_WIDTH, bottom - top - 2), 0.6)
        draw_electrode(canvas, wings, rounded(wings, 0.8), ANODE, heat, 0.03)
        sleeve = rectangle(canvas, Box(x - 4, top + 1, 8, bottom - top - 2), 0.6)
        ribs = sum(bell(canvas.y - y, 0.9) for y in np.linspace(top + 6, bottom - 6, 5)) * ramp(sleeve, -0.6, -2)
        cast_shadow(canvas, sleeve, 1.6, 0.6)
        draw_electrode(canvas, sleeve, rounded(sleeve, 1.8) - 0.6 * ribs, ANODE, heat, 0.08)
        canvas.paint(cover(inspection_slot(canvas, x)), CAVITY)


def inspection_slot(canvas, x):
    middle = np.mean(MICAS)
    return stroke(canvas, (x, middle - 3), (x, middle + 3), 2)


def draw_micas(canvas, heat):
    for y in MICAS:
        wafer = (np.hypot((canvas.x - AXIS) / (RADIUS - 1.5), (canvas.y - y) / 1.4) - 1) * 1.4
        draw_electrode(canvas, wafer, rounded(wafer, 1), MICA, heat, 0.7)


def draw_getter(canvas, glass):
    """The mirror that the getter leaves inside the dome."""
    edge = SHOULDER - 4 + 0.5 * canvas.grain(5, 2, 2) - 0.006 * (canvas.x - AXIS) ** 2
    mirrored = reflection(normals(glass_height(glass)), GETTER.roughness)
    canvas.paint(cover(glass + 0.7) * ramp(canvas.y - edge, 2.5, -2), tint(0.75 * mirrored, GETTER.colour))


def glass_height(glass):
    """Blurred most along the middle, where the distances from the two sides meet in a crease."""
    height = rounded(glass, RADIUS)
    return height + ramp(glass, -0.5, -4) * (blur(height, 2.2) - height)


def draw_glass(canvas, glass, heat):
    inside, across = cover(glass), (canvas.x - AXIS) / RADIUS
    wall = inside * bell(glass + 0.5, 0.7)
    canvas.darken(0.6 * inside * bell(glass + 2, 1.2))
    canvas.glow((1 - 0.6 * heat) * (wall * (0.26 - 0.13 * across) + 0.03 * inside * ramp(glass, -8, 0)), GLASS)
    canvas.glow(heat * 0.55 * wall * ramp(canvas.y, TIP, MICAS[0]), AMBER)

    # The soft box, drawn out along the cylinder, and its echo from the far wall.
    length = ramp(canvas.y, CROWN + 3, SHOULDER) * ramp(canvas.y, FOOT - 1, MICAS[0])
    streak = blur(cover(band(glass, -5.6, -3.2)), 0.25) * (across < 0)
    echo = blur(cover(band(glass, -4.4, -3.4)), 0.35) * (across > 0)
    canvas.glow(length * (0.5 * streak + 0.14 * echo), DAYLIGHT)


def draw_socket(canvas, heat):
    barrel = np.sqrt(np.maximum((RADIUS + 4) ** 2 - (canvas.x - AXIS) ** 2, 0))
    for box, material in ((Box(AXIS - RADIUS - 1, FOOT - 1, 2 * RADIUS + 2, 9), BAKELITE),
                          (Box(AXIS - RADIUS - 3, FOOT + 4, 2 * RADIUS + 6, 9), BRASS)):
        shape = rectangle(canvas, box, 1.5)
        solid(canvas, shape, rounded(shape, 1.2) + 0.7 * barrel + 0.18 * (canvas.y - FOOT), material, 0.7)
        canvas.glow(heat * 0.5 * cover(shape) * bell(canvas.y - box.y, 0.9) * bell(canvas.x - AXIS, 22), EMBER)


def draw_heaters(canvas, heat):
    top, bottom = MICAS
    hot = [inspection_slot(canvas, x) + 0.3 for x in SECTIONS]
    hot += [stroke(canvas, (x, y), (x, y + 3), 2) for x in SECTIONS for y in (top - 5, bottom + 2)]
    mask = cover(np.minimum.reduce(hot))
    for radius, strength, light in ((0.3, 3.4, HEATER), (1.3, 2.4, AMBER), (3.5, 2.6, EMBER), (9, 1.2, EMBER)):
        canvas.glow(heat * strength * blur(mask, radius), light)
