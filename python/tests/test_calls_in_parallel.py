# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Calls on separate threads, which run without the GIL, give the results
of the same calls one after the other."""

import concurrent.futures
import threading
import time

import numpy as np

import tarnex_srg as srg


def inputs(seed):
    rng = np.random.default_rng(seed)
    image = rng.integers(0, 4000, size=(120, 140)).astype(np.uint16)
    markers = np.zeros(image.shape, np.int32)
    for group in range(1, 6):
        markers[tuple(rng.integers(0, 120, 1)), tuple(rng.integers(0, 140, 1))] = group
    return image, markers


def test_threads_give_the_serial_results():
    cases = [inputs(seed) for seed in range(8)]
    calls = [dict(connectivity=c, boundaries=b) for c in (4, 8) for b in (False, True)]
    serial = [[srg.grow(image, markers, **call) for call in calls] for image, markers in cases]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        futures = [[pool.submit(srg.grow, image, markers, **call) for call in calls]
                   for image, markers in cases]
        for want, got in zip(serial, futures):
            for labels, future in zip(want, got):
                np.testing.assert_array_equal(future.result(), labels)


def test_a_call_lets_other_threads_run():
    # While one call grows a volume, with no progress callable (which would
    # run Python code), the main thread must get the GIL and count on.
    rng = np.random.default_rng(3)
    volume = rng.integers(0, 60000, size=(64, 128, 128)).astype(np.uint16)
    markers = np.zeros(volume.shape, np.int32)
    markers[0, 0, 0], markers[-1, -1, -1] = 1, 2
    done = threading.Event()
    ticks_during_call = []

    def run():
        srg.grow(volume, markers)
        done.set()

    worker = threading.Thread(target=run)
    worker.start()
    ticks = 0
    while not done.is_set():
        ticks += 1
        time.sleep(0.0005)
    worker.join()
    assert ticks > 20
