# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""grow() reproduces the recorded grid results of tests/engine/
frozen-results.txt: 4- and 8-neighbour images, 6-, 18- and 26-neighbour
volumes (depth 1 among them), with and without a mask and a growth limit,
in both modes, over grey engine images, 8-bit, 16-bit and float samples,
and RGB images. Every case that grow can express is run through it with
connectivity=, mask=, growth_limit= and boundaries=, and the digest of its
outcome, with grow's labels and (grey) means in it, must equal the recorded
one; the srg_engine_outcomes helper gives the rest of what a record digests
(contours, joining order, RGB float means) from the engine's run.

What grow cannot express: the L*u*v* records (their values are L*u*v*
triples, which no 8-bit RGB image converts to), RGB volumes (grow takes
colour images in 2D only), RGB cases with channels that are not 0 to 255,
and cases whose seeds markers cannot say (a voxel seeded twice, a group's
seeds out of index order, a group above the element count)."""

import collections

import numpy as np

import frozen_cases
import tarnex_srg as srg

CASES = 300
KINDS = ("grey", "rgb", "samples-8", "samples-16", "samples-float")
MODES = ("nearest", "boundary")


def grown(case, boundaries):
    options = dict(connectivity=case.connectivity, boundaries=boundaries)
    if case.masked:
        options["mask"] = case.mask
    if case.limited:
        options["growth_limit"] = case.limit
    if case.kind == "rgb":
        labels = srg.grow(case.values.astype(np.uint8), case.markers(), mode="rgb", **options)
        return labels, None
    return srg.grow(case.values, case.markers(), return_means=True, **options)


def test_grow_gives_the_recorded_grid_digests():
    recorded = frozen_cases.recorded_digests(lambda key: key[0] == "grid" and key[1] in KINDS)
    runs = []
    for kind in KINDS:
        for number in range(CASES):
            case = frozen_cases.GridCase(kind, number)
            if case.expressible():
                runs += [(case, False), (case, True)]

    # Every kind, connectivity, mask, limit and mode is replayed (RGB in 2D):
    # 131 of the 300 cases of each grey kind, 51 RGB ones.
    replayed = collections.Counter((case.kind, case.connectivity, case.masked, case.limited,
                                    boundaries) for case, boundaries in runs)
    for kind in KINDS:
        for connectivity in (4, 8) if kind == "rgb" else frozen_cases.GRID_CONNECTIVITIES:
            for masked in (False, True):
                for limited in (False, True):
                    for boundaries in (False, True):
                        count = replayed[kind, connectivity, masked, limited, boundaries]
                        assert count >= 2, (f"only {count} {kind} runs of {connectivity} "
                                            f"neighbours, masked {masked}, limited {limited}, "
                                            f"boundaries {boundaries}")
    depth_one = sum(case.volume and case.depth == 1 for case, _ in runs)
    assert depth_one >= 20, f"only {depth_one} runs of volumes of depth 1"

    outcomes = frozen_cases.engine_outcomes(runs)
    mismatches = []
    for case, boundaries in runs:
        width, height, contours, members, colours = frozen_cases.parse_outcome(
            next(outcomes), case.kind)
        assert (height, width) == (case.height * case.depth, case.width)
        labels, means = grown(case, boundaries)
        # grow's engine has a seedless group 0 before the case's groups,
        # which moves every label up by one (unreached 0, boundary -1).
        data = frozen_cases.outcome_bytes(width, height, labels.ravel() - 1,
                                          means.ravel() if means is not None else colours,
                                          contours, members)
        digest = format(frozen_cases.fnv1a(data), "x")
        want = recorded["grid", case.kind, MODES[boundaries], case.number]
        if digest != want:
            mismatches.append(f"grid {case.kind} {MODES[boundaries]} case {case.number}: "
                              f"{digest}, recorded {want}")
    assert not mismatches, "\n".join(mismatches[:20])
