#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Segments a stack of images on a Dask cluster, one grow() call per image.

Each image of the stack is one block of a dask array, and map_blocks runs
tarnex_srg.grow on each block in whichever worker Dask picks; a call
releases the GIL, so a worker's threads grow side by side too. A stack of
volumes, shape (N, D, H, W) in blocks of (1, D, H, W), goes the same way.
What does not split is one image or volume: the order in which its pixels
join their regions is global, so one exact result is one call.

    /usr/bin/python3 examples/python/dask_stack.py [IMAGES] [WORKERS]

builds a synthetic stack of IMAGES (default 16) 512 x 512 16-bit images,
segments it on a LocalCluster of WORKERS (default 2) worker processes and
prints each image's region sizes.
"""

import sys
import time

import dask.array as da
import numpy as np
from dask.distributed import Client, LocalCluster

import tarnex_srg as srg


def synthetic_stack(count, side=512, blobs=12, seed=0):
    """`count` 16-bit images of bright blobs on a noisy background, and
    their markers: one seed per blob (groups 1..blobs) and the background
    at the corners (group blobs + 1)."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:side, 0:side]
    images = np.empty((count, side, side), np.uint16)
    markers = np.zeros((count, side, side), np.int32)
    for i in range(count):
        image = rng.normal(8000, 1500, (side, side))
        centres = rng.integers(side // 10, side - side // 10, size=(blobs, 2))
        for group, (cy, cx) in enumerate(centres, start=1):
            radius = rng.uniform(side / 40, side / 15)
            image += 30000 * np.exp(-((y - cy) ** 2 + (x - cx) ** 2) / (2 * radius ** 2))
            markers[i, cy, cx] = group
        for corner in ((0, 0), (0, -1), (-1, 0), (-1, -1)):
            markers[(i,) + corner] = blobs + 1
        images[i] = np.clip(image, 0, 65535)
    return images, markers


def _grow_block(image_block, marker_block, options):
    # One block is one image (or volume): its leading axis has length 1.
    return srg.grow(image_block[0], marker_block[0], **options)[np.newaxis]


def segment_stack(images, markers, **options):
    """The labels of every image of a (N, H, W) or (N, D, H, W) stack, as a
    lazy dask array: one grow() call per image, with the same options."""
    images = da.asarray(images)
    markers = da.asarray(markers)
    per_image = (1,) + images.shape[1:]
    return da.map_blocks(_grow_block, images.rechunk(per_image), markers.rechunk(per_image),
                         options=options, dtype=np.dtype(options.get("labels_dtype", np.int32)))


def main(count=16, workers=2):
    images, markers = synthetic_stack(count)
    with LocalCluster(n_workers=workers, threads_per_worker=2, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        started = time.perf_counter()
        labels = segment_stack(images, markers, connectivity=4).compute()
        took = time.perf_counter() - started
    print(f"{count} images of {images.shape[1]} x {images.shape[2]} on {workers} workers: "
          f"{took:.2f} s")
    for i, image_labels in enumerate(labels):
        sizes = np.bincount(image_labels.ravel())[1:]
        print(f"image {i}: region sizes {sizes.tolist()}")


if __name__ == "__main__":
    main(*(int(a) for a in sys.argv[1:3]))
