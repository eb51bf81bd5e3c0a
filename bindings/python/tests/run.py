"""run.py - runs one test file of the Python package under pytest, for CTest.

Exits 77, which CTest counts as skipped, when this interpreter has no pytest. Scratch files go
to $TAV_TEST_TMP/<test file>, so that test files run at the same time never share a folder.

usage: run.py TEST_FILE [PYTEST_ARGUMENT...]
"""

import os
import sys

SKIPPED = 77

# Guarded: the worker processes of a dask cluster start by importing this file again.
if __name__ == "__main__":
    try:
        import pytest
    except ImportError:
        hint = ("apt-get install python3-pytest, or sh scripts/python-deps.sh"
                if sys.executable == "/usr/bin/python3" else "install pytest for that interpreter")
        print("pytest is not installed for %s: %s" % (sys.executable, hint))
        sys.exit(SKIPPED)

    test = sys.argv[1]
    args = [test, "-q", "-p", "no:cacheprovider"]
    tmp = os.environ.get("TAV_TEST_TMP")
    if tmp:
        os.makedirs(tmp, exist_ok=True)
        args.append("--basetemp=" + os.path.join(tmp, os.path.splitext(os.path.basename(test))[0]))
    sys.exit(pytest.main(args + sys.argv[2:]))
