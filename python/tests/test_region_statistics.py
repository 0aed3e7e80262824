# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""region_statistics() of grey results, which the library computes
(greyRegionStatistics): every region of the labels with its size, box and
the mean of its samples, equal to the bit to a computation in numpy of the
same rule, for 8-bit, 16-bit and float images and volumes; that mean is not
the running mean the growth compared pixels with."""

import struct

import numpy as np
import pytest

import tarnex_srg as srg
from tarnex_srg import _tarnex_srg

NEGATIVE_QUIET_NAN = struct.unpack("<d", struct.pack("<Q", 0xFFF8000000000000))[0]


def bits(value):
    return struct.pack("<d", value)


def numpy_statistics(labels, image):
    """The rule in numpy: each region's samples summed in double in index
    order, over its count; a sum that becomes NaN stays at the NaN sample
    that made it so, or, if the sum of both infinities did, at the negative
    quiet NaN; the box from the pixels' indices."""
    flat = labels.ravel()
    regions = []
    # Signalling NaNs become quiet ones, and sums of both infinities NaN.
    with np.errstate(invalid="ignore"):
        values = image.ravel().astype(np.float64)
        for k in np.unique(flat[flat > 0]):
            inside = flat == k
            samples = values[inside]
            sums = np.cumsum(samples)  # one addition after the other
            mean = sums[-1] / samples.size
            turned = np.flatnonzero(np.isnan(sums))
            if turned.size:
                first = samples[turned[0]]
                mean = first if np.isnan(first) else NEGATIVE_QUIET_NAN
            where = np.unravel_index(np.flatnonzero(inside), labels.shape)
            box = tuple(int(a.min()) for a in where) + tuple(int(a.max()) + 1 for a in where)
            regions.append((int(k), int(samples.size), bits(mean), box))
    return regions


def grey_image(rng, shape, dtype):
    if dtype != np.float32:
        return rng.integers(0, np.iinfo(dtype).max + 1, size=shape).astype(dtype)
    image = (rng.standard_normal(shape) * 1000).astype(np.float32)
    pick = rng.random(shape)
    image[pick < 0.04] = np.nan
    image[(pick >= 0.04) & (pick < 0.07)] = np.inf
    image[(pick >= 0.07) & (pick < 0.10)] = -np.inf
    image.view(np.uint32)[pick > 0.98] = 0xFFC00123  # a NaN with a payload and a sign
    image.view(np.uint32)[(pick > 0.96) & (pick <= 0.98)] = 0x7F800001  # a signalling NaN
    return image


@pytest.mark.parametrize("dtype", [np.uint8, np.uint16, np.float32])
@pytest.mark.parametrize("shape", [(17, 23), (5, 9, 11), (1, 7, 8)])
def test_grey_statistics_are_the_sample_means_of_the_regions(dtype, shape):
    rng = np.random.default_rng([np.dtype(dtype).itemsize, *shape])
    for _ in range(20):
        image = grey_image(rng, shape, dtype)
        markers = np.where(rng.random(shape) < 0.05, rng.integers(1, 6, size=shape), 0)
        mask = (markers != 0) | (rng.random(shape) < 0.85)
        labels = srg.grow(image, markers, mask=mask, boundaries=bool(rng.random() < 0.5))
        got = [(r.label, r.size, bits(r.mean), r.bbox) for r in srg.region_statistics(labels, image)]
        assert got == numpy_statistics(labels, image)


def test_the_sample_mean_is_not_the_running_mean():
    # Every pixel joins region 1; the growth's mean, rounded to float as
    # each pixel joined, ends one float step above 5 / 6.
    image = np.array([[0, 0, 0, 0, 3, 2]], dtype=np.uint8)
    labels, means = srg.grow(image, np.array([[1, 0, 0, 0, 0, 0]]), return_means=True)
    (region,) = srg.region_statistics(labels, image)
    assert bits(region.mean) == bits(5 / 6)
    assert means[0, 0] == np.float32(float.fromhex("0x1.aaaaacp-1"))
    assert np.float32(region.mean) != means[0, 0]


@pytest.mark.parametrize("labels, image, error, message", [
    (np.ones(5, np.int32), np.ones(5, np.uint8), ValueError,
     r"^image has shape \(5,\); region_statistics takes \(H, W\) or \(D, H, W\) grey"),
    (np.ones((2, 2), np.int32), np.full((2, 2), 2**25 + 1), ValueError,
     r"image value 33554433 at index \(0, 0\) is not exactly representable as float32"),
    (np.ones((2, 2), np.int32), np.ones((2, 2), np.complex64), TypeError,
     r"image has dtype complex64; expected grey numbers"),
])
def test_grey_refusals(labels, image, error, message):
    with pytest.raises(error, match=message):
        srg.region_statistics(labels, image)


def test_the_module_refuses_what_the_library_refuses():
    labels = np.array([[0, 0, 0], [0, 0, 7]], np.int32)
    with pytest.raises(ValueError, match=r"^greyRegionStatistics\(\): label 7 at index 5 is "
                                         r"neither a region \(1 to 6\) nor 0 or -1$"):
        _tarnex_srg.grey_statistics(labels, np.zeros((2, 3), np.float32))
    with pytest.raises(TypeError, match="image must be a C-contiguous uint8, uint16 or float32"):
        _tarnex_srg.grey_statistics(labels, np.zeros((2, 3), np.float64))
    with pytest.raises(ValueError, match="labels has shape"):
        _tarnex_srg.grey_statistics(labels, np.zeros((3, 2), np.uint8))
