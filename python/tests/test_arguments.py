# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""What grow() accepts, converts and refuses: the dtype table, shapes,
memory layouts, both meanings of connectivity, and every argument's
refusal naming it."""

import doctest
import math
import os
import pathlib
import re
import sys

import numpy as np
import pytest

import tarnex_srg as srg
from tarnex_srg import _arguments

RNG = np.random.default_rng(7)
# Values every dtype of the table holds exactly, also as float32.
VALUES = RNG.integers(0, 100, size=(23, 31))
MARKERS = np.zeros((23, 31), dtype=np.int32)
MARKERS[2, 3], MARKERS[20, 25], MARKERS[11, 15] = 1, 2, 3
VOLUME = RNG.integers(0, 50, size=(6, 9, 11))
VOLUME_MARKERS = np.zeros((6, 9, 11), dtype=np.int32)
VOLUME_MARKERS[0, 0, 0], VOLUME_MARKERS[5, 8, 10], VOLUME_MARKERS[3, 4, 5] = 1, 2, 3
COLOUR = RNG.integers(0, 256, size=(23, 31, 3)).astype(np.uint8)


def reference(values=VALUES, markers=MARKERS, **options):
    return srg.grow(np.asarray(values, dtype=np.float32), markers, **options)


@pytest.mark.parametrize("dtype", ["uint8", "uint16", "float32", ">u2", ">f4",
                                   "int8", "int16", "int32", "int64", "uint32", "uint64",
                                   "float16", "float64"])
def test_every_accepted_dtype_gives_the_float32_result(dtype):
    labels, means = srg.grow(VALUES.astype(dtype), MARKERS, return_means=True)
    want_labels, want_means = reference(return_means=True)
    assert labels.dtype == np.int32
    np.testing.assert_array_equal(labels, want_labels)
    assert means.dtype == np.float32
    assert means.tobytes() == want_means.tobytes()


@pytest.mark.parametrize("dtype, value, shown", [
    ("int32", 2**24 + 1, "16777217"),
    ("int64", -(2**40 + 1), "-1099511627777"),
    ("uint32", 2**32 - 1, "4294967295"),
    ("uint64", 2**64 - 1, "18446744073709551615"),
    ("float64", 0.1, "0.1"),
    ("float64", 1e300, "1e+300"),
])
def test_a_value_float32_cannot_hold_is_refused_with_its_index(dtype, value, shown):
    image = VALUES.astype(dtype)
    image[4, 5] = value
    message = re.escape(f"image value {shown} at index (4, 5) is not exactly representable as "
                        f"float32") + ".*" + re.escape("image.astype(np.float32)")
    with pytest.raises(ValueError, match=message):
        srg.grow(image, MARKERS)


def test_float_values_that_are_not_numbers_pass_through_conversion():
    image = VALUES.astype(np.float64)
    image[0, :4] = [np.nan, np.inf, -np.inf, -0.0]
    want = reference(image.astype(np.float32))
    np.testing.assert_array_equal(srg.grow(image, MARKERS), want)


@pytest.mark.parametrize("image, error, message", [
    (VALUES.astype(bool), TypeError, "dtype bool"),
    (VALUES.astype(np.complex64), TypeError, "dtype complex64"),
    (VALUES.astype(object), TypeError, "dtype object"),
    (VALUES.astype(str), TypeError, "dtype <U"),
    (np.zeros(5, np.uint8), ValueError, r"shape \(5,\)"),
    (np.zeros((2, 3, 4, 5), np.uint8), ValueError, r"shape \(2, 3, 4, 5\)"),
    (np.zeros((0, 5), np.uint8), ValueError, r"shape \(0, 5\); every side must be at least 1"),
    (None, TypeError, "image is None"),
])
def test_images_that_are_refused(image, error, message):
    with pytest.raises(error, match=message):
        srg.grow(image, MARKERS)


def test_a_shape_mismatch_names_both_shapes():
    with pytest.raises(ValueError, match=r"^markers has shape \(100, 99\); image is \(100, 100\)$"):
        srg.grow(np.zeros((100, 100), np.uint8), np.zeros((100, 99), np.int32))
    with pytest.raises(ValueError, match=r"^mask has shape \(23, 30\); image is \(23, 31\)$"):
        srg.grow(VALUES, MARKERS, mask=np.ones((23, 30), bool))
    with pytest.raises(ValueError, match=r"^markers has shape \(23, 30\); image is \(23, 31, 3\)$"):
        srg.grow(COLOUR, MARKERS[:, :30])


@pytest.mark.parametrize("markers, error, message", [
    (MARKERS.astype(np.float64), TypeError, "markers has dtype float64"),
    (MARKERS.astype(bool), TypeError, "markers has dtype bool"),
    (np.where(MARKERS == 2, -3, MARKERS), ValueError,
     r"markers has a negative value -3 at index \(20, 25\)"),
    (np.where(MARKERS == 2, 714, MARKERS), ValueError,
     r"markers value 714 at index \(20, 25\) is above 713"),
])
def test_markers_that_are_refused(markers, error, message):
    with pytest.raises(error, match=message):
        srg.grow(VALUES, markers)


@pytest.mark.parametrize("layout", ["sliced", "fortran", "reversed"])
def test_any_memory_layout_gives_the_contiguous_result(layout):
    big_values = RNG.integers(0, 100, size=(46, 93))
    big_markers = np.zeros((46, 93), np.int64)
    big_markers[4, 9], big_markers[40, 75] = 1, 2
    view = {"sliced": lambda a: a[::2, ::3],
            "fortran": lambda a: np.asfortranarray(a[:23, :31]),
            "reversed": lambda a: a[:23, :31][::-1, ::-1]}[layout]
    image, markers = view(big_values.astype(np.uint16)), view(big_markers)
    mask = view(np.arange(46 * 93).reshape(46, 93) % 7 != 0)
    assert not image.flags.c_contiguous
    want = srg.grow(np.ascontiguousarray(image), np.ascontiguousarray(markers),
                    mask=np.ascontiguousarray(mask))
    np.testing.assert_array_equal(srg.grow(image, markers, mask=mask), want)
    colour = view(np.repeat(big_values.astype(np.uint8)[:, :, None], 3, axis=2))
    np.testing.assert_array_equal(srg.grow(colour, markers, mode="rgb"),
                                  srg.grow(np.ascontiguousarray(colour), markers, mode="rgb"))


def misaligned(array):
    """A C-contiguous copy of `array` one byte off its dtype's alignment."""
    raw = bytearray(array.nbytes + 1)
    view = np.frombuffer(raw, array.dtype, count=array.size, offset=1).reshape(array.shape)
    view[...] = array
    assert view.flags.c_contiguous and not view.flags.aligned
    return view


def test_misaligned_arrays_give_the_aligned_result():
    image = RNG.random((23, 31)).astype(np.float32)
    markers = np.zeros((23, 31), np.int32)
    markers[2, 3], markers[20, 25] = 1, 2
    want = srg.grow(image, markers)
    np.testing.assert_array_equal(srg.grow(misaligned(image), misaligned(markers)), want)
    want_regions = srg.region_statistics(want, image)
    assert srg.region_statistics(misaligned(want), misaligned(image)) == want_regions


@pytest.mark.parametrize("faces_full, counts", [((1, 2), (4, 8))])
def test_connectivity_both_ways_in_2d(faces_full, counts):
    for rank, count in zip(faces_full, counts):
        np.testing.assert_array_equal(srg.grow(VALUES, MARKERS, connectivity=rank),
                                      srg.grow(VALUES, MARKERS, connectivity=count))
    np.testing.assert_array_equal(srg.grow(VALUES, MARKERS), srg.grow(VALUES, MARKERS,
                                                                      connectivity=8))
    assert not np.array_equal(srg.grow(VALUES, MARKERS, connectivity=4),
                              srg.grow(VALUES, MARKERS, connectivity=8))


def test_connectivity_both_ways_in_3d():
    results = {}
    for rank, count in ((1, 6), (2, 18), (3, 26)):
        results[count] = srg.grow(VOLUME, VOLUME_MARKERS, connectivity=count)
        np.testing.assert_array_equal(srg.grow(VOLUME, VOLUME_MARKERS, connectivity=rank),
                                      results[count])
    np.testing.assert_array_equal(srg.grow(VOLUME, VOLUME_MARKERS), results[26])
    assert not np.array_equal(results[6], results[26])
    assert not np.array_equal(results[18], results[26])


@pytest.mark.parametrize("image, markers, connectivity, error, message", [
    (VALUES, MARKERS, 3, ValueError, "connectivity 3 does not apply to a 2D grid; use one of 1, 2, 4, 8"),
    (VALUES, MARKERS, 6, ValueError, "connectivity 6 does not apply to a 2D grid"),
    (VOLUME, VOLUME_MARKERS, 4, ValueError, "connectivity 4 does not apply to a 3D grid; use one of 1, 2, 3, 6, 18, 26"),
    (VOLUME, VOLUME_MARKERS, 0, ValueError, "connectivity 0 does not apply"),
    (COLOUR, MARKERS, 26, ValueError, "connectivity 26 does not apply to a 2D grid"),
    (VALUES, MARKERS, True, TypeError, "connectivity must be an integer, not True"),
    (VALUES, MARKERS, 8.0, TypeError, "connectivity must be an integer, not 8.0"),
])
def test_connectivity_refusals(image, markers, connectivity, error, message):
    with pytest.raises(error, match=message):
        srg.grow(image, markers, connectivity=connectivity)


def test_numpy_integers_count_as_connectivity():
    np.testing.assert_array_equal(srg.grow(VALUES, MARKERS, connectivity=np.int64(1)),
                                  srg.grow(VALUES, MARKERS, connectivity=4))


@pytest.mark.parametrize("options, error, message", [
    ({"growth_limit": -1.0}, ValueError, "growth_limit -1.0 must be at least 0"),
    ({"growth_limit": float("nan")}, ValueError, "growth_limit nan must be at least 0"),
    ({"growth_limit": "5"}, TypeError, "growth_limit must be a number, not '5'"),
    ({"growth_limit": np.longdouble("-1e-4000")}, ValueError, "growth_limit -1e-4000 must be at"),
    ({"boundaries": 1}, TypeError, "boundaries must be True or False, not 1"),
    ({"return_means": "yes"}, TypeError, "return_means must be True or False"),
    ({"progress": 5}, TypeError, "progress must be callable or None, not 5"),
    ({"labels_dtype": np.uint16}, TypeError, "labels_dtype must be a signed integer type"),
    ({"labels_dtype": "nonsense"}, TypeError, "labels_dtype 'nonsense' is not a numpy dtype"),
    ({"mode": "rgb"}, ValueError, "mode 'rgb' applies to colour images"),
    ({"mask": np.ones((23, 31), np.float32)}, TypeError, "mask has dtype float32"),
    ({"mask": MARKERS == 0}, ValueError, "marker 1 at index 65 lies outside the mask"),
])
def test_option_refusals(options, error, message):
    with pytest.raises(error, match=message):
        srg.grow(VALUES, MARKERS, **options)


@pytest.mark.parametrize("limit, double", [
    (2.5, 2.5),
    (2**53 + 1, 2.0**53),            # rounds down to nearest even
    (2**53 + 3, 2.0**53 + 2),        # would round up, past the limit
    (10**400, sys.float_info.max),   # beyond every double
    (np.longdouble("1e4000"), sys.float_info.max),
    (math.inf, math.inf),
])
def test_growth_limit_is_the_largest_double_not_above_it(limit, double):
    assert _arguments.growth_limit_value(limit) == double


def test_labels_dtype_is_checked_against_the_largest_marker():
    markers = MARKERS.copy()
    markers[0, 0] = 200
    with pytest.raises(ValueError, match="labels_dtype int8 cannot hold label 200"):
        srg.grow(VALUES, markers, labels_dtype=np.int8)
    wide = srg.grow(VALUES, markers, labels_dtype=np.int16)
    assert wide.dtype == np.int16
    np.testing.assert_array_equal(wide, srg.grow(VALUES, markers))
    assert srg.grow(VALUES, MARKERS, labels_dtype="int8").dtype == np.int8


def test_mask_limit_and_boundaries_take_effect():
    inside = np.ones((23, 31), dtype=np.uint8)
    inside[:, 10] = 0
    labels = srg.grow(VALUES, MARKERS, mask=inside)
    assert (labels[:, 10] == 0).all() and (labels[inside.astype(bool)] > 0).all()
    np.testing.assert_array_equal(srg.grow(VALUES, MARKERS, mask=inside.astype(bool)), labels)
    limited = srg.grow(VALUES, MARKERS, growth_limit=0.0)
    assert (limited == 0).sum() > 0 and set(np.unique(limited)) <= {0, 1, 2, 3}
    assert (srg.grow(VALUES, MARKERS, boundaries=True) == -1).any()


def test_colour_modes_and_means():
    results = {mode: srg.grow(COLOUR, MARKERS, mode=mode, return_means=True)
               for mode in ("luv", "rgb", "gray")}
    np.testing.assert_array_equal(srg.grow(COLOUR, MARKERS), results["luv"][0])
    assert not np.array_equal(results["luv"][0], results["rgb"][0])
    labels, means = results["rgb"]
    assert means.shape == (23, 31, 3) and means.dtype == np.uint8
    # Integer channels from 0 to 255 are colours too; other dtypes are not.
    np.testing.assert_array_equal(srg.grow(COLOUR.astype(np.int16), MARKERS, mode="rgb"), labels)
    with pytest.raises(TypeError, match="a colour image has dtype uint8"):
        srg.grow(COLOUR.astype(np.float32), MARKERS)
    wide = COLOUR.astype(np.int16)
    wide[1, 2, 0] = 256
    with pytest.raises(ValueError, match=r"image value 256 at index \(1, 2, 0\) is not a colour"):
        srg.grow(wide, MARKERS)
    with pytest.raises(ValueError, match="mode 'hsv' is not one of"):
        srg.grow(COLOUR, MARKERS, mode="hsv")


def test_progress_is_told_the_fraction_decided():
    told = []
    srg.grow(VALUES, MARKERS, progress=told.append)
    assert told == sorted(told) and told[-1] == 1.0 and len(told) > 10


def test_region_statistics_grey_volume_and_colour():
    labels = srg.grow(VALUES, MARKERS)
    regions = srg.region_statistics(labels, VALUES)
    assert [r.label for r in regions] == [1, 2, 3]
    for r in regions:
        rows, cols = np.nonzero(labels == r.label)
        assert r.size == rows.size
        assert r.mean == VALUES[labels == r.label].sum() / rows.size
        assert r.bbox == (rows.min(), cols.min(), rows.max() + 1, cols.max() + 1)
    volume_labels = srg.grow(VOLUME, VOLUME_MARKERS, connectivity=6)
    first = srg.region_statistics(volume_labels, VOLUME)[0]
    planes, rows, cols = np.nonzero(volume_labels == 1)
    assert first.bbox == (planes.min(), rows.min(), cols.min(),
                          planes.max() + 1, rows.max() + 1, cols.max() + 1)
    colour_labels = srg.grow(COLOUR, MARKERS, boundaries=True)
    for r in srg.region_statistics(colour_labels, COLOUR):
        member = colour_labels == r.label
        rows, cols = np.nonzero(member)
        assert r.size == rows.size
        assert r.mean == tuple(COLOUR[member][:, c].sum() / rows.size for c in range(3))
        assert r.bbox == (rows.min(), cols.min(), rows.max() + 1, cols.max() + 1)
    with pytest.raises(ValueError, match=r"labels has a value -2 at index \(0, 0\)"):
        srg.region_statistics(np.full((23, 31), -2), VALUES)


def test_version_is_the_library_version():
    cmake = (pathlib.Path(os.environ["SRG_SOURCE_DIR"]) / "CMakeLists.txt").read_text()
    assert srg.__version__ == re.search(r"project\(tarnex_srg VERSION ([0-9.]+)", cmake).group(1)


def test_the_docstring_examples_run():
    assert doctest.testmod(srg).failed == 0
