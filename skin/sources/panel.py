"""The editor's background: everything that never moves."""

from badges import draw_badges
from canvas import Canvas
from chassis import draw_chassis
from knob import draw_knob_shadow
from layout import EDITOR
from legends import KNOBS, draw_legends
from meter import draw_meter_housing
from tool_bar import draw_rail
from tube_bay import draw_bay_surround


def background():
    panel = Canvas(EDITOR)
    draw_rail(panel)
    draw_chassis(panel)
    for _, box, _ in KNOBS:
        draw_knob_shadow(panel, box.centre)
    draw_bay_surround(panel)
    draw_meter_housing(panel)
    draw_legends(panel)
    draw_badges(panel)
    return panel.image(1).convert("RGB")
