#!/bin/sh
# python-deps.sh - makes sure the Python package can be built and tested: the interpreter's
# headers, pytest, numpy, pandas, dask, dask.distributed and venv for PYTHON (default
# /usr/bin/python3, Debian's interpreter, for which the Debian packages are made). Installs what is missing when run as root on Debian or Ubuntu;
# otherwise says what to install. The Python package is optional, so a missing piece is a
# warning and the exit status 0; with --strict it is 1.
python=${PYTHON:-/usr/bin/python3}
strict=0
[ "${1:-}" = --strict ] && strict=1

missing=""
have_headers() {
  "$python" -c 'import os, sys, sysconfig
sys.exit(not os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")))' \
    >/dev/null 2>&1
}
have_pytest() { "$python" -c 'import pytest' >/dev/null 2>&1; }
# For the tables, the cluster and the pip test: numpy, pandas, dask with distributed, venv.
have_module() { "$python" -c "import $1" >/dev/null 2>&1; }

if [ ! -x "$python" ]; then
  missing="python3 python3-dev python3-pytest python3-numpy python3-pandas python3-dask"
  missing="$missing python3-distributed python3-venv"
else
  have_headers || missing="$missing python3-dev"
  have_pytest || missing="$missing python3-pytest"
  have_module numpy || missing="$missing python3-numpy"
  have_module pandas || missing="$missing python3-pandas"
  have_module dask.dataframe || missing="$missing python3-dask"
  have_module distributed || missing="$missing python3-distributed"
  have_module ensurepip || missing="$missing python3-venv"
fi
[ -z "$missing" ] && exit 0

# The Debian packages serve Debian's interpreter only.
if [ "$python" = /usr/bin/python3 ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1
then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null 2>&1
  # shellcheck disable=SC2086
  if apt-get install -y -qq $missing >/dev/null 2>&1; then
    exit 0
  fi
  echo "could not install:$missing" >&2
else
  echo "the Python package of tavreader needs, for $python:$missing" >&2
  if [ "$python" = /usr/bin/python3 ]; then
    echo "install them first, for example: sudo apt-get install$missing" >&2
  else
    echo "install that interpreter's headers and pytest" >&2
  fi
fi
[ "$strict" = 1 ] && exit 1
echo "the Python package will not be built or tested" >&2
exit 0
