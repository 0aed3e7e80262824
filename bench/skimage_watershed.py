#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""scikit-image's watershed on a volume that srg_bench wrote, timed per call.

Usage: skimage_watershed.py VALUES SEEDS SIDE CONNECTIVITY RUNS

VALUES holds SIDE**3 unsigned 16-bit samples (native byte order), x fastest;
SEEDS holds (index, marker) pairs of 32-bit ints for the seed voxels. The
markers array is rebuilt from them before the calls. Connectivity 6, 18 or 26
is scikit-image's 1, 2 or 3. Prints one line per call: its milliseconds and
the growth of the process's peak resident memory during it, in bytes (the
peak is reset through /proc/self/clear_refs before each call).
"""

import sys
import time

import numpy as np
from skimage.segmentation import watershed

SKIMAGE_CONNECTIVITY = {6: 1, 18: 2, 26: 3}


def status_bytes(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise RuntimeError(field + " missing from /proc/self/status")


def reset_peak():
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")


def main():
    values_path, seeds_path, side, connectivity, runs = sys.argv[1:6]
    side, runs = int(side), int(runs)
    connectivity = SKIMAGE_CONNECTIVITY[int(connectivity)]
    values = np.fromfile(values_path, dtype=np.uint16).reshape(side, side, side)
    pairs = np.fromfile(seeds_path, dtype=np.int32).reshape(-1, 2)
    markers = np.zeros(side**3, dtype=np.int32)
    markers[pairs[:, 0]] = pairs[:, 1]
    markers = markers.reshape(side, side, side)
    del pairs
    for _ in range(runs):
        reset_peak()
        before = status_bytes("VmRSS")
        start = time.perf_counter()
        labels = watershed(values, markers, connectivity=connectivity)
        seconds = time.perf_counter() - start
        print(f"{seconds * 1e3:.3f} {status_bytes('VmHWM') - before}", flush=True)
        del labels


if __name__ == "__main__":
    main()
