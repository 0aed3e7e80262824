# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""grow() reproduces the recorded engine results of tests/engine/
frozen-results.txt: every grey and RGB case that markers can express (a
pixel seeded for one group at most, each group's seeds in index order; RGB
channels 0 to 255) is run through grow, and the digest of its outcome, with
grow's labels and (grey) means in it, must equal the recorded one. The rest
of what a record digests, the contours, each region's joining order and the
RGB float means, is not part of grow's result; the srg_engine_outcomes
helper gives those from the engine's run of the same case."""

import numpy as np

import frozen_cases
import tarnex_srg as srg

CASES = 1000
MODES = ("nearest", "boundary")


def recorded_digests():
    # Only the 2D grey and RGB records of the plateau cases; the grid records
    # are test_frozen_grid_results.py's, the others (L*u*v*, records of
    # other runs) the C++ test's.
    return frozen_cases.recorded_digests(
        lambda key: len(key) == 3 and key[0] in ("grey", "rgb") and key[1] in MODES)


def grown(case, image, boundaries):
    markers = case.markers(image)
    if case.kind == "grey":
        labels, means = srg.grow(image, markers, boundaries=boundaries, return_means=True)
        return labels, means
    labels = srg.grow(image.astype(np.uint8), markers, mode="rgb", boundaries=boundaries)
    return labels, None


def test_grow_gives_the_recorded_digests():
    recorded = recorded_digests()
    runs = []
    for kind in ("grey", "rgb"):
        for number in range(CASES):
            case = frozen_cases.Case(kind, number)
            if case.expressible():
                runs += [(case, False), (case, True)]
    for kind in ("grey", "rgb"):
        replayed = sum(case.kind == kind and not boundaries for case, boundaries in runs)
        assert replayed >= 300, f"only {replayed} {kind} cases replayed"

    outcomes = frozen_cases.engine_outcomes(runs)
    mismatches = []
    for case, boundaries in runs:
        digest = 0xCBF29CE484222325
        for image in case.images:
            width, height, contours, members, colours = frozen_cases.parse_outcome(
                next(outcomes), case.kind)
            assert (height, width) == image.shape[:2]
            labels, means = grown(case, image, boundaries)
            # grow's engine has a seedless group 0 before the case's groups,
            # which moves every label up by one (unreached 0, boundary -1).
            engine_labels = labels.ravel() - 1
            data = frozen_cases.outcome_bytes(width, height, engine_labels,
                                              means.ravel() if means is not None else colours,
                                              contours, members)
            digest = frozen_cases.fnv1a(data, digest)
        want = recorded[case.kind, MODES[boundaries], case.number]
        if format(digest, "x") != want:
            mismatches.append(f"{case.kind} {'boundary' if boundaries else 'nearest'} case "
                              f"{case.number}: {digest:x}, recorded {want}")
    assert not mismatches, "\n".join(mismatches[:20])
