# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Checks and conversions of grow()'s arguments, each refusal naming the
argument and its value before any work is done."""

import math
import numbers
import operator

import numpy as np

# Grey dtypes the engine reads in place.
NATIVE_GREY = (np.dtype(np.uint8), np.dtype(np.uint16), np.dtype(np.float32))
# Grey dtypes converted to float32 where every value is exactly
# representable there (float16 always is).
CONVERTIBLE_GREY = tuple(np.dtype(t) for t in (
    np.int8, np.int16, np.int32, np.int64, np.uint32, np.uint64, np.float16, np.float64))

CONNECTIVITY = {
    # ndim: {what the caller may pass: the neighbour count}
    2: {1: 4, 2: 8, 4: 4, 8: 8},
    3: {1: 6, 2: 18, 3: 26, 6: 6, 18: 18, 26: 26},
}

MODES = ("luv", "rgb", "gray")


def shape_text(shape):
    return "(" + ", ".join(str(int(s)) for s in shape) + ("," if len(shape) == 1 else "") + ")"


def first_index(flags):
    """The index, as a tuple, of the first true element of `flags`."""
    return tuple(int(i) for i in np.unravel_index(int(np.argmax(flags)), flags.shape))


def as_array(value, name):
    if value is None:
        raise TypeError(f"{name} is None; expected an array")
    try:
        array = np.asarray(value)
    except Exception as error:
        raise TypeError(f"{name} cannot be made into an array: {error}") from None
    if array.dtype == object or array.dtype.kind in "USVMmO":
        raise TypeError(f"{name} has dtype {array.dtype}, not numbers")
    return array


def native_order(array):
    """The array in the machine's byte order (the values unchanged)."""
    if array.dtype.byteorder not in ("=", "|") and array.dtype != array.dtype.newbyteorder("="):
        return array.astype(array.dtype.newbyteorder("="))
    return array


def exactly_float32(array, name):
    """`array` as float32, refused if any value would change."""
    with np.errstate(over="ignore", invalid="ignore"):
        converted = array.astype(np.float32)
    if array.dtype.kind == "f":
        back = converted.astype(array.dtype)
        changed = ~((back == array) | (np.isnan(back) & np.isnan(array)))
    else:
        # An integer is a float32 exactly when it is an odd number below
        # 2**24 times a power of two (or 0).
        if array.dtype.kind == "i":
            magnitude = np.abs(array.astype(np.int64)).view(np.uint64)
        else:
            magnitude = array.astype(np.uint64)
        lowest_bit = magnitude & (~magnitude + np.uint64(1))
        odd = magnitude // np.where(lowest_bit == 0, np.uint64(1), lowest_bit)
        changed = odd >= np.uint64(1 << 24)
    if changed.any():
        where = first_index(changed)
        value = array[where].item()
        becomes = converted[where].item()
        if array.dtype.kind != "f":
            becomes = int(becomes)
        raise ValueError(
            f"{name} value {value!r} at index {where} is not exactly representable as float32 "
            f"(it would become {becomes!r}); convert the {name} yourself, for instance "
            f"{name}.astype(np.float32), if that rounding is acceptable")
    return converted


def in_place(array, dtype=None):
    """`array` as a C-contiguous, aligned ndarray of `dtype`, copied only
    where it is not one already: the library reads it where it lies."""
    array = np.ascontiguousarray(array, dtype=dtype)
    return array if array.flags.aligned else array.copy()


def grey_values(image):
    """The grey image as uint8, uint16 or float32, C-contiguous."""
    image = native_order(image)
    if image.dtype in NATIVE_GREY:
        return in_place(image)
    if image.dtype in CONVERTIBLE_GREY:
        return in_place(exactly_float32(image, "image"))
    if image.dtype == np.bool_:
        raise TypeError("image has dtype bool; grow takes grey values (uint8, uint16, float32, "
                        "or integers and floats exactly representable as float32); pass "
                        "image.astype(np.uint8) to grow over 0 and 1")
    raise TypeError(f"image has dtype {image.dtype}; grow takes uint8, uint16 or float32 grey "
                    f"values, other integers and floats where exactly representable as float32, "
                    f"or (H, W, 3) uint8 colour")


def colour_values(image):
    """The colour image as C-contiguous uint8; other integer dtypes only
    when every value lies in 0..255."""
    if image.dtype == np.uint8:
        return in_place(image)
    if image.dtype.kind in "iu":
        outside = (image < 0) | (image > 255)
        if outside.any():
            where = first_index(outside)
            raise ValueError(f"image value {image[where]!r} at index {where} is not a colour "
                             f"channel from 0 to 255")
        return in_place(image.astype(np.uint8))
    raise TypeError(f"a colour image has dtype uint8 (channels 0 to 255), not {image.dtype}; "
                    f"for values from 0 to 1 pass (image * 255).round().astype(np.uint8)")


def check_shape(array, name, shape, image_shape):
    if array.shape != tuple(shape):
        raise ValueError(f"{name} has shape {shape_text(array.shape)}; image is "
                         f"{shape_text(image_shape)}")


def marker_values(markers, shape, image_shape):
    """The markers as C-contiguous int32 of `shape`, and the largest one."""
    if markers.dtype.kind not in "iu":
        raise TypeError(f"markers has dtype {markers.dtype}; markers are integers (0 no seed, "
                        f"k >= 1 a seed of group k)")
    check_shape(markers, "markers", shape, image_shape)
    if markers.dtype.kind == "i" and (markers < 0).any():
        where = first_index(markers < 0)
        raise ValueError(f"markers has a negative value {int(markers[where])} at index {where}; "
                         f"0 is no seed and k >= 1 a seed of group k")
    largest = int(markers.max())
    limit = min(int(np.iinfo(np.int32).max), markers.size)
    if largest > limit:
        where = first_index(markers == largest)
        raise ValueError(f"markers value {largest} at index {where} is above {limit}, the most "
                         f"groups an image of {markers.size} elements can have")
    return in_place(markers, dtype=np.int32), largest


def mask_values(mask, shape, image_shape):
    if mask is None:
        return None
    mask = as_array(mask, "mask")
    if mask.dtype != np.bool_ and mask.dtype.kind not in "iu":
        raise TypeError(f"mask has dtype {mask.dtype}; a mask is bool or integers (0 outside)")
    check_shape(mask, "mask", shape, image_shape)
    return in_place(mask != 0, dtype=np.uint8)


def neighbour_count(connectivity, ndim):
    if connectivity is None:
        return 0
    if isinstance(connectivity, (bool, np.bool_)) or not isinstance(connectivity, numbers.Integral):
        raise TypeError(f"connectivity must be an integer, not {connectivity!r}")
    counts = CONNECTIVITY[ndim]
    value = operator.index(connectivity)
    if value not in counts:
        choices = ", ".join(str(k) for k in counts)
        raise ValueError(f"connectivity {value} does not apply to a {ndim}D grid; use one of "
                         f"{choices}")
    return counts[value]


def growth_limit_value(limit):
    if limit is None:
        return None
    if isinstance(limit, (bool, np.bool_)) or not isinstance(limit, numbers.Real):
        raise TypeError(f"growth_limit must be a number, not {limit!r}")
    # The sign is read before rounding to a double, which can make a tiny
    # negative value -0.0.
    if not limit >= 0:
        raise ValueError(f"growth_limit {limit!r} must be at least 0 (and not NaN)")
    try:
        with np.errstate(over="ignore"):
            value = float(limit)
    except OverflowError:
        value = math.inf
    # Keys are doubles: the largest double not above the limit keeps every
    # key's comparison with it as it is.
    if value > limit:
        value = math.nextafter(value, 0.0)
    return value


def flag(value, name):
    if not isinstance(value, (bool, np.bool_)):
        raise TypeError(f"{name} must be True or False, not {value!r}")
    return bool(value)


def labels_type(dtype, largest):
    try:
        wanted = np.dtype(dtype)
    except TypeError:
        raise TypeError(f"labels_dtype {dtype!r} is not a numpy dtype") from None
    if wanted.kind != "i":
        raise TypeError(f"labels_dtype must be a signed integer type (labels hold -1 for "
                        f"boundaries), not {wanted}")
    if largest > np.iinfo(wanted).max:
        raise ValueError(f"labels_dtype {wanted} cannot hold label {largest}, the largest marker")
    return wanted


def progress_callable(progress):
    if progress is not None and not callable(progress):
        raise TypeError(f"progress must be callable or None, not {progress!r}")
    return progress
