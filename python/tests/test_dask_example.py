# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""The Dask example on a LocalCluster of 2 worker processes gives, for
every block, the labels of the direct call."""

import os
import pathlib
import sys

import numpy as np
from dask.distributed import Client, LocalCluster

import tarnex_srg as srg

EXAMPLES = pathlib.Path(os.environ["SRG_SOURCE_DIR"]) / "examples/python"
sys.path.insert(0, str(EXAMPLES))
import dask_stack  # noqa: E402


def test_every_block_equals_the_direct_call(monkeypatch):
    # The worker processes import the example's module by name.
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join([str(EXAMPLES), os.environ["PYTHONPATH"]]))
    images, markers = dask_stack.synthetic_stack(6, side=96, blobs=5, seed=4)
    volumes = np.stack([images[:3], images[3:]])
    volume_markers = np.stack([markers[:3], markers[3:]])
    options = dict(boundaries=True, labels_dtype=np.int16)
    with LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        stack = dask_stack.segment_stack(images, markers, **options)
        assert stack.numblocks == (6, 1, 1)
        got = stack.compute()
        got_volumes = dask_stack.segment_stack(volumes, volume_markers, connectivity=6).compute()
        assert len(client.scheduler_info()["workers"]) == 2
    assert got.dtype == np.int16
    for i in range(6):
        np.testing.assert_array_equal(got[i], srg.grow(images[i], markers[i], **options))
    for i in range(2):
        np.testing.assert_array_equal(got_volumes[i],
                                      srg.grow(volumes[i], volume_markers[i], connectivity=6))
