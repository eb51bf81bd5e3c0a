"""check_install.py - `cmake --install <build> --component python` gives a complete package.

The component is installed under a staging folder (DESTDIR) and imported from there by a fresh
interpreter that sees nothing of the build tree; it must parse, with its stub and marker.

usage: check_install.py CMAKE BUILD_DIR SITE_DIR STAGE_DIR
"""

import os
import shutil
import subprocess
import sys

cmake, build, site, stage = sys.argv[1:5]
shutil.rmtree(stage, ignore_errors=True)
subprocess.run([cmake, "--install", build, "--component", "python"], check=True,
               env=dict(os.environ, DESTDIR=stage), stdout=subprocess.DEVNULL)
package = stage + site
env = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
env.update(PYTHONPATH=package, PYTHONNOUSERSITE="1", PYTHONDONTWRITEBYTECODE="1")
code = ("import os, tavreader\n"
        "here = os.path.dirname(tavreader.__file__)\n"
        "assert here == os.path.join(%r, 'tavreader'), here\n"
        "assert {'py.typed', '_core.pyi'} <= set(os.listdir(here))\n"
        "assert tavreader.parse(b'[ c d ]').ok\n" % package)
subprocess.run([sys.executable, "-c", code], check=True, env=env, cwd="/")
print("installed package: ok")
