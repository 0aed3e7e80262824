# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Random bad calls never crash the interpreter: fuzz_entry.py runs them in
a process of its own, which must end normally. Its address space is held
to 4 GiB, so that an argument that makes a call allocate without bound
shows as a MemoryError instead of exhausting the machine."""

import pathlib
import resource
import subprocess
import sys

import pytest


@pytest.mark.parametrize("seed", range(4))
def test_random_calls_raise_or_return(seed):
    script = pathlib.Path(__file__).with_name("fuzz_entry.py")
    limit = 4 << 30
    done = subprocess.run([sys.executable, str(script), str(seed), "3000"], capture_output=True,
                          text=True, timeout=600,
                          preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
    assert done.returncode == 0, done.stdout + done.stderr
