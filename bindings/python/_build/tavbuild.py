"""tavbuild.py - the package's own build backend (PEP 517) for pip: it configures the project
around this folder with CMake for the interpreter that runs the build, builds the extension
and packs it with the pure Python files into a wheel. It needs nothing but the standard
library, so `pip install --no-index ./bindings/python` works without a package index; cmake
and a C++17 compiler must be installed.
"""

import base64
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile

HERE = pathlib.Path(__file__).resolve().parent.parent  # bindings/python
ROOT = HERE.parent.parent
HEADER = ROOT / "include" / "tav" / "reader.h"
NAME = "tavreader"
PURE = ("__init__.py", "_core.pyi", "_tables.py", "dask.py", "py.typed")
SUMMARY = "Read .tav notation files into Python objects and tables: notes, chords, tags, errors"


def _version():
    if not HEADER.exists():
        raise SystemExit("tavreader: build the package from the source tree "
                         "(pip install ./bindings/python), not from a copy of bindings/python/")
    return re.search(r'#define TAV_VERSION_STRING "([^"]+)"', HEADER.read_text()).group(1)


def _tag():
    impl = "cp" if sys.implementation.name == "cpython" else sys.implementation.name[:2]
    version = "%s%d%d" % (impl, sys.version_info[0], sys.version_info[1])
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return "%s-%s-%s" % (version, version, platform)


def _metadata():
    return ("Metadata-Version: 2.1\nName: %s\nVersion: %s\nSummary: %s\nRequires-Python: >=3.9\n"
            "License: MIT\nProvides-Extra: tables\nRequires-Dist: pandas; extra == \"tables\"\n"
            "Provides-Extra: dask\nRequires-Dist: dask[dataframe]; extra == \"dask\"\n"
            % (NAME, _version(), SUMMARY))


def _dist_info():
    return "%s-%s.dist-info" % (NAME, _version())


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    info = pathlib.Path(metadata_directory) / _dist_info()
    info.mkdir(parents=True, exist_ok=True)
    (info / "METADATA").write_text(_metadata())
    return info.name


def _build_module(build):
    cmake = shutil.which("cmake")
    if not cmake:
        raise SystemExit("tavreader: cmake is needed to build the package "
                         "(on Debian: apt-get install cmake g++)")
    jobs = str(min(8, os.cpu_count() or 2))
    subprocess.run([cmake, "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                    "-DTAV_BUILD_TESTS=OFF", "-DTAV_BUILD_PYTHON=ON",
                    "-DPython3_EXECUTABLE=" + sys.executable], check=True,
                   stdout=sys.stderr)
    subprocess.run([cmake, "--build", str(build), "--target", "tavreader_python", "--parallel",
                    jobs], check=True, stdout=sys.stderr)
    built = [p for p in (build / "bindings" / "python" / NAME).glob("_core*")
             if p.suffix in (".so", ".pyd")]
    if len(built) != 1:
        raise SystemExit("tavreader: the build gave no single module: %s" % built)
    return built[0]


def _record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return "%s,sha256=%s,%d" % (name, digest, len(data))


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    tag = _tag()
    wheel_name = "%s-%s-%s.whl" % (NAME, _version(), tag)
    with tempfile.TemporaryDirectory(prefix="tavreader-build-") as tmp:
        module = _build_module(pathlib.Path(tmp) / "cmake")
        files = [("%s/%s" % (NAME, f), (HERE / NAME / f).read_bytes()) for f in PURE]
        files.append(("%s/%s" % (NAME, module.name), module.read_bytes()))
        info = _dist_info()
        files.append(("%s/METADATA" % info, _metadata().encode()))
        files.append(("%s/WHEEL" % info, ("Wheel-Version: 1.0\nGenerator: tavbuild\n"
                                          "Root-Is-Purelib: false\nTag: %s\n" % tag).encode()))
        record = [_record_line(n, d) for n, d in files] + ["%s/RECORD,," % info]
        files.append(("%s/RECORD" % info, ("\n".join(record) + "\n").encode()))
        path = pathlib.Path(wheel_directory) / wheel_name
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            for name, data in files:
                z.writestr(name, data)
    return wheel_name
