"""The preset display's font, from the glyphs drawn in display_font.txt.

That file holds the 95 printable ASCII characters in order, in blocks of rows. A blank parts one glyph from the next;
each glyph is as wide as the editor's table of widths says, its gap to the next included.
"""

from pathlib import Path

import numpy as np
from PIL import Image

GLYPHS = Path(__file__).with_suffix(".txt")
OPACITY = {".": 0, "+": 130, "#": 255}
LIGHT_BLUE = (160, 220, 255)
HEIGHT = 16
TOP_MARGIN = 3


def font_image():
    ink = np.hstack([read_block(block) for block in GLYPHS.read_text().strip().split("\n\n")])
    image = Image.new("RGBA", (ink.shape[1], HEIGHT), LIGHT_BLUE)
    image.putalpha(Image.fromarray(np.pad(ink, ((TOP_MARGIN, HEIGHT - TOP_MARGIN - len(ink)), (0, 0)))))
    return image


def read_block(block):
    return np.uint8([[OPACITY[dot] for dot in row if dot != " "] for row in block.splitlines()])
