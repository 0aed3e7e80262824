# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""The benchmark's synthetic 16-bit volume, made after bench/
SyntheticVolume.cpp (the same formulas in numpy): one smooth blob per 32^3 cell (jittered centre, random radius and
contrast) over a background of 20000 plus noise, a 3^3 seed cluster at each
blob's centre (groups 2, 3, ...) and one for the background at (2, 2, 2)."""

import numpy as np

CELL = 32
BACKGROUND = 20000
NOISE = 1500
JITTER = 4
MIN_RADIUS, MAX_RADIUS = 6, CELL // 2 - JITTER - 1
MASK = np.uint64(0xFFFFFFFFFFFFFFFF)


def mix(key):
    """SplitMix64's finaliser over uint64 keys (wrapping arithmetic)."""
    with np.errstate(over="ignore"):
        key = key + np.uint64(0x9E3779B97F4A7C15)
        key = (key ^ (key >> np.uint64(30))) * np.uint64(0xBF58476D1CE4E5B9)
        key = (key ^ (key >> np.uint64(27))) * np.uint64(0x94D049BB133111EB)
        return key ^ (key >> np.uint64(31))


def draw(key, low, high):
    return low + (mix(np.asarray(key, dtype=np.uint64)) % np.uint64(high - low + 1)).astype(np.int64)


def volume(side=256):
    cells = side // CELL
    k, j, i = np.meshgrid(np.arange(cells), np.arange(cells), np.arange(cells), indexing="ij")
    cell = ((k * cells + j) * cells + i).astype(np.uint64).ravel()
    half = CELL // 2
    eight = np.uint64(8)
    cx = i.ravel() * CELL + half + draw(cell * eight + np.uint64(0), -JITTER, JITTER)
    cy = j.ravel() * CELL + half + draw(cell * eight + np.uint64(1), -JITTER, JITTER)
    cz = k.ravel() * CELL + half + draw(cell * eight + np.uint64(2), -JITTER, JITTER)
    radius = draw(cell * eight + np.uint64(3), MIN_RADIUS, MAX_RADIUS)
    magnitude = draw(cell * eight + np.uint64(4), 6000, 25000)
    contrast = np.where(draw(cell * eight + np.uint64(5), 0, 2) == 0, -(magnitude // 2), magnitude)

    z, y, x = np.meshgrid(np.arange(side), np.arange(side), np.arange(side), indexing="ij",
                          sparse=True)
    of = ((z // CELL) * cells + y // CELL) * cells + x // CELL
    squared = (x - cx[of]) ** 2 + (y - cy[of]) ** 2 + (z - cz[of]) ** 2
    t = squared / (radius[of] * radius[of]).astype(np.float64)
    bump = np.where(t < 1, contrast[of] * (1 - t) * (1 - t), 0.0)
    index = np.arange(side ** 3, dtype=np.uint64).reshape(side, side, side)
    noise = draw(np.uint64(0x5EED0000000000) + index, -NOISE, NOISE)
    value = BACKGROUND + bump + noise
    values = np.where(value <= 0, 0, np.where(value >= 65535, 65535,
                                              np.floor(value + 0.5))).astype(np.uint16)
    markers = np.zeros((side, side, side), np.int32)
    markers[1:4, 1:4, 1:4] = 1
    for b in range(cell.size):
        markers[cz[b] - 1:cz[b] + 2, cy[b] - 1:cy[b] + 2, cx[b] - 1:cx[b] + 2] = b + 2
    return values, markers
