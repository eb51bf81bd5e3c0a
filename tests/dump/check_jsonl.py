#!/usr/bin/env python3
"""check_jsonl.py - tav-dump's JSON lines, read back by a JSON parser, against the trace.

For every notation file under the given folders and in several parse modes, the JSON objects
of a file, each turned back into the trace line it stands for, must give exactly the bytes of
the trace: tv-na's in mode 0, tav-dump's trace format in the other modes. Every string is
compared byte for byte after decoding, every tag argument field by field. Then one run over
several files, a missing one and standard input checks the begin and end objects, the results
and the exit status.

usage: check_jsonl.py TAV_DUMP TV_NA FOLDER...
"""

import os
import subprocess
import sys

import tracejson

MODES = (0, 2, 11, 13, 5)


def run(cmd, cwd=None, stdin=None):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
        p = subprocess.run(cmd, cwd=cwd, stdin=f, capture_output=True, timeout=120)
    return p.returncode, p.stdout


def first_difference(a, b):
    la, lb = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return "line %d:\n  trace: %r\n  json:  %r" % (i + 1, x[:300], y[:300])
    return "lengths %d and %d lines" % (len(la), len(lb))


def check_file(dump, tvna, path, mode):
    folder, name = os.path.split(path)
    status, out = run([dump, "--mode", str(mode), "--format", "jsonl", name], cwd=folder)
    if mode == 0:
        ref_status, ref = run([tvna, name], cwd=folder)
    else:
        ref_status, ref = run([dump, "--mode", str(mode), name], cwd=folder)
    streams = tracejson.files(tracejson.parse(out))
    if len(streams) != 1 or tracejson.raw(streams[0][0]) != os.fsencode(name):
        raise tracejson.Bad("expected one stream for %r, got %r"
                            % (name, [s[0] for s in streams]))
    _, objects, end = streams[0]
    got = b"".join(tracejson.trace(o) for o in objects)
    if got != ref:
        raise tracejson.Bad("objects differ from the trace at " + first_difference(ref, got))
    if end is None:
        raise tracejson.Bad("no end object, exit status %d" % status)
    if end["result"] not in (-1, 0, 1, 2, 3, 4):
        raise tracejson.Bad("result %d" % end["result"])
    if status != (0 if end["result"] == 0 else 1):
        raise tracejson.Bad("exit status %d for result %d" % (status, end["result"]))
    if end["result"] == 3 and ref_status != 1:  # tv-na ends its process on a token too long
        raise tracejson.Bad("tv-na's exit status %d for a token too long" % ref_status)


def check_several(dump, tvna, paths):
    """Several files, a missing one and standard input in one run. The first folder's files
    come first: the second and the third of them begin with a tag before their first note, whose
    before position shows whether a parse sees what the one before it left behind."""
    missing = os.path.join(os.path.dirname(paths[0]), "no-such-file.tav")
    stdin_file = paths[-1]
    names = paths[:-1] + [missing, "-"]
    status, out = run([dump, "--format", "jsonl"] + names, stdin=stdin_file)
    streams = tracejson.files(tracejson.parse(out))
    if [tracejson.raw(s[0]) for s in streams] != [os.fsencode(n) for n in names]:
        raise tracejson.Bad("streams %r for %r" % ([s[0] for s in streams], names))
    failed = False
    for name, objects, end in streams:
        _, ref = run([tvna, stdin_file if name == "-" else name])
        got = b"".join(tracejson.trace(o) for o in objects)
        if got != ref:
            raise tracejson.Bad("%s: objects differ from the trace at %s"
                                % (name, first_difference(ref, got)))
        if end is None:
            raise tracejson.Bad("%s: no end object" % name)
        if (end["result"] == -1) != (name == missing):
            raise tracejson.Bad("%s: result %d" % (name, end["result"]))
        failed = failed or end["result"] != 0
    if status != (1 if failed else 0):
        raise tracejson.Bad("exit status %d" % status)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    dump, tvna = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    paths = []
    for folder in sys.argv[3:]:
        found = []
        for root, _, names in os.walk(folder):
            found += [os.path.join(root, n) for n in names if n.endswith(".tav")]
        paths += sorted(found)
    if not paths:
        print("no notation files under %s" % " ".join(sys.argv[3:]), file=sys.stderr)
        return 1
    failures = 0
    checked = 0
    for path in paths:
        for mode in MODES:
            checked += 1
            try:
                check_file(dump, tvna, path, mode)
            except tracejson.Bad as e:
                failures += 1
                print("FAIL %s mode %d: %s" % (path, mode, e))
    try:
        checked += 1
        check_several(dump, tvna, [os.path.abspath(p) for p in paths[:3]])
    except tracejson.Bad as e:
        failures += 1
        print("FAIL several files: %s" % e)
    print("checked %d streams: %d failed" % (checked, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
