"""check_pip.py - `pip install --no-index ./bindings/python` in a fresh virtual environment
builds the package through its own build backend, without a package index, and the
installed package imports and parses, outside the source tree.

usage: check_pip.py SOURCE_DIR SCRATCH_DIR   (exits 77, skipped, without venv or pip)
"""

import os
import shutil
import subprocess
import sys

SKIPPED = 77

if __name__ == "__main__":
    source, scratch = sys.argv[1], sys.argv[2]
    venv = os.path.join(scratch, "venv")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    made = subprocess.run([sys.executable, "-m", "venv", venv], capture_output=True, text=True)
    python = os.path.join(venv, "bin", "python")
    if made.returncode != 0 or subprocess.run([python, "-m", "pip", "--version"],
                                              capture_output=True).returncode != 0:
        print("no venv with pip for %s (apt-get install python3-venv): %s"
              % (sys.executable, made.stderr.strip()))
        sys.exit(SKIPPED)
    env = dict(os.environ, PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
    env.pop("PYTHONPATH", None)
    subprocess.run([python, "-m", "pip", "install", "-q", "--no-index",
                    os.path.join(source, "bindings", "python")], check=True, env=env)
    check = ("import tavreader as t, sys; d = t.loads('[ c d e ]'); "
             "assert 'site-packages' in t.__file__, t.__file__; "
             "assert [n.midi_key for n in d.notes] == [60, 62, 64]; "
             "assert list(t.notes_arrays(b'[ c d ]')['midi_key']) == [60, 62]; "
             "print('installed', t.__version__, 'at', t.__file__)")
    subprocess.run([python, "-c", check], check=True, env=env, cwd=scratch)
    # The source tree is left as it was: nothing built inside it.
    assert not os.path.exists(os.path.join(source, "bindings", "python", "build"))
