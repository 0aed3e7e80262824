# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""tools/build-wheel builds a wheel offline that pip installs, without an
index, into a fresh virtual environment over Debian's Python, where the
package imports and segments as the build tree's does; its module exports
nothing but its init function."""

import os
import pathlib
import shutil
import subprocess
import sys

import numpy as np
import pytest

import tarnex_srg as srg

ROOT = pathlib.Path(os.environ["SRG_SOURCE_DIR"])
CHECK = """
import sys, numpy as np, tarnex_srg as srg
image = np.add.outer(np.arange(40), np.arange(50)).astype(np.uint16)
markers = np.zeros(image.shape, np.int32)
markers[0, 0], markers[-1, -1] = 1, 2
print(srg.__version__, srg.__file__.startswith(sys.prefix))
sys.stdout.flush()
sys.stdout.buffer.write(srg.grow(image, markers, connectivity=4).tobytes())
"""


def test_the_wheel_installs_offline_and_segments(tmp_path):
    dist = tmp_path / "dist"
    env = dict(os.environ)
    env.pop("PYTHONPATH")  # the venv must find the installed package, not the build tree's
    subprocess.run([str(ROOT / "tools/build-wheel"), str(dist)], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    wheels = list(dist.glob(f"tarnex_srg-{srg.__version__}-*.whl"))
    assert len(wheels) == 1, wheels

    venv = tmp_path / "V"
    subprocess.run(["/usr/bin/python3", "-m", "venv", "--system-site-packages", str(venv)],
                   check=True)
    subprocess.run([str(venv / "bin/pip"), "install", "--no-index", str(wheels[0])], env=env,
                   check=True, stdout=subprocess.DEVNULL)
    done = subprocess.run([str(venv / "bin/python"), "-c", CHECK], env=env, cwd=tmp_path,
                          capture_output=True, check=True)
    header, labels = done.stdout.split(b"\n", 1)
    assert header.decode() == f"{srg.__version__} True"
    image = np.add.outer(np.arange(40), np.arange(50)).astype(np.uint16)
    markers = np.zeros(image.shape, np.int32)
    markers[0, 0], markers[-1, -1] = 1, 2
    assert labels == srg.grow(image, markers, connectivity=4).tobytes()


@pytest.mark.skipif(shutil.which("nm") is None or sys.platform != "linux", reason="needs nm")
def test_the_module_exports_only_its_init_function():
    module = srg._tarnex_srg.__file__
    symbols = subprocess.run(["nm", "-D", "--defined-only", module], capture_output=True,
                             text=True, check=True).stdout.split()
    assert [s for s in symbols[2::3]] == ["PyInit__tarnex_srg"]
    needed = subprocess.run(["readelf", "-d", module], capture_output=True, text=True,
                            check=True).stdout
    assert "libsrgsegmenter" not in needed
