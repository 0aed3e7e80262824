# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
"""Builds the wheel of tarnex_srg: CMake builds the extension module from
the repository (the package's folder is python/ in it), setuptools packs it
with the Python files. tools/build-wheel runs this offline."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
VERSION = re.search(r"project\(tarnex_srg VERSION ([0-9.]+)",
                    (ROOT / "CMakeLists.txt").read_text()).group(1)
# Everything built goes below this folder, none of it into the sources.
BUILD = pathlib.Path(os.environ.get("SRG_WHEEL_BUILD_DIR", ROOT / "build" / "wheel")).resolve()


class CMakeBuild(build_ext):
    """Builds the module with CMake, optimised like the release, for the
    interpreter running this build."""

    def build_extension(self, ext):
        cmake = BUILD / "cmake"
        configure = ["cmake", "-S", str(ROOT), "-B", str(cmake), "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Release", "-DSRG_PYTHON=ON", "-DSRG_TESTS=OFF",
                     "-DSRG_JAVA=OFF", f"-DPython3_EXECUTABLE={sys.executable}",
                     "-DCMAKE_MODULE_LINKER_FLAGS=-Wl,--strip-all"]
        if shutil.which("clang++"):
            configure.append("-DCMAKE_CXX_COMPILER=clang++")  # its code grows regions faster
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(cmake), "--target", "srg_python_module"],
                       check=True)
        built = next((cmake / "python" / "tarnex_srg").glob("_tarnex_srg*"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(built, target)
        shutil.copy2(ROOT / "LICENSE", target.parent / "LICENSE")


(BUILD / "egg-info").mkdir(parents=True, exist_ok=True)
setup(
    version=VERSION,
    packages=["tarnex_srg"],
    ext_modules=[Extension("tarnex_srg._tarnex_srg", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": str(BUILD / "setuptools")},
             "egg_info": {"egg_base": str(BUILD / "egg-info")}},
)
