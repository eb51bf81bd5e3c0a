#!/usr/bin/env python3
"""python_tables_bench.py - speed of the Python package's tables and of its object paths under
the same load as the native null client.

Usage: bench/python_tables_bench.py [SIZE] [FILES]   SIZE default 64M, FILES default 10000

Builds the package, tav-gen and tav-bench-null in build-bench (or $BUILD) as python_bench.py
does, then measures, best of $RUNS (default 3):

- notes_frame on the benchmark file (SIZE, seed 1) and on the `typical` shape of the same
  size, and notes_arrays (no pandas), in notes per second, on one core (one parse thread);
  the table of the call before is released before the clock starts (its owner's cost, about
  0.1 s for the 900 MB of a 64 MB file, is not the next call's);
- notes_frame against the native null client on the benchmark file, one after the other in
  each round so that they share the machine's load, and the share of notes_frame's time that
  the null client's run takes (the reader's part, reading the file included);
- the native null client and the package's `parse` (into a Document, every object kept) and
  `iter_events` (a for loop) on the same quarter of the benchmark file, run one after the
  other within each round so that they share the machine's load; events are counted as the
  null client counts them (notes, rests, chords, tags);
- read_corpus on FILES files of 4 KB (seeds 1...) with 1, 4 and every core, in files/s;
- tavreader.dask.read_notes on the same files on a LocalCluster of 4 worker processes of one
  thread each, in files/s (the cluster's start not counted).
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import python_bench as pb  # noqa: E402

RUNS = pb.RUNS


def best(fn):
    """The shortest of RUNS calls, each with the result of the call before released first."""
    times, out = [], None
    for _ in range(RUNS):
        out = None
        t0 = time.perf_counter()
        out = fn()
        times.append(time.perf_counter() - t0)
    return min(times), out


def load():
    return "load average %s" % " ".join("%.1f" % x for x in os.getloadavg())


def null_client(path):
    exe = os.path.join(pb.BUILD, "bench", "tav-bench-null")
    t0 = time.perf_counter()
    out = subprocess.run([exe, path], capture_output=True, text=True, check=True).stdout
    return time.perf_counter() - t0, out


def corpus(count, size=4096):
    folder = os.path.join(pb.BUILD, "bench-data", "corpus-%d-%d" % (count, size))
    if not os.path.isdir(folder) or len(os.listdir(folder)) != count:
        os.makedirs(folder, exist_ok=True)
        gen = os.path.join(pb.BUILD, "bench", "tav-gen")
        for i in range(count):
            with open(os.path.join(folder, "%05d.tav" % i), "wb") as f:
                subprocess.run([gen, str(size), str(i + 1)], stdout=f, check=True)
    return sorted(os.path.join(folder, f) for f in os.listdir(folder))


def main():
    size = sys.argv[1] if len(sys.argv) > 1 else "64M"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    pb.build()
    subprocess.run(["cmake", "--build", pb.BUILD, "--parallel", "4", "--target",
                    "tav-bench-null"], check=True, stdout=subprocess.DEVNULL)
    import tavreader as tav

    print("%s %s; best of %d; %d cores may be used; %s" % (
        sys.executable, sys.version.split()[0], RUNS, len(os.sched_getaffinity(0)), load()))
    print("%-52s %9s %12s" % ("", "seconds", "rate"))

    def row(name, seconds, n, unit):
        print("%-52s %9.3f %9.2f M %s/s" % (name, seconds, n / seconds / 1e6, unit)
              if unit != "files" else "%-52s %9.3f %11.0f %s/s" % (name, seconds, n / seconds,
                                                                  unit))

    path = pb.generate(size)
    typical = os.path.join(pb.BUILD, "bench-data", "typical-%s.tav" % size)
    if not os.path.exists(typical):
        with open(typical, "wb") as f:
            subprocess.run([os.path.join(pb.BUILD, "bench", "tav-gen"), "--shape", "typical",
                            size, "1"], stdout=f, check=True)
    for name, p in (("benchmark file", path), ("typical shape", typical)):
        s, frame = best(lambda: tav.notes_frame(p))
        row("notes_frame, %s (%d notes)" % (name, len(frame)), s, len(frame), "notes")
        frame = None  # not kept through the next measurement
    s, arrays = best(lambda: tav.notes_arrays(path))
    notes = len(arrays["pitch_class"])
    row("notes_arrays, benchmark file", s, notes, "notes")
    del arrays

    # The table against the reader alone, round by round on the same file.
    frame, table, null, out = None, [], [], ""
    for _ in range(RUNS):
        s, out = null_client(path)
        null.append(s)
        frame = None
        t0 = time.perf_counter()
        frame = tav.notes_frame(path)
        table.append(time.perf_counter() - t0)
    frame = None
    events = int(out.split("events=")[1].split()[0])
    row("native null client, benchmark file (%d events)" % events, min(null), events, "events")
    row("native null client, benchmark file, as notes", min(null), notes, "notes")
    row("notes_frame, the same rounds", min(table), notes, "notes")
    print("%-52s %9.0f %%" % ("the null client's share of notes_frame's time",
                               100 * min(null) / min(table)))

    # Objects against the null client, round by round on the same quarter of the file.
    part = pb.generate(pb.scaled(size, 4))
    counted = (tav.Note, tav.ChordEnd, tav.TagStart)
    events = None
    times = {"null": [], "parse": [], "iter": []}
    for _ in range(RUNS):
        s, _out = null_client(part)
        times["null"].append(s)
        t0 = time.perf_counter()
        doc = tav.parse(part)
        times["parse"].append(time.perf_counter() - t0)
        if events is None:
            events = sum(1 for e in doc.events if type(e) in counted)
        del doc
        t0 = time.perf_counter()
        for _e in tav.iter_events(part):
            pass
        times["iter"].append(time.perf_counter() - t0)
    row("native null client (process, %d events)" % events, min(times["null"]), events,
        "events")
    row("parse, into a Document", min(times["parse"]), events, "events")
    row("iter_events, for loop", min(times["iter"]), events, "events")

    files = corpus(count)
    for jobs in (1, 4, None):
        s, got = best(lambda: tav.read_corpus(files, jobs=jobs))
        row("read_corpus, %d files, jobs=%s" % (count, jobs or "all (%d)" % len(
            os.sched_getaffinity(0))), s, count, "files")
    try:
        from dask.distributed import Client, LocalCluster

        import tavreader.dask as tavdask
    except ImportError:
        print("dask.distributed not installed: no cluster figure")
        return
    with LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        frame = tavdask.read_notes(files, files_per_partition=250)
        s, got = best(lambda: frame.compute())
        row("dask LocalCluster, 4 workers, %d files" % count, s, count, "files")
    print(load())


if __name__ == "__main__":
    main()
