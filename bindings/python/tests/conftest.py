"""conftest.py - where the tests find the source tree and tav-dump.

CTest sets TAV_SOURCE_DIR and TAV_DUMP; run by hand, the source tree is the one around this
file and tav-dump is looked for in its build/ folder.
"""

import os
import pathlib

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("TAV_SOURCE_DIR",
                                         pathlib.Path(__file__).resolve().parents[3]))


@pytest.fixture(scope="session")
def source_dir():
    return SOURCE_DIR


@pytest.fixture(scope="session")
def tav_dump():
    path = os.environ.get("TAV_DUMP") or str(SOURCE_DIR / "build" / "dump" / "tav-dump")
    if not os.access(path, os.X_OK):
        pytest.skip("tav-dump not found (set TAV_DUMP)")
    return path
