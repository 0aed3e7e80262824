# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Random calls of grow(), region_statistics() and the extension module's
own functions with arguments of random types, shapes, layouts and values.
Each call must return or raise TypeError, ValueError or Cancelled; any
other exception is printed and ends the run with status 1, and a crash ends
it with the signal. Usage: fuzz_entry.py SEED CALLS"""

import sys

import numpy as np

import tarnex_srg as srg
from tarnex_srg import _tarnex_srg

DTYPES = [np.uint8, np.uint16, np.float32, np.int8, np.int16, np.int32, np.int64, np.uint32,
          np.uint64, np.float16, np.float64, np.bool_, np.complex64, ">u2", ">i4", object]
SPECIAL = [None, 0, -1, 3, 4, 6, 8, 26, 2**40, 1.5, float("nan"), float("inf"), -0.0, True,
           "luv", "rgb", "x", b"8", [], (1, 2), {}, np.int32(8), np.float32(2.0), lambda f: False,
           lambda f: 1 / 0, print, np.int8, "int16"]


def shape_of(rng):
    # Mostly images, volumes and colour images, which get past the first
    # checks; now and then any rank.
    ndim = int(rng.choice([0, 1, 2, 3, 4], p=[0.05, 0.05, 0.45, 0.4, 0.05]))
    shape = [int(rng.choice([0, 1, 2, 3, 5, 9], p=[0.04, 0.16, 0.2, 0.2, 0.2, 0.2]))
             for _ in range(ndim)]
    if ndim == 3 and rng.random() < 0.4:
        shape[2] = 3
    return tuple(shape)


def array_of(rng, shape=None, marks=False):
    shape = shape_of(rng) if shape is None else shape
    if marks and rng.random() < 0.7:
        # Markers, masks and labels that are mostly right.
        dtype = [np.int32, np.int64, np.uint8, np.bool_][int(rng.integers(4))]
        values = rng.choice([-1, 0, 0, 0, 1, 2, 3, 300], p=[0.01, 0.6, 0.1, 0.1, 0.08, 0.05,
                                                           0.05, 0.01], size=shape)
    else:
        dtype = DTYPES[int(rng.integers(len(DTYPES)))]
        values = rng.choice([-(2**40), -3, -1, 0, 1, 2, 3, 7, 255, 256, 65535, 2**24 + 1, 2**31],
                            size=shape)
    if np.dtype(dtype).kind == "b":
        array = values != 0
    else:
        with np.errstate(all="ignore"):
            array = values.astype(dtype)
    if array.ndim >= 2 and rng.random() < 0.3:
        array = np.asfortranarray(array)
    if array.ndim >= 1 and array.shape[0] > 1 and rng.random() < 0.3:
        array = array[::2]
    return array


def argument(rng, shape):
    pick = rng.random()
    if pick < 0.8:
        return array_of(rng, shape, marks=True)
    if pick < 0.9:
        return array_of(rng)
    return SPECIAL[int(rng.integers(len(SPECIAL)))]


def option(rng, shape):
    names = ["mode", "connectivity", "mask", "growth_limit", "boundaries", "progress",
             "labels_dtype", "return_means"]
    chosen = rng.choice(names, size=int(rng.integers(0, 3)), replace=False)
    return {str(name): argument(rng, shape) if name == "mask" or rng.random() < 0.2 else
            SPECIAL[int(rng.integers(len(SPECIAL)))] for name in chosen}


def call(rng):
    image = array_of(rng)
    shape = image.shape[:2] if image.ndim == 3 and rng.random() < 0.5 else image.shape
    markers = argument(rng, shape)
    what = rng.random()
    if what < 0.6:
        return srg.grow(image, markers, **option(rng, shape))
    if what < 0.75:
        return srg.region_statistics(markers, image)
    # The module's functions directly, with any arrays.
    low_level = [
        lambda: _tarnex_srg.grow_grey(image, markers, int(rng.integers(-1, 30)),
                                      argument(rng, shape), None, False, None, bool(rng.random() < 0.5)),
        lambda: _tarnex_srg.grow_colour(image, markers, int(rng.integers(-1, 4)), 8,
                                        argument(rng, shape), 1.0, True, None, True),
        lambda: _tarnex_srg.colour_statistics(markers, image),
        lambda: _tarnex_srg.grey_statistics(markers, image),
    ]
    return low_level[int(rng.integers(len(low_level)))]()


def main():
    seed, calls = int(sys.argv[1]), int(sys.argv[2])
    rng = np.random.default_rng(seed)
    for number in range(calls):
        try:
            call(rng)
        except (TypeError, ValueError, srg.Cancelled, ZeroDivisionError):
            # ZeroDivisionError: the progress callable's own error, passed on.
            pass
        except Exception as error:
            print(f"call {number} of seed {seed}: {type(error).__name__}: {error}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
