#!/usr/bin/env python3
"""python_bench.py - speed of the Python package: events into Python objects per second.

Usage: bench/python_bench.py [SIZE]        SIZE of the generated file, default 64M

Builds the package and tav-gen in build-bench (or $BUILD) with -DTAV_BUILD_PYTHON=ON, for
the interpreter running this script, generates the benchmark file (bench/README.md) and
measures, best of $RUNS (default 3) runs each:

- iter_events: the whole file through a for loop that counts the events by type, in bounded
  memory (the peak resident size of a process that does only this is printed too);
- parse: a quarter of the file (SIZE/4, at least 1M) into a Document, every object kept;
- parse on 8 threads: 8 files of SIZE/16 each through a ThreadPoolExecutor, against the same
  files one after the other; in mode 0 (every object made, under the interpreter lock) and in
  mode NONE (segments and sequences only: nearly all of the time is the reader's, which runs
  without the lock).

"events" are counted as the other benchmarks count them (notes, rests, chords and tags);
"objects" are all Python event objects (segments, sequences, voices, argument lists and tag
ends as well), one per callback of the reader.
"""

import os
import resource
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("BUILD", os.path.join(ROOT, "build-bench"))
RUNS = int(os.environ.get("RUNS", "3"))
SEED = os.environ.get("SEED", "1")
THREADS = 8


def sh(*cmd, **kw):
    subprocess.run(cmd, check=True, **kw)


def build():
    cache = os.path.join(BUILD, "CMakeCache.txt")
    if not os.path.exists(cache) or "TAV_BUILD_PYTHON:STRING=ON" not in open(cache).read():
        sh("cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", "-DTAV_BUILD_BENCH=ON",
           "-DTAV_BUILD_TESTS=OFF", "-DTAV_BUILD_PYTHON=ON",
           "-DPython3_EXECUTABLE=" + sys.executable, stdout=subprocess.DEVNULL)
    sh("cmake", "--build", BUILD, "--parallel", str(os.cpu_count() or 2), "--target", "tav-gen",
       "tavreader_python", stdout=subprocess.DEVNULL)
    sys.path.insert(0, os.path.join(BUILD, "bindings", "python"))


def generate(size, seed=SEED):
    data = os.path.join(BUILD, "bench-data")
    os.makedirs(data, exist_ok=True)
    path = os.path.join(data, "score-%s-%s.tav" % (size, seed))
    if not os.path.exists(path):
        with open(path, "wb") as f:
            sh(os.path.join(BUILD, "bench", "tav-gen"), size, seed, stdout=f)
    return path


def best(fn):
    times = []
    for _ in range(RUNS):
        t0 = time.perf_counter()
        out = fn()
        times.append(time.perf_counter() - t0)
    return min(times), out


def scaled(size, divisor, floor_bytes=1 << 20):
    units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
    n = int(size[:-1]) * units[size[-1]] if size[-1] in units else int(size)
    return str(max(floor_bytes, n // divisor))


def main():
    size = sys.argv[1] if len(sys.argv) > 1 else "64M"
    build()
    import tavreader as tav

    counted = (tav.Note, tav.ChordEnd, tav.TagStart)

    def stream(path):
        kinds = {}
        for e in tav.iter_events(path):
            t = type(e)
            kinds[t] = kinds.get(t, 0) + 1
        return kinds

    path = generate(size)
    nbytes = os.path.getsize(path)
    seconds, kinds = best(lambda: stream(path))
    objects = sum(kinds.values())
    events = sum(n for t, n in kinds.items() if t in counted)
    # Peak memory of streaming alone, in a process of its own.
    rss = subprocess.run([sys.executable, "-c",
                          "import sys, resource; sys.path.insert(0, %r)\n"
                          "import tavreader\n"
                          "for e in tavreader.iter_events(%r): pass\n"
                          "print(resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)"
                          % (os.path.join(BUILD, "bindings", "python"), path)],
                         capture_output=True, text=True, check=True).stdout.strip()

    print("file: %d bytes, %d events, %d objects; %s %s; best of %d" % (
        nbytes, events, objects, sys.executable, sys.version.split()[0], RUNS))
    print("%-36s %8s %7s %10s %10s %10s" % ("", "seconds", "MB/s", "events/s", "objects/s",
                                            "peak RSS"))

    def row(name, s, nb, ev, ob, rss_kb=None):
        rate = lambda n: "%.2f M" % (n / s / 1e6) if n else "-"
        print("%-36s %8.3f %7.1f %10s %10s %10s" % (name, s, nb / s / 1e6, rate(ev), rate(ob),
                                                    "%s KB" % rss_kb if rss_kb else "-"))

    row("iter_events, for loop", seconds, nbytes, events, objects, rss)

    part = generate(scaled(size, 4))
    pbytes = os.path.getsize(part)

    def counts(doc):
        return len(doc.events), sum(1 for e in doc.events if type(e) in counted)

    seconds = []
    for _ in range(RUNS):  # the document is released outside the time taken
        t0 = time.perf_counter()
        doc = tav.parse(part)
        seconds.append(time.perf_counter() - t0)
        pobjects, pevents = counts(doc)
        del doc
    row("parse, into a Document", min(seconds), pbytes, pevents, pobjects)

    files = [generate(scaled(size, 16), str(seed)) for seed in range(1, THREADS + 1)]
    tbytes = sum(os.path.getsize(f) for f in files)
    per_file = [counts(tav.parse(f)) for f in files]
    tobjects = sum(n for n, _ in per_file)
    tevents = sum(e for _, e in per_file)

    def parse_all(mapper, mode=0):
        t0 = time.perf_counter()
        docs = list(mapper(lambda f: tav.parse(f, mode), files))
        seconds = time.perf_counter() - t0
        if mode == 0:
            assert [len(d.events) for d in docs] == [n for n, _ in per_file]
        return seconds

    with ThreadPoolExecutor(THREADS) as pool:
        for mode, name in ((tav.Mode.ALL, "parse"), (tav.Mode.NONE, "parse, mode NONE")):
            one = min(parse_all(map, mode) for _ in range(RUNS))
            par = min(parse_all(pool.map, mode) for _ in range(RUNS))
            ev, ob = (tevents, tobjects) if mode == 0 else (0, 0)
            row("%s, 8 files, 1 thread" % name, one, tbytes, ev, ob)
            row("%s, 8 files, 8 threads" % name, par, tbytes, ev, ob)
            print("%-36s speed-up %.2f" % ("", one / par))
    print("%d CPUs" % os.cpu_count())


if __name__ == "__main__":
    main()
