# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Seeded region growing over numpy arrays, exact to the bit.

``grow`` segments a grey image or volume, or a colour image, from seed
markers; ``region_statistics`` describes the regions of a result. Both run
the library's C++ entries, which release the GIL while they work, so calls
on separate threads (or Dask workers) run side by side.
"""

import collections

import numpy as np

from . import _arguments as _args
from . import _tarnex_srg

__version__ = _tarnex_srg.__version__

Cancelled = _tarnex_srg.Cancelled
Cancelled.__doc__ = "Raised by grow() when its progress callable cancels the run."
Cancelled.__module__ = __name__

_MODES = {"luv": _tarnex_srg.LUV, "rgb": _tarnex_srg.RGB, "gray": _tarnex_srg.GRAY}


def grow(image, markers, *, mode=None, connectivity=None, mask=None, growth_limit=None,
         boundaries=False, progress=None, labels_dtype=np.int32, return_means=False):
    """Grow one region per seed group over an image or a volume.

    Seeded region growing: every pixel that touches a region waits in one
    queue, keyed by the distance from its value to the region's mean at
    that moment, and the smallest key joins first; the result is fixed to
    the last tie, the same bytes as the library's C++ and Java entries.

    Parameters
    ----------
    image : array_like
        ``(H, W)`` grey image or ``(D, H, W)`` grey volume of ``uint8``,
        ``uint16`` or ``float32`` values (read in place when C-contiguous,
        otherwise copied once); ``int8``, ``int16``, ``int32``, ``int64``,
        ``uint32``, ``uint64``, ``float16`` and ``float64`` values are
        converted to ``float32`` when every one is exactly representable
        there (checked; otherwise ``ValueError`` names the first that is
        not). Or an ``(H, W, 3)`` colour image of ``uint8`` channels (other
        integer dtypes with every value in 0..255), with markers ``(H, W)``.
        Grey values may be NaN or infinite.
    markers : array_like of int
        The image's shape (``(H, W)`` for colour): 0 no seed, ``k >= 1`` a
        seed of group ``k``. Negative markers are refused.
    mode : {"luv", "rgb", "gray"}, optional
        Colour images only: the distance is taken in CIE L*u*v* (default),
        over the unscaled R, G, B, or over the mean of the channels.
    connectivity : int, optional
        The neighbourhood, as scikit-image counts it or as a neighbour
        count: in 2D 1 or 4 (faces: N, W, E, S in that order), 2 or 8
        (full, the default); in 3D 1 or 6 (faces), 2 or 18 (faces and
        edges), 3 or 26 (full, the default). The order in which neighbours
        are visited decides ties: 8 neighbours row by row, left to right
        (NW, N, NE, W, E, SW, S, SE), except on the bottom row away from
        the corners, where it is W, E, NW, N, NE; in a volume the offsets
        (dz, dy, dx) in lexicographic order. A volume of depth 1 is not a
        2D image: its order differs on the bottom row.
    mask : array_like of bool or int, optional
        The markers' shape; 0 (False) outside. An outside pixel is never
        reached (label 0); a marker on one is refused.
    growth_limit : float, optional
        At least 0: a pixel is queued only while its distance to the mean
        of the region reaching it is at most this; pixels never queued end
        unreached (label 0). In L*u*v* and RGB mode the distance is the
        squared Euclidean one.
    boundaries : bool, optional
        Pixels that touch two different regions when they are taken become
        boundary pixels (label -1) and join neither.
    progress : callable, optional
        Called on the calling thread with the fraction of pixels decided
        (about every 1 %, 1.0 last). Returning ``False`` (any false value
        but ``None``) cancels the run with `Cancelled`; an exception it
        raises ends the run and propagates. Whether given or not, each
        report lets Python handle pending signals, so Ctrl-C interrupts a
        long call with ``KeyboardInterrupt``.
    labels_dtype : dtype, optional
        A signed integer type for the labels, ``int32`` by default; refused
        up front if the largest marker does not fit.
    return_means : bool, optional
        Also return each pixel's region mean: ``float32`` of the image's
        shape for grey images (0 where no region), ``(H, W, 3)`` ``uint8``
        for colour (rounded to 8-bit RGB, black where no region).

    Returns
    -------
    labels : ndarray
        The markers' shape: ``k`` for the region of group ``k``, 0 for a
        pixel no region reached, -1 for a boundary pixel.
    means : ndarray
        Only with ``return_means``.

    Raises
    ------
    TypeError, ValueError
        For a bad argument, naming it and its value, before any work.
    Cancelled
        When `progress` returns ``False``. Nothing is returned or written.
    KeyboardInterrupt
        On Ctrl-C during the run.

    Notes
    -----
    A pixel taken from the queue joins the region of its neighbour (among
    region members) whose value is closest to its own, the first in
    neighbour order on a tie; in boundary mode it joins the one region its
    member neighbours belong to, or becomes a boundary pixel. Equal keys
    leave the queue in the order of its exact binary-heap steps. Group
    ``k``'s seeds enter the queue before group ``k + 1``'s, each group's in
    index order. Do not write to the input arrays while a call runs: it
    reads them without the GIL.

    Examples
    --------
    >>> import numpy as np, tarnex_srg as srg
    >>> image = np.array([[0, 0, 9, 9]], dtype=np.uint8)
    >>> srg.grow(image, np.array([[1, 0, 0, 2]]))
    array([[1, 1, 2, 2]], dtype=int32)
    """
    image = _args.as_array(image, "image")
    markers = _args.as_array(markers, "markers")
    colour = image.ndim == 3 and image.shape[2] == 3 and markers.ndim == 2
    if colour:
        shape = image.shape[:2]
    elif image.ndim in (2, 3):
        shape = image.shape
    else:
        raise ValueError(f"image has shape {_args.shape_text(image.shape)}; grow takes (H, W) or "
                         f"(D, H, W) grey, or (H, W, 3) colour with (H, W) markers")
    if min(image.shape) < 1:
        raise ValueError(f"image has shape {_args.shape_text(image.shape)}; every side must be "
                         f"at least 1")
    if mode is not None and not colour:
        raise ValueError(f"mode {mode!r} applies to colour images ((H, W, 3) with (H, W) "
                         f"markers); this image is grey, shape {_args.shape_text(image.shape)}")
    if colour and mode is None:
        mode = "luv"
    if colour and mode not in _MODES:
        raise ValueError(f"mode {mode!r} is not one of 'luv', 'rgb', 'gray'")
    marks, largest = _args.marker_values(markers, shape, image.shape)
    neighbours = _args.neighbour_count(connectivity, len(shape))
    inside = _args.mask_values(mask, shape, image.shape)
    limit = _args.growth_limit_value(growth_limit)
    boundaries = _args.flag(boundaries, "boundaries")
    return_means = _args.flag(return_means, "return_means")
    wanted = _args.labels_type(labels_dtype, largest)
    progress = _args.progress_callable(progress)

    if colour:
        labels, means = _tarnex_srg.grow_colour(
            _args.colour_values(image), marks, _MODES[mode], neighbours, inside, limit,
            boundaries, progress, return_means)
    else:
        labels, means = _tarnex_srg.grow_grey(
            _args.grey_values(image), marks, neighbours, inside, limit, boundaries, progress,
            return_means)
    if wanted != labels.dtype:
        labels = labels.astype(wanted)
    return (labels, means) if return_means else labels


Region = collections.namedtuple("Region", "label size mean bbox")
Region.__doc__ = """One region of a result.

label : int
    The region's seed group, from 1 on.
size : int
    Its pixel (voxel) count, at least 1.
mean : float or tuple of float
    The mean of its values (grey) or of each channel (colour): the exact
    sum over the region divided by the count, rounded once to double for
    8- and 16-bit values and colour; float32 values are summed in double,
    in index order. This is the mean of the region's values, not the
    running mean the growth compared pixels with (``grow``'s
    ``return_means``), which depends on the order in which pixels joined.
bbox : tuple of int
    ``(min_row, min_col, max_row, max_col)``, with ``min_plane`` and
    ``max_plane`` first in each half for volumes; the maxima are one past
    the last, as scikit-image's ``regionprops`` gives them, so
    ``image[bbox[0]:bbox[2], bbox[1]:bbox[3]]`` is the region's box.
"""


def region_statistics(labels, image):
    """Describe every region of a `grow` result.

    Parameters
    ----------
    labels : array_like of int
        A result of `grow`: ``k >= 1`` region ``k``, 0 unreached, -1
        boundary (neither belongs to a region).
    image : array_like
        The image grown over: grey of the labels' shape, or ``(H, W, 3)``
        colour with ``(H, W)`` labels.

    Returns
    -------
    list of Region
        One per label that holds a pixel, in label order.

    Examples
    --------
    >>> for region in region_statistics(labels, image):  # doctest: +SKIP
    ...     print(region.label, region.size, region.mean, region.bbox)
    """
    labels = _args.as_array(labels, "labels")
    image = _args.as_array(image, "image")
    if labels.dtype.kind not in "iu":
        raise TypeError(f"labels has dtype {labels.dtype}; labels are integers")
    colour = image.ndim == 3 and image.shape[2] == 3 and labels.ndim == 2
    shape = image.shape[:2] if colour else image.shape
    _args.check_shape(labels, "labels", shape, image.shape)
    if labels.size == 0:
        return []
    outside = (labels < -1) | (labels > labels.size)
    if outside.any():
        where = _args.first_index(outside)
        raise ValueError(f"labels has a value {int(labels[where])} at index {where}; labels are "
                         f"-1 (boundary), 0 (unreached) or k from 1 to the pixel count "
                         f"{labels.size}")
    marks = _args.in_place(labels, dtype=np.int32)
    if colour:
        rows = _tarnex_srg.colour_statistics(marks, _args.colour_values(image))
        return [Region(label, size, mean, (min_y, min_x, max_y + 1, max_x + 1))
                for label, size, mean, min_x, min_y, max_x, max_y in rows]
    if image.dtype.kind not in "iuf":
        raise TypeError(f"image has dtype {image.dtype}; expected grey numbers")
    if image.ndim not in (2, 3):
        raise ValueError(f"image has shape {_args.shape_text(image.shape)}; region_statistics "
                         f"takes (H, W) or (D, H, W) grey, or (H, W, 3) colour with (H, W) labels")
    rows = _tarnex_srg.grey_statistics(marks, _args.grey_values(image))
    if image.ndim == 2:
        return [Region(label, size, mean, (min_y, min_x, max_y + 1, max_x + 1))
                for label, size, mean, min_x, min_y, _, max_x, max_y, _ in rows]
    return [Region(label, size, mean, (min_z, min_y, min_x, max_z + 1, max_y + 1, max_x + 1))
            for label, size, mean, min_x, min_y, min_z, max_x, max_y, max_z in rows]


__all__ = ["grow", "region_statistics", "Region", "Cancelled", "__version__"]
