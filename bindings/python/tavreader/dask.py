"""tavreader.dask - the notes of a corpus as a dask DataFrame: one partition per group of files,
each read by :func:`tavreader.read_corpus` on the worker that runs it, so that the same code
runs on one machine and on a cluster (``dask.distributed``). Needs dask with its dataframe
part (Debian: python3-dask, python3-pandas; python3-distributed for a cluster).

The files must be readable under the same names where the workers run (one machine, or a
shared file system).
"""

from __future__ import annotations

import math
from typing import Any, List, Optional, Sequence, Union

from . import _tables

#: Files per partition when neither ``files_per_partition`` nor ``partitions`` is given.
FILES_PER_PARTITION = 100


def _read_group(files: List[str], mode: int):
    notes = _tables.corpus_notes(files, jobs=1, mode=mode)
    notes["file"] = notes["file"].astype(object)
    return notes


def _meta():
    notes = _tables.notes_frame(b"")
    notes.insert(0, "file", notes.index.astype(str).astype(object))
    return notes


def read_notes(urlpath_glob: Union[str, Sequence[Any]], mode: int = 0, *,
               files_per_partition: Optional[int] = None, partitions: Optional[int] = None):
    """The notes of every file that ``urlpath_glob`` names (a glob pattern, a folder, or a
    list of paths) as a dask DataFrame with the columns of :func:`tavreader.read_corpus`'s
    notes table (``file`` as a str column), files in sorted order, ``files_per_partition``
    files (default 100) or ``partitions`` groups per partition. Nothing is read until the
    frame is computed; with a ``dask.distributed.Client`` the workers read the files."""
    import dask.dataframe as dd

    files = _tables._corpus_paths(urlpath_glob)
    if partitions is not None:
        if partitions < 1:
            raise ValueError("partitions must be at least 1")
        per = max(1, math.ceil(len(files) / partitions))
    else:
        per = files_per_partition or FILES_PER_PARTITION
        if per < 1:
            raise ValueError("files_per_partition must be at least 1")
    groups = [files[i:i + per] for i in range(0, len(files), per)] or [[]]
    return dd.from_map(_read_group, groups, mode=mode, meta=_meta(), enforce_metadata=False)
