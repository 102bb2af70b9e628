"""Typefaces, and setting a line of text."""

from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from canvas import SAMPLES, Box
from shapes import towards

LEGEND_FACE = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf"
FIGURE_FACE = "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf"
SCRIPT_FACE = "/usr/share/fonts/opentype/lobstertwo/LobsterTwo-BoldItalic.otf"


class Style(NamedTuple):
    face: str
    cap_height: float
    tracking: float = 0


def load(style):
    def sized(size):
        return ImageFont.truetype(style.face, size, layout_engine=ImageFont.Layout.BASIC)

    cap_height_per_mille = -sized(1000).getbbox("H", anchor="ls")[1]
    return sized(round(1000 * style.cap_height * SAMPLES / cap_height_per_mille))


def text_mask(canvas, text, centre, style):
    """The mask of one line whose capitals are centred on `centre`."""
    font, tracking = load(style), style.tracking * SAMPLES
    left = (centre[0] - canvas.box.x) * SAMPLES - (font.getlength(text) + tracking * (len(text) - 1)) / 2
    baseline = (centre[1] + style.cap_height / 2 - canvas.box.y) * SAMPLES
    sheet = Image.new("L", canvas.x.shape[::-1])
    for index, letter in enumerate(text):
        x = round(left + font.getlength(text[:index + 1]) - font.getlength(letter) + index * tracking)
        ImageDraw.Draw(sheet).text((x, round(baseline)), letter, 255, font, anchor="ls")
    return np.asarray(sheet, np.float32) / 255


def beyond_mark(centre, angle, radius, text, style):
    """The centre for a scale's figure that just clears `radius`, with its baseline on a whole pixel."""
    width, height = load(style).getlength(text) / SAMPLES, style.cap_height
    reach = np.hypot(width * np.sin(np.radians(angle)), height * np.cos(np.radians(angle))) / 2
    x, y = towards(centre, angle, radius + reach)
    return x, round(y + height / 2) - height / 2


def print_text(canvas, text, centre, style, ink):
    reach = len(text) * (style.cap_height + style.tracking)
    part = canvas.part(Box(centre[0] - reach, centre[1] - style.cap_height, 2 * reach, 2 * style.cap_height + 1))
    part.paint(text_mask(part, text, centre, style), ink)
