"""The metalwork: a brushed rack panel, the enamelled plate screwed onto it, and the vents."""

import numpy as np

from canvas import Box, around, bell, cover, ramp, tint
from layout import EDITOR, TUBE
from lighting import cast_shadow, inner_shadow, solid
from materials import ALUMINIUM, BAKELITE, BRASS, CAVITY, ENAMEL, STEEL
from shapes import disc, rectangle, rounded, spoke, stroke
from tool_bar import RAIL

RACK_PANEL = Box(0, RAIL.bottom, EDITOR.width, EDITOR.height - RAIL.bottom)
EAR_WIDTH = 30
PLATE = Box(EAR_WIDTH, RACK_PANEL.y + 3, EDITOR.width - 2 * EAR_WIDTH, RACK_PANEL.height - 5)
VENT_LENGTHS = (34, 44, 52, 58, 52, 44, 34)
VENT_PITCH = 10
VENT_CLEARANCE = 57  # from the tube's axis


def draw_chassis(panel):
    draw_rack_panel(panel.part(RACK_PANEL))
    draw_plate(panel.part(RACK_PANEL))
    for centre, turn in zip(corners(RACK_PANEL, EAR_WIDTH / 2, 34), (20, 62, 48, 8)):
        draw_rack_bolt(panel.part(around(centre, 18)), centre, turn)
    for centre, turn in zip(corners(PLATE, 10, 10), (35, 110, 160, 60)):
        draw_screw(panel.part(around(centre, 9)), centre, 3.8, BRASS, [turn])


def corners(box, inset_x, inset_y):
    return [(x, y) for x in (box.x + inset_x, box.right - inset_x) for y in (box.y + inset_y, box.bottom - inset_y)]


def light_pool(canvas):
    """The soft box is near: its light falls off across the panel."""
    return 0.42 + 0.95 * bell(np.hypot((canvas.x - 250) / 2.1, canvas.y - 50), 175)


def draw_rack_panel(canvas):
    sheet = rectangle(canvas, RACK_PANEL, 2)
    brushing = 1 + 0.06 * canvas.grain(21, 12, 0.15) + 0.02 * canvas.grain(22, 0.3, 0.3)
    sheen = 0.65 + 0.5 * bell(canvas.y - 115, 75)
    canvas.paint(np.ones_like(sheet), CAVITY)
    solid(canvas, sheet, rounded(sheet, 1.6), ALUMINIUM, brushing * sheen * (0.45 + 0.5 * light_pool(canvas)))


def draw_plate(canvas):
    plate, vents = rectangle(canvas, PLATE, 5), vent_slots(canvas)
    cast_shadow(canvas, plate - 0.5, 3.5)
    orange_peel = 0.02 * canvas.grain(23, 0.45, 0.45)
    mottle = 1 + 0.012 * canvas.grain(24, 7, 7)
    height = rounded(plate, 2.2) + rounded(-vents, 1.5) + orange_peel
    solid(canvas, plate, height, ENAMEL, light_pool(canvas) * mottle)
    canvas.paint(cover(vents), CAVITY + tint(ramp(np.sin(canvas.x * np.pi / 1.5), -0.5, 1), 0.025 * BRASS.colour))
    inner_shadow(canvas, vents, 2.5, 0.95)


def vent_slots(canvas):
    axis, middle = TUBE.centre[0], round(TUBE.centre[1]) + 4
    slots = []
    for row, length in enumerate(VENT_LENGTHS):
        y = middle + (row - len(VENT_LENGTHS) // 2) * VENT_PITCH
        slots += [stroke(canvas, (axis + side * VENT_CLEARANCE, y), (axis + side * (VENT_CLEARANCE + length), y), 4)
                  for side in (-1, 1)]
    return np.minimum.reduce(slots)


def draw_rack_bolt(canvas, centre, turn):
    x, y = centre
    slot = stroke(canvas, (x - 6, y), (x + 6, y), 10)
    solid(canvas, slot - 1, rounded(-slot, 1), ALUMINIUM)
    canvas.paint(cover(slot), CAVITY)
    washer = disc(canvas, centre, 8.2)
    cast_shadow(canvas, washer, 2.5)
    solid(canvas, washer, rounded(washer, 1.4), BAKELITE)
    draw_screw(canvas, centre, 6.2, STEEL, [turn, turn + 90], slot_length=0.5)


def draw_screw(canvas, centre, radius, material, slot_angles, slot_length=0.95):
    head = disc(canvas, centre, radius)
    reach = slot_length * radius
    slots = np.minimum.reduce([spoke(canvas, centre, angle, -reach, reach, 0.27 * radius) for angle in slot_angles])
    cast_shadow(canvas, head - 0.3, 2)
    solid(canvas, head, 0.55 * rounded(head, radius) + 0.6 * rounded(-slots, 0.6), material)
    canvas.darken(0.95 * cover(np.maximum(slots, head)))
