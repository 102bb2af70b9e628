"""Joining frames into the one-column strips that the widgets read."""

import numpy as np
from PIL import Image
from scipy.spatial import cKDTree

from layout import STRIP_SCALE

PALETTE_SIZE = 256
PALETTE_ROUNDS = 20


def strip(frames, scale=STRIP_SCALE):
    return Image.fromarray(np.vstack([np.asarray(frame.image(scale)) for frame in frames]))


def with_palette(image):
    """An opaque image in 256 colours, undithered: as a PNG it has no row filters and little to inflate."""
    codes = np.asarray(image).view("<u4")[..., 0]
    distinct, index, counts = np.unique(codes, return_inverse=True, return_counts=True)
    colours = distinct.view(np.uint8).reshape(-1, 4)[:, :3].astype(float)
    palette = fit_palette(colours, counts ** 0.75)
    nearest = cKDTree(palette).query(colours)[1].astype(np.uint8)
    result = Image.fromarray(nearest[index].reshape(codes.shape))
    result.putpalette(palette.astype(np.uint8).tobytes())
    return result


def fit_palette(colours, weights):
    """Weighted k-means."""
    palette = np.random.default_rng(1).choice(colours, PALETTE_SIZE, replace=False, p=weights / weights.sum())
    for _ in range(PALETTE_ROUNDS):
        nearest = cKDTree(palette).query(colours)[1]
        for entry in np.unique(nearest):
            palette[entry] = np.average(colours[nearest == entry], axis=0, weights=weights[nearest == entry])
    return np.rint(palette)
