#!/usr/bin/env python3
"""check_midi.py - MIDI files written by tav-dump from notation files, read back with mido:
notes (channel, key, velocity, on and off ticks), meta events (time and key signatures, track
and instrument names, tempos) and the seconds mido counts through the tempo map, for a table
of small files; then standard output as the output, the refusal to write to a terminal, a
file that cannot be opened, and the exit status and error lines of files with errors.

    check_midi.py TAV_DUMP INTRO_TAV OUTDIR

Exits 77 (skipped) when mido is not installed for this Python.
"""
import os
import pty
import select
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from score_files import (INTRO_METAS, INTRO_NOTES, INTRO_SECONDS, need_mido, notes_of,  # noqa: E402
                         seconds_of, tracks_of)

need_mido()

Q = 960            # ticks per quarter note
WHOLE = 4 * Q      # ticks per whole note
HINT = "Try 'tav-dump --help' for more information.\n"

# name, notation (None: the example file), exit status, error stream,
# notes: {track: [(channel, key, velocity, on, off)]} in the order of the note-ons,
# metas: [(track, tick, type, {attribute: value})], seconds: [(key, start, end)].
CASES = [
    ("intro", None, 0, "", INTRO_NOTES, INTRO_METAS, INTRO_SECONDS),

    # \i<0.5> makes 64 (round(63.5)) for the notes after it, \i<1>( d ) 127 for d alone.
    # \tempo<90>: 60e6 / 90 = 666666.7 us per quarter; 3/8 of a whole note is one second.
    # Each sequence is a track on a channel of its own, named by its first \instr; a later
    # \instr is an instrument name at its place. \key<-2> is B flat major, \key<1,"minor">
    # E minor; \meter<6,8> has 96 / 8 = 12 clocks per click.
    ("tags", b"""{ [ \\instr<"Flute"> \\tempo<90> \\key<-2> \\meter<6,8> \\i<0.5>
    c2*3/8 \\i<1>( d ) e ],
  [ \\instr<"Cello"> \\key<1, "minor"> c-1*1 \\instr<"Bass"> c*1/2 ] }
""", 0, "",
     {1: [(0, 72, 64, 0, 1440), (0, 74, 127, 1440, 2880), (0, 76, 64, 2880, 4320)],
      2: [(1, 36, 100, 0, 3840), (1, 36, 100, 3840, 5760)]},
     [(1, 0, "track_name", {"name": "Flute"}), (2, 0, "track_name", {"name": "Cello"}),
      (2, 3840, "instrument_name", {"name": "Bass"}),
      (0, 0, "set_tempo", {"tempo": 666667}),
      (0, 0, "key_signature", {"key": "Bb"}), (0, 0, "key_signature", {"key": "Em"}),
      (0, 0, "time_signature", {"numerator": 6, "denominator": 8, "clocks_per_click": 12})],
     [(72, 0.0, 1.0), (74, 1.0, 2.0), (76, 2.0, 3.0), (36, 2.666667, 4.0)]),

    # key = 12 * (octave + 4) + pitch class + accidentals, clamped to 0..127: c-5 is -12,
    # g6 127, a6 129, h-1 47, c#&&1 59.
    ("keys", b"[ c-5 g6 a6 h-1 c#&&1 ]\n", 0, "",
     {1: [(0, 0, 100, 0, 960), (0, 127, 100, 960, 1920), (0, 127, 100, 1920, 2880),
          (0, 47, 100, 2880, 3840), (0, 59, 100, 3840, 4800)]},
     [], []),

    # A meter, a key and a tempo in the middle of the file, where they stand: after c*1.
    ("changes", b"[ c*1 \\meter<\"C/\"> \\key<7> \\tempo<60> d/4 ]\n", 0, "",
     {1: [(0, 60, 100, 0, 3840), (0, 62, 100, 3840, 4800)]},
     [(0, 3840, "time_signature", {"numerator": 2, "denominator": 2}),
      (0, 3840, "key_signature", {"key": "C#"}),
      (0, 3840, "set_tempo", {"tempo": 1000000})],
     [(60, 0.0, 2.0), (62, 2.0, 3.0)]),

    # Errors: X (column 5), zz (column 7, a rest) and the parse error at ")" (column 12);
    # c, the rest and d are read before the parse stops, and written.
    ("errors", b"[ c X zz d ) e ]\n", 1,
     "errors.tav:1:5: Unknown character [unknown_character]\n"
     "errors.tav:1:7: Unknown notename, replaced by rest. [unknown_note_name]\n"
     "errors.tav:1:12: parse error [syntax]\n",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 1920, 2880)]},
     [], []),
]

# What the tags do in the file (docs/notation.md, "What the tags mean"). Velocities: 100
# until an \i; \i<x> gives round(127 * x). A \cresc or \dim ramps from the velocity before
# it to its target (without one: 32 away), each note at the share of the range it has
# reached at its end, and the target holds after it.
TAG_CASES = [
    # General MIDI flute is program 74 of 1-128, 73 in the file.
    ("instr", b'[ \\instr<"flute"> c d ]\n', 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920)]},
     [(1, 0, "program_change", {"program": 73, "channel": 0}),
      (1, 0, "track_name", {"name": "flute"})], []),
    ("instr-number", b"[ \\instr<41> c ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960)]}, [(1, 0, "program_change", {"program": 40})], []),
    # One note of 1/2 + 1/4 = 3/4 of a whole note, then d (inheriting /4).
    ("tie", b"[ c/2 \\tie c/4 d ]\n", 0, "",
     {1: [(0, 60, 100, 0, 2880), (0, 62, 100, 2880, 3840)]}, [], []),
    ("tie-range", b"[ \\tie( c/8 c c ) d ]\n", 0, "",
     {1: [(0, 60, 100, 0, 1440), (0, 62, 100, 1440, 1920)]}, [], []),
    # Staccato: half the written length; marcato three quarters and 30 louder (at most 127).
    ("stacc", b"[ c \\stacc( d ) e ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1440), (0, 64, 100, 1920, 2880)]}, [], []),
    ("stacc-point-chord", b"[ \\stacc {c, e} g ]\n", 0, "",
     {1: [(0, 60, 100, 0, 480), (0, 64, 100, 0, 480), (0, 67, 100, 960, 1920)]}, [], []),
    ("accent", b"[ c \\accent( d ) e ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 120, 960, 1920), (0, 64, 100, 1920, 2880)]}, [], []),
    ("marcato", b"[ c \\marcato d ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 127, 960, 1680)]}, [], []),
    ("ten", b"[ \\ten( c d ) ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920)]}, [], []),
    # 100 to 127: 106.75, 113.5, 120.25, 127.
    ("cresc", b"[ \\cresc( c d e f ) ]\n", 0, "",
     {1: [(0, 60, 107, 0, 960), (0, 62, 114, 960, 1920), (0, 64, 120, 1920, 2880),
          (0, 65, 127, 2880, 3840)]}, [], []),
    # \i<0.8> is 102, "p" 0.375: 48; c halfway (75), d at the target, which e keeps.
    ("dim", b'[ \\i<0.8> \\dim<"p">( c d ) e ]\n', 0, "",
     {1: [(0, 60, 75, 0, 960), (0, 62, 48, 960, 1920), (0, 64, 48, 1920, 2880)]}, [], []),
    # \i<0.5> is 64 (63.5 rounded up), the target 96: c halfway to \crescEnd, d there.
    ("cresc-begin-end", b"[ \\i<0.5> \\crescBegin c d \\crescEnd e ]\n", 0, "",
     {1: [(0, 60, 80, 0, 960), (0, 62, 96, 960, 1920), (0, 64, 96, 1920, 2880)]}, [], []),
    # The fermata doubles the microseconds per quarter while d lasts: d sounds one second.
    ("fermata", b"[ c \\fermata d e ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920), (0, 64, 100, 1920, 2880)]},
     [(0, 960, "set_tempo", {"tempo": 1000000}), (0, 1920, "set_tempo", {"tempo": 500000})],
     [(60, 0.0, 0.5), (62, 0.5, 1.5), (64, 1.5, 2.0)]),
    # From 60 to 120 quarters per minute in 8 steps of 240 ticks: 10^6 * (1 - (k + 1) / 16)
    # us each, 937500 first, 500000 last; c lasts 0.25 * (4 - 10 / 16) s, d the 4 steps
    # after; the tempo before comes back for e.
    ("accel", b"[ \\tempo<60> \\accel<to=120>( c d ) e ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920), (0, 64, 100, 1920, 2880)]},
     [(0, 0, "set_tempo", {"tempo": 937500}), (0, 1680, "set_tempo", {"tempo": 500000}),
      (0, 1920, "set_tempo", {"tempo": 1000000})],
     [(60, 0.0, 0.84375), (62, 0.84375, 1.4375), (64, 1.4375, 2.4375)]),
    # Without a target a fifth slower: the microseconds rise to 500000 * 1.25.
    ("rit", b"[ \\rit( c d ) e ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920), (0, 64, 100, 1920, 2880)]},
     [(0, 0, "set_tempo", {"tempo": 515625}), (0, 1680, "set_tempo", {"tempo": 625000}),
      (0, 1920, "set_tempo", {"tempo": 500000})], []),
    # d e twice, then f; with times=3 c three times.
    ("repeat", b"[ c \\repeatBegin d e \\repeatEnd f ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920), (0, 64, 100, 1920, 2880),
          (0, 62, 100, 2880, 3840), (0, 64, 100, 3840, 4800), (0, 65, 100, 4800, 5760)]},
     [], []),
    ("repeat-times", b"[ c \\repeatEnd<3> d ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 60, 100, 960, 1920), (0, 60, 100, 1920, 2880),
          (0, 62, 100, 2880, 3840)]}, [], []),
    # The grace note sounds a 32nd (120 ticks) and e begins when it ends, keeping its end.
    ("grace", b"[ c \\grace( d/8 ) e/4 ]\n", 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1080), (0, 64, 100, 1080, 2400)]}, [], []),
    # An ottava line sounds an octave up; cue notes are silent.
    ("oct-cue", b"[ \\oct( c ) \\cue( d ) e ]\n", 0, "",
     {1: [(0, 72, 100, 0, 960), (0, 64, 100, 1920, 2880)]}, [], []),
    ("texts", b'[ \\title<"Air"> \\mark<"A"> c \\text<"dolce"> d ]\n', 0, "",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 960, 1920)]},
     [(0, 0, "track_name", {"name": "Air"}), (0, 0, "marker", {"text": "A"}),
      (1, 960, "text", {"text": "dolce"})], []),
]
CASES += TAG_CASES


def program_before_notes(outdir):
    """The program change of \\instr comes before the first note-on of its track."""
    _, tracks = tracks_of(os.path.join(outdir, "instr.mid"))
    kinds = [m.type for _, m in tracks[1] if m.type in ("program_change", "note_on")]
    if kinds[:1] != ["program_change"]:
        print("FAIL instr: the first of program change and notes is %s" % kinds[:1])
        return 1
    print("ok   instr: program change first")
    return 0


def check_file(path, notes, metas, seconds):
    mid, tracks = tracks_of(path)
    problems = []
    if mid.type != 1 or mid.ticks_per_beat != Q:
        problems.append("type %d, %d ticks per beat" % (mid.type, mid.ticks_per_beat))
    if len(tracks) != 1 + max(notes):
        problems.append("%d tracks" % len(tracks))
    for t, want in notes.items():
        got = notes_of(tracks[t]) if t < len(tracks) else []
        if got != want:
            problems.append("track %d notes %s, expected %s" % (t, got, want))
    for t, tick, kind, attrs in metas:
        found = [m for at, m in tracks[t] if at == tick and m.type == kind and
                 all(getattr(m, k) == v for k, v in attrs.items())]
        if not found:
            problems.append("no %s %s at tick %d of track %d" % (kind, attrs, tick, t))
    got = seconds_of(mid)
    for key, start, end in seconds:
        if not [g for g in got if g[0] == key and abs(g[1] - start) < 1e-3 and
                abs(g[2] - end) < 1e-3]:
            problems.append("key %d not at %.6f..%.6f s: %s" % (key, start, end, got))
    return problems


def run(cmd, cwd, stdin=None):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
        return subprocess.run(cmd, cwd=cwd, stdin=f, capture_output=True, timeout=60)


def table(dump, intro, outdir):
    failures = 0
    for name, text, status, err, notes, metas, seconds in CASES:
        if text is None:
            source = intro
        else:
            source = os.path.join(outdir, name + ".tav")
            with open(source, "wb") as f:
                f.write(text)
        out = os.path.join(outdir, name + ".mid")
        if os.path.exists(out):
            os.remove(out)
        p = run([dump, "--format", "midi", "--output", out, os.path.basename(source)],
                os.path.dirname(source))
        problems = []
        if p.returncode != status:
            problems.append("exit status %d, expected %d" % (p.returncode, status))
        if p.stderr.decode() != err:
            problems.append("error stream %r, expected %r" % (p.stderr.decode(), err))
        if p.stdout:
            problems.append("standard output %r" % p.stdout[:100])
        if not os.path.exists(out):
            problems.append("no file written")
        else:
            problems += check_file(out, notes, metas, seconds)
        for q in problems:
            print("FAIL %s: %s" % (name, q))
        failures += bool(problems)
        if not problems:
            print("ok   %s" % name)
    return failures


def others(dump, intro, outdir):
    """Standard input and output, a terminal, an input that cannot be opened."""
    problems = []
    with open(os.path.join(outdir, "intro.mid"), "rb") as f:
        from_file = f.read()
    p = run([dump, "--format", "midi", "--output", "-"], outdir, stdin=intro)
    if p.returncode != 0 or p.stdout != from_file or p.stderr:
        problems.append("standard input to standard output: status %d, %d bytes of %d, %r"
                        % (p.returncode, len(p.stdout), len(from_file), p.stderr))
    p = run([dump, "--output=-", "--format=midi", intro], outdir)
    if p.returncode != 0 or p.stdout != from_file:
        problems.append("--output=-: status %d, %d bytes" % (p.returncode, len(p.stdout)))

    # Standard output a terminal: refused before anything is read or written.
    master, slave = pty.openpty()
    try:
        q = subprocess.run([dump, "--format", "midi", "--output", "-", intro], stdout=slave,
                           stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=60)
        os.close(slave)
        slave = -1
        shown = b""
        while select.select([master], [], [], 0)[0]:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the terminal's other end is closed: nothing more to read
                break
            if not chunk:
                break
            shown += chunk
        want = ("tav-dump: will not write MIDI to a terminal: redirect standard output or "
                "give --output FILE\n" + HINT)
        if q.returncode != 2 or q.stderr.decode() != want or shown:
            problems.append("terminal: status %d, error stream %r, %d bytes on the terminal"
                            % (q.returncode, q.stderr.decode(), len(shown)))
    finally:
        os.close(master)
        if slave >= 0:
            os.close(slave)

    # An input that cannot be opened: reported as --check reports it, nothing written.
    out = os.path.join(outdir, "missing.mid")
    if os.path.exists(out):
        os.remove(out)
    p = run([dump, "--format", "midi", "--output", out, "no-such-file.tav"], outdir)
    want = "no-such-file.tav:1:1: Could not open file: No such file or directory [not_opened]\n"
    if p.returncode != 1 or p.stderr.decode() != want or os.path.exists(out):
        problems.append("missing input: status %d, %r, written: %s"
                        % (p.returncode, p.stderr.decode(), os.path.exists(out)))
    for q in problems:
        print("FAIL %s" % q)
    if not problems:
        print("ok   standard input and output, terminal, missing input")
    return len(problems)


def main():
    dump, intro, outdir = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(outdir, exist_ok=True)
    failures = table(dump, intro, outdir)
    failures += others(dump, intro, outdir)
    failures += program_before_notes(outdir)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
