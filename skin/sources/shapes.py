"""Outlines as signed distances, and the edge profiles that turn them into heights.

np.minimum joins two shapes, np.maximum intersects them, and subtracting a number grows one.
Angles are in degrees, clockwise from straight up.
"""

import numpy as np
from scipy import ndimage

from canvas import SAMPLES


def towards(centre, angle, distance):
    return centre[0] + distance * np.sin(np.radians(angle)), centre[1] - distance * np.cos(np.radians(angle))


def radius_from(canvas, centre):
    return np.hypot(canvas.x - centre[0], canvas.y - centre[1])


def angle_from(canvas, centre):
    return np.degrees(np.arctan2(canvas.x - centre[0], centre[1] - canvas.y))


def disc(canvas, centre, radius):
    return radius_from(canvas, centre) - radius


def rectangle(canvas, box, corner=0):
    dx = abs(canvas.x - box.centre[0]) - box.width / 2 + corner
    dy = abs(canvas.y - box.centre[1]) - box.height / 2 + corner
    return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner


def polygon(canvas, centre, apothem, sides, turn=0):
    """A regular polygon, one of whose sides faces the angle `turn`."""
    sector = 360 / sides
    off_axis = (angle_from(canvas, centre) - turn + sector / 2) % sector - sector / 2
    return radius_from(canvas, centre) * np.cos(np.radians(off_axis)) - apothem


def stroke(canvas, start, end, width, end_width=None):
    """A line with round ends, tapering if `end_width` is given."""
    x, y = canvas.x - start[0], canvas.y - start[1]
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = np.clip((x * dx + y * dy) / (dx * dx + dy * dy), 0, 1)
    taper = 0 if end_width is None else end_width - width
    return np.hypot(x - along * dx, y - along * dy) - (width + along * taper) / 2


def path(canvas, points, width):
    return np.minimum.reduce([stroke(canvas, start, end, width) for start, end in zip(points, points[1:])])


def spoke(canvas, centre, angle, inner, outer, width, outer_width=None):
    return stroke(canvas, towards(centre, angle, inner), towards(centre, angle, outer), width, outer_width)


def arc(canvas, centre, inner, outer, start, end):
    radius, angle = radius_from(canvas, centre), angle_from(canvas, centre)
    return np.maximum(band(radius, inner, outer), np.radians(band(angle, start, end)) * radius)


def band(value, low, high):
    """Where `value` (a coordinate, a radius or another shape) lies between two limits."""
    return np.maximum(low - value, value - high)


def outline_of(mask):
    inside = mask > 0.5
    distance = ndimage.distance_transform_edt(~inside) - ndimage.distance_transform_edt(inside)
    return ndimage.gaussian_filter(distance / SAMPLES, 1.2)


def rounded(shape, radius):
    """The height of a slab whose edge is a quarter circle."""
    return radius * np.sqrt(1 - np.clip(shape / radius + 1, 0, 1) ** 2)


def chamfered(shape, width):
    """The height of a slab whose edge is cut at 45 degrees."""
    return np.minimum(-shape, width)
