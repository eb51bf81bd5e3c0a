"""test_dask.py - tavreader.dask.read_notes on a LocalCluster of 4 worker processes gives
the same notes as read_corpus on the same files, partition by partition in file order.
"""

import pytest

import tavreader as tav
from conftest import SOURCE_DIR

pd = pytest.importorskip("pandas")
pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("dask.distributed")
import tavreader.dask as tavdask  # noqa: E402

FILES = sorted(str(p) for p in (SOURCE_DIR / "tests" / "golden").rglob("*.tav"))
FILES += sorted(str(p) for p in (SOURCE_DIR / "examples").glob("*.tav"))


def test_cluster_equals_read_corpus():
    expected = tav.read_corpus(FILES, jobs=2).notes
    expected["file"] = expected["file"].astype(object)
    with distributed.LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster):
            frame = tavdask.read_notes(FILES, files_per_partition=7)
            assert frame.npartitions == -(-len(FILES) // 7)
            got = frame.compute()
    pd.testing.assert_frame_equal(got.reset_index(drop=True), expected)


def test_partitions_and_meta():
    frame = tavdask.read_notes(FILES, partitions=3)
    assert frame.npartitions == 3
    assert list(frame.columns) == ["file"] + list(tav.NOTE_COLUMNS)
    # Without a client: dask's own scheduler, the same rows.
    got = frame.compute(scheduler="sync").reset_index(drop=True)
    assert len(got) == len(tav.read_corpus(FILES).notes)
