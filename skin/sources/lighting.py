"""The studio: one soft box above and to the left of the camera, and the dim room that it lights."""

from typing import NamedTuple

import numpy as np

from canvas import SAMPLES, blur, cover, ramp, shift, tint
from shapes import angle_from, radius_from

KEY = np.array([-0.42, -0.66, 0.62], np.float32)  # towards the soft box
KEY_ANGLE = np.degrees(np.arctan2(KEY[0], -KEY[1]))
KEY_SIZE = 0.07  # 1 - cosine of its angular radius
KEY_POWER = 7.0
AMBIENT = 0.3
SHADOW_RUN = (0.36, 0.62)  # how far a shadow falls per unit of height


class Material(NamedTuple):
    colour: np.ndarray
    roughness: float
    metal: bool = False
    gloss: float = 0.04  # what a non-metal mirrors when seen square on


def normals(height):
    dy, dx = np.gradient(height, 1 / SAMPLES)
    return np.dstack([-dx, -dy, np.ones_like(dx)]) / np.sqrt(dx * dx + dy * dy + 1)[..., None]


def reflection(normal, roughness):
    """The brightness of the studio as a surface mirrors it to the camera."""
    ray = 2 * normal[..., 2:] * normal - np.float32([0, 0, 1])
    spread = KEY_SIZE + roughness ** 2
    soft_box = KEY_POWER * (KEY_SIZE / spread) * np.exp((ray @ KEY - 1) / spread)
    ceiling = 0.5 * ramp(-ray[..., 1], -0.25 - roughness, 0.35 + roughness)
    desk = 0.22 * ramp(ray[..., 1], 0.6, 0.95)
    face = 0.5 * KEY_POWER * (KEY_SIZE / spread) ** 4 * ramp(ray @ KEY, 1 - spread, 1 - 0.6 * spread)  # if polished
    return soft_box + face + (0.03 + ceiling + desk) * ramp(ray[..., 2], -1.2, 0.1)


def shade(height, material):
    """The light that leaves a surface. A flat matt one shows its own colour."""
    normal = normals(height)
    mirrored = reflection(normal, material.roughness)
    if material.metal:
        return tint(mirrored, material.colour)
    diffuse = AMBIENT + (1 - AMBIENT) * np.clip(normal @ KEY, 0, 1) / KEY[2]
    fresnel = material.gloss * (1 + 6 * (1 - normal[..., 2]) ** 3)
    return tint(diffuse, material.colour) + (fresnel * mirrored)[..., None]


def solid(canvas, shape, height, material, finish=1.0):
    """Paints a lit body. `finish` scales its brightness, per sample if need be."""
    canvas.paint(cover(shape), tint(finish, shade(height, material)))


def spun_finish(canvas, centre):
    """Lathe marks, which draw the light out into a bow tie."""
    off_key = np.radians(angle_from(canvas, centre) - KEY_ANGLE)
    grooves = np.random.default_rng(3).standard_normal(400)
    marks = np.interp(radius_from(canvas, centre) * 3, np.arange(grooves.size), grooves)
    bow_tie = 1.55 * np.cos(off_key) ** 16 + 0.75 * np.cos(off_key) ** 2 + 0.4 * np.sin(off_key) ** 20
    return (0.42 + bow_tie * (1 + 0.2 * np.cos(off_key))) * (1 + 0.07 * marks)


def shadow(mask, height):
    return blur(shift(mask, SHADOW_RUN[0] * height, SHADOW_RUN[1] * height), 0.25 + 0.24 * height)


def cast_shadow(canvas, shape, height, strength=0.8):
    """The shadow of a body that stands on the surface: tight at its foot, soft further out."""
    mask = cover(shape)
    lit = np.prod([1 - 0.85 * shadow(mask, height * part) for part in (0.12, 0.5, 1.0)], axis=0)
    canvas.darken(strength * (1 - lit))


def inner_shadow(canvas, opening, depth, strength=0.8):
    """The shadow that the rim of an opening throws on what lies `depth` behind it."""
    canvas.darken(strength * cover(opening) * shadow(cover(-opening), depth))
