#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""tarnex_srg.grow() beside scikit-image's watershed and the plain C++ call.

    PYTHONPATH=build/bench/python /usr/bin/python3 bench/python/bench_grow.py \\
        [--photos ../shared/photos] [--entry-time build/bench/bench/python/srg_entry_time] \\
        [--runs 5] [--skip-volume]

Cases: the photo (oi.png, its seed strokes oi-seeds.png: strong red group 1,
strong blue group 2) in L*u*v* mode, and its grey channel (R + G + B) / 3
scaled to 16 bits (x 257) as a grey image; watershed gets the 8-bit grey
channel and the 16-bit image with the same markers. The 256^3 synthetic
16-bit volume with 513 groups, 6 neighbours (watershed connectivity 1).
Times are the best of --runs calls, grow and watershed alternating; the C++
entry (srg_entry_time, the module's own static library) runs as many times
in a process of its own. Then 4 threads each growing a copy of the 16-bit
photo against one call, and the peak memory of one call: tracemalloc's
peak (numpy's arrays) and the growth of the peak resident set.
"""

import argparse
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import tracemalloc

import numpy as np
from PIL import Image
from skimage.segmentation import watershed

import tarnex_srg as srg

HERE = pathlib.Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import synthetic_volume  # noqa: E402
from skimage_watershed import reset_peak, status_bytes  # noqa: E402


def photo(folder):
    rgb = np.asarray(Image.open(folder / "oi.png").convert("RGB"))
    strokes = np.asarray(Image.open(folder / "oi-seeds.png").convert("RGB")).astype(int)
    r, g, b = strokes[..., 0], strokes[..., 1], strokes[..., 2]
    markers = np.zeros(rgb.shape[:2], np.int32)
    markers[(r >= 200) & (g <= 60) & (b <= 60)] = 1
    markers[(b >= 200) & (r <= 60) & (g <= 60)] = 2
    return rgb, markers


def best_ms(call, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append((time.perf_counter() - start) * 1e3)
    return min(times)


def alternate(calls, runs):
    """The best time of each call, the calls taking turns."""
    best = [float("inf")] * len(calls)
    for _ in range(runs):
        for k, call in enumerate(calls):
            best[k] = min(best[k], best_ms(call, 1))
    return best


def entry_ms(tool, kind, values, markers, a, b, runs):
    with tempfile.TemporaryDirectory() as folder:
        values_path, markers_path = f"{folder}/values", f"{folder}/markers"
        np.ascontiguousarray(values).tofile(values_path)
        np.ascontiguousarray(markers, dtype=np.int32).tofile(markers_path)
        out = subprocess.run([tool, kind, values_path, markers_path, str(a), str(b), str(runs)],
                             capture_output=True, text=True, check=True).stdout
    return min(float(line) for line in out.split())


def peak_memory(call):
    """(tracemalloc peak, resident peak growth) of one call, in bytes."""
    reset_peak()
    before = status_bytes("VmRSS")
    tracemalloc.start()
    result = call()
    _, traced = tracemalloc.get_traced_memory()
    tracemalloc.stop()
    resident = status_bytes("VmHWM") - before
    del result
    return traced, resident


MEMORY_CASES = {
    "photo, L\\*u\\*v\\*": lambda rgb, markers, grey16: lambda: srg.grow(rgb, markers),
    "photo, 16-bit grey": lambda rgb, markers, grey16: lambda: srg.grow(grey16, markers),
    "photo, 16-bit grey, Fortran order (one copy)":
        lambda rgb, markers, grey16: (lambda f: lambda: srg.grow(f, markers))(
            np.asfortranarray(grey16)),
}


def photo_inputs(folder):
    rgb, markers = photo(folder)
    channel_sum = rgb.astype(np.int32).sum(axis=2)
    grey8 = ((channel_sum + 1) // 3).astype(np.uint8)
    grey16 = ((channel_sum * 257 + 1) // 3).astype(np.uint16)
    return rgb, markers, grey8, grey16


def measure_memory_here(folder, case):
    """One call's peak memory, in this process, which has made no call
    before (so that no memory freed by an earlier call hides its use)."""
    rgb, markers, _, grey16 = photo_inputs(folder)
    traced, resident = peak_memory(MEMORY_CASES[case](rgb, markers, grey16))
    print(traced / markers.size, resident / markers.size)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--photos", type=pathlib.Path, default=root.parent / "shared/photos")
    parser.add_argument("--entry-time", default=str(root / "build/bench/bench/python/srg_entry_time"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--skip-volume", action="store_true")
    parser.add_argument("--memory-of", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.memory_of:
        return measure_memory_here(args.photos, args.memory_of)

    rgb, markers, grey8, grey16 = photo_inputs(args.photos)
    height, width = markers.shape
    print(f"tarnex_srg {srg.__version__}; photo {width} x {height}, best of {args.runs}")
    print("| case | grow ms | ns per pixel | C++ entry ms | Python overhead | watershed ms | "
          "grow / watershed |")
    print("|---|---|---|---|---|---|---|")

    def row(name, pixels, grow_call, cxx, shed_call):
        grow_ms, shed_ms = alternate([grow_call, shed_call], args.runs)
        overhead = (grow_ms / cxx - 1) * 100
        print(f"| {name} | {grow_ms:,.0f} | {grow_ms * 1e6 / pixels:,.0f} | {cxx:,.0f} | "
              f"{overhead:+.1f} % | {shed_ms:,.0f} | {grow_ms / shed_ms:.2f} |", flush=True)

    cxx = entry_ms(args.entry_time, "photo", rgb, markers, width, height, args.runs)
    row("photo, L\\*u\\*v\\*", width * height, lambda: srg.grow(rgb, markers), cxx,
        lambda: watershed(grey8, markers))
    cxx = entry_ms(args.entry_time, "grey16", grey16, markers, width, height, args.runs)
    row("photo, 16-bit grey", width * height, lambda: srg.grow(grey16, markers), cxx,
        lambda: watershed(grey16, markers))
    if not args.skip_volume:
        values, seeds = synthetic_volume.volume(256)
        runs = max(1, args.runs // 2)
        cxx = entry_ms(args.entry_time, "volume", values, seeds, 256, 6, runs)
        grow_ms, shed_ms = alternate([lambda: srg.grow(values, seeds, connectivity=6),
                                      lambda: watershed(values, seeds, connectivity=1)], runs)
        print(f"| 256³ volume, 6 neighbours | {grow_ms:,.0f} | {grow_ms * 1e6 / values.size:,.0f} | "
              f"{cxx:,.0f} | {(grow_ms / cxx - 1) * 100:+.1f} % | {shed_ms:,.0f} | "
              f"{grow_ms / shed_ms:.2f} |", flush=True)

    copies = [grey16.copy() for _ in range(4)]
    one = best_ms(lambda: srg.grow(copies[0], markers), args.runs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        def four():
            list(pool.map(lambda image: srg.grow(image, markers), copies))
        four_ms = best_ms(four, args.runs)
    print(f"\n4 threads, one 16-bit photo each: {four_ms:,.0f} ms wall against {one:,.0f} ms "
          f"for one call ({four_ms / one:.2f} times)")

    print("\n| call | tracemalloc peak, bytes per pixel | resident peak growth, bytes per pixel |")
    print("|---|---|---|")
    for case in MEMORY_CASES:
        # A fixed mmap threshold: large blocks freed before the call go back
        # to the system instead of being reused unseen by the call.
        out = subprocess.run([sys.executable, __file__, "--photos", str(args.photos),
                              "--memory-of", case], capture_output=True, text=True, check=True,
                             env=dict(os.environ, MALLOC_MMAP_THRESHOLD_="131072")).stdout.split()
        print(f"| {case} | {float(out[0]):.1f} | {float(out[1]):.1f} |")


if __name__ == "__main__":
    main()
