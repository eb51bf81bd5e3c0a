"""setup.py - the extension of the Python package, built by CMake from the source tree around
this folder (the reader library is compiled from reader/ and linked in statically), for the
interpreter that runs the build. Metadata is in pyproject.toml; the version is the library's.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
HEADER = ROOT / "include" / "tav" / "reader.h"


def version():
    if not HEADER.exists():
        sys.exit("tavreader: build the package from the source tree (pip install ./bindings/python), "
                 "not from a copy of the bindings/python/ folder alone")
    return re.search(r'#define TAV_VERSION_STRING "([^"]+)"', HEADER.read_text()).group(1)


class CMakeBuild(build_ext):
    """Configures the project with -DTAV_BUILD_PYTHON=ON and builds only the module."""

    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        for tool in ("cmake",):
            if not shutil.which(tool):
                sys.exit("tavreader: %s is needed to build the package "
                         "(on Debian: apt-get install cmake g++)" % tool)
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DTAV_BUILD_TESTS=OFF", "-DTAV_BUILD_PYTHON=ON",
                        "-DPython3_EXECUTABLE=" + sys.executable], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "tavreader_python",
                        "--parallel", str(os.cpu_count() or 2)], check=True)
        built = sorted((build / "bindings" / "python" / "tavreader").glob("_core*"))
        built = [p for p in built if p.suffix in (".so", ".pyd")]
        if len(built) != 1:
            sys.exit("tavreader: the build gave no single module: %s" % built)
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)


setup(
    version=version(),
    ext_modules=[Extension("tavreader._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
