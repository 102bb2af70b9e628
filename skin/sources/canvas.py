"""A supersampled drawing surface.

Positions and lengths are in the editor's logical pixels, y pointing down. Colours are linear light. A shape is a
signed distance per sample, negative inside (see shapes.py); a mask is a coverage from 0 to 1 per sample.
"""

import copy
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy import ndimage

SAMPLES = 6  # per logical pixel, each way; reduces evenly to 1x and 2x


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def grown(self, margin):
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)


def around(centre, reach):
    return Box(*centre, 0, 0).grown(reach)


def colour(code):
    """Linear light from an sRGB code such as "#ffb040"."""
    value = np.array(list(bytes.fromhex(code[1:])), np.float32) / 255
    return np.where(value <= 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)


def to_srgb(light):
    light = np.clip(light, 0, 1)
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def cover(shape):
    """The mask of a shape."""
    return np.clip(0.5 - shape * SAMPLES, 0, 1)


def ramp(value, start, end):
    """0 at `start`, easing to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    return np.exp(-((value / width) ** 2))


def blur(field, radius):
    return ndimage.gaussian_filter(field, np.multiply(radius, SAMPLES), mode="nearest", truncate=3)


def shift(field, dx, dy):
    return ndimage.shift(field, (dy * SAMPLES, dx * SAMPLES), order=0, mode="nearest")


def tint(amount, light):
    """An amount per sample times a colour."""
    return np.asarray(amount)[..., None] * light


class Canvas:
    """Premultiplied colour and coverage over `box`; `x` and `y` hold the position of every sample."""

    def __init__(self, box):
        self.box = box
        columns, rows = round(box.width * SAMPLES), round(box.height * SAMPLES)
        self.x, self.y = np.meshgrid(box.x + (np.arange(columns, dtype=np.float32) + 0.5) / SAMPLES,
                                     box.y + (np.arange(rows, dtype=np.float32) + 0.5) / SAMPLES)
        self.light = np.zeros((rows, columns, 3), np.float32)
        self.alpha = np.zeros((rows, columns), np.float32)

    def part(self, box):
        """A window on this canvas: what is drawn there lands here, at the cost of the smaller area only."""
        left, top = max(int(box.x), self.box.x), max(int(box.y), self.box.y)
        right, bottom = min(int(box.right), self.box.right), min(int(box.bottom), self.box.bottom)
        window = np.s_[(top - self.box.y) * SAMPLES:(bottom - self.box.y) * SAMPLES,
                       (left - self.box.x) * SAMPLES:(right - self.box.x) * SAMPLES]
        part = copy.copy(self)
        part.box = Box(left, top, right - left, bottom - top)
        part.x, part.y, part.light, part.alpha = (field[window] for field in (self.x, self.y, self.light, self.alpha))
        return part

    def copy(self):
        return copy.deepcopy(self)

    def paint(self, mask, light):
        self.light += tint(mask, light - self.light)
        self.alpha += mask * (1 - self.alpha)

    def darken(self, mask):
        self.paint(mask, 0)

    def glow(self, amount, light):
        """Adds light to what is already there."""
        self.light += tint(amount * self.alpha, light)

    def keep(self, mask):
        self.light *= mask[..., None]
        self.alpha *= mask

    def grain(self, seed, width, height):
        """Noise of unit deviation whose specks are about `width` by `height`."""
        noise = np.random.default_rng(seed).standard_normal(self.x.shape, np.float32)
        noise = ndimage.gaussian_filter(noise, (height * SAMPLES, width * SAMPLES), mode="wrap")
        return noise / noise.std()

    def image(self, scale):
        """RGBA at `scale` pixels per logical pixel. Averaged after the sRGB curve, so lettering keeps its weight."""
        def reduced(field):
            step = SAMPLES // scale
            return field.reshape(field.shape[0] // step, step, field.shape[1] // step, step, -1).mean((1, 3))

        def unmultiplied(light, alpha):
            return light / np.maximum(alpha, 1e-6)

        alpha = self.alpha[..., None]
        encoded, alpha = reduced(to_srgb(unmultiplied(self.light, alpha)) * alpha), reduced(alpha)
        pixels = np.rint(255 * np.clip(np.dstack([unmultiplied(encoded, alpha), alpha]), 0, 1)).astype(np.uint8)
        pixels[pixels[..., 3] == 0] = 0
        return Image.fromarray(pixels)
