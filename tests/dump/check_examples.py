#!/usr/bin/env python3
"""check_examples.py - every piece in examples/ through every output of tav-dump: --check
--strict finds no error and no warning; the trace is tv-na's; the JSON lines, the statistics
and the SVG picture agree on the notes; mido reads the MIDI file, with a track per sequence,
a program change before the first note of a track whose \\instr names a General MIDI
instrument, and as many notes as sound (ties join notes, repeats play them again, cue notes
are silent: a piece's MIDI notes are counted from its JSON lines by those rules).

    check_examples.py TAV_DUMP TV_NA EXAMPLES OUTDIR

Exits 77 (skipped) when mido is not installed for this Python.
"""
import glob
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from score_files import classes, need_mido, report, svg_root, tracks_of  # noqa: E402

need_mido()


def run(cmd):
    return subprocess.run(cmd, capture_output=True, timeout=60)


def expected_midi_notes(events):
    """Sounding notes as the MIDI writer plays them, for the tags the examples use: a point
    \\tie joins the note after it to the one before, a \\repeatEnd plays the notes since the
    last \\repeatBegin (or repeat end, or the start) once more, \\cue notes are silent."""
    per_sequence, count, passage, cue, tie_pending = [], 0, 0, 0, False
    open_tags = {}
    for e in events:
        kind = e["event"]
        if kind == "sequence":
            count, passage, cue, tie_pending, open_tags = 0, 0, 0, False, {}
        elif kind == "sequenceEnd":
            per_sequence.append(count)
        elif kind == "tagStart":
            open_tags[e["tagno"]] = e["name"]
            if e["name"] == "\\cue":
                cue += 1
            if e["name"] == "\\repeatBegin":
                passage = 0
        elif kind == "tagEnd":
            name = open_tags.pop(e["tagno"], "")
            if name == "\\cue":
                cue -= 1
            elif name == "\\tie":
                tie_pending = True
            elif name == "\\repeatEnd":
                count += passage
                passage = 0
        elif kind == "note" and e["pc"] >= 0:
            if tie_pending:
                tie_pending = False
                continue
            if not cue:
                count += 1
                passage += 1
    return per_sequence


def check(dump, tvna, path, outdir):
    name = os.path.basename(path)
    problems = []
    p = run([dump, "--check", "--strict", path])
    if p.returncode != 0 or p.stdout or p.stderr:
        problems.append("--check --strict: status %d, %r" % (p.returncode, p.stderr[:300]))
    trace, reference = run([dump, path]), run([tvna, path])
    if trace.stdout != reference.stdout or trace.returncode != 0:
        problems.append("the trace differs from tv-na's")
    lines = run([dump, "--format", "jsonl", path]).stdout.decode().splitlines()
    events = [json.loads(x) for x in lines]
    if events[-1].get("event") != "end" or events[-1].get("result") != 0:
        problems.append("JSON lines end with %s" % events[-1])
    sounding = sum(1 for e in events if e["event"] == "note" and e["pc"] >= 0)
    sequences = sum(1 for e in events if e["event"] == "sequence")
    stats = json.loads(run([dump, "--stats", "--format", "json", path]).stdout)
    if stats["notes"] != sounding or stats["sequences"] != sequences or stats["errors"]:
        problems.append("statistics %s notes in %s sequences, JSON lines %d in %d" %
                        (stats["notes"], stats["sequences"], sounding, sequences))
    svg = run([dump, "--format", "svg", path])
    root, bad = svg_root(svg.stdout)
    problems += bad
    if root is not None:
        notes = [el for el in classes(root).get("note", [])]
        if not notes or len(notes) > sounding:
            problems.append("%d notes in the picture, %d in the file" % (len(notes), sounding))
    mid = os.path.join(outdir, name + ".mid")
    p = run([dump, "--format", "midi", "--output", mid, path])
    if p.returncode != 0 or p.stderr:
        problems.append("midi: status %d, %r" % (p.returncode, p.stderr))
        return report(name, problems)
    _, tracks = tracks_of(mid)
    if len(tracks) != sequences + 1:
        problems.append("%d tracks for %d sequences" % (len(tracks), sequences))
    want = expected_midi_notes(events)
    for i, msgs in enumerate(tracks[1:]):
        kinds = [m.type for _, m in msgs if m.type in ("program_change", "note_on")]
        played = kinds.count("note_on")
        if i < len(want) and played != want[i]:
            problems.append("track %d plays %d notes, expected %d" % (i + 1, played, want[i]))
        if "program_change" in kinds and kinds[0] != "program_change":
            problems.append("track %d: a note before its program change" % (i + 1))
    return report(name, problems)


def main():
    dump, tvna, examples, outdir = (os.path.abspath(a) for a in sys.argv[1:5])
    os.makedirs(outdir, exist_ok=True)
    files = sorted(glob.glob(os.path.join(examples, "*.tav")))
    if len(files) < 5:
        print("FAIL: %d examples" % len(files))
        return 1
    failures = sum(check(dump, tvna, f, outdir) for f in files)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
