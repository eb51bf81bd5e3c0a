#!/usr/bin/env python3
"""check_midi.py - MIDI files of the score writer read back with mido, a MIDI library of its
own: notes with their channels, keys, velocities and ticks, the meta events, and the
seconds mido counts through the tempo map, for a table of small documents.

    check_midi.py SCORE_WRITE OUTDIR

Exits 77 (skipped) when mido is not installed for this Python.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from score_files import (INTRO_METAS, INTRO_NOTES, INTRO_SCRIPT, INTRO_SECONDS,  # noqa: E402
                         need_mido, notes_of, report, seconds_of, tracks_of)

need_mido()

Q = 960  # ticks per quarter note

# name, script, expected: {track: [(channel, key, velocity, on, off)]} in tick order of the
# note-ons, metas: [(track, tick, type, {attribute: value})], seconds: [(key, start, end)].
CASES = [
    ("intro", INTRO_SCRIPT, INTRO_NOTES, INTRO_METAS, INTRO_SECONDS),

    ("two tracks, names, channels, velocities", """seq
t \\instr s:Flute ; t \\i f:0.5 ; n c2 1/2 ; t( \\i f:1 ; n d2 ; ) ; n e2
endseq
seq
t \\instr s:Cello ; n c-1 1 ; t \\instr s:Bass ; n c-2 1/2
endseq""",
     {1: [(0, 72, 64, 0, 1920), (0, 74, 127, 1920, 3840), (0, 76, 64, 3840, 5760)],
      2: [(1, 36, 100, 0, 3840), (1, 24, 100, 3840, 5760)]},
     [(1, 0, "track_name", {"name": "Flute"}), (2, 0, "track_name", {"name": "Cello"}),
      (2, 3840, "instrument_name", {"name": "Bass"})],
     []),

    ("key signatures and meters", """seq
t \\key i:-3 ; t \\meter s:6/8 ; n c1 3/4
t \\key i:2 s:minor ; t \\meter s:C/ ; n c1 1
endseq""",
     {1: [(0, 60, 100, 0, 2880), (0, 60, 100, 2880, 6720)]},
     [(0, 0, "key_signature", {"key": "Eb"}),
      (0, 0, "time_signature", {"numerator": 6, "denominator": 8, "clocks_per_click": 12}),
      (0, 2880, "key_signature", {"key": "Bm"}),
      (0, 2880, "time_signature", {"numerator": 2, "denominator": 2})],
     []),

    # 1 s of c1 from tick 0: 0.5 s at 120 (960 ticks), then, after the other track's tempo
    # 60 at tick 960, 0.5 s more (480 ticks). d1 is a quarter at 60: one second.
    ("milliseconds follow a tempo change from another track", """seq
n c1 1000ms ; n d1 1/4
endseq
seq
n rest 1/4 ; t \\tempo i:60
endseq""",
     {1: [(0, 60, 100, 0, 1440), (0, 62, 100, 1440, 2400)]},
     [(0, 0, "set_tempo", {"tempo": 500000}), (0, 960, "set_tempo", {"tempo": 1000000})],
     [(60, 0.0, 1.0), (62, 1.0, 2.0)]),

    # 60e6 / 92.5 = 648648.6, so 648649 us per quarter; 1000 ms are 1479.998 ticks (1480).
    ("a real tempo", """seq
t \\tempo f:92.5 ; n c1 1000ms ; n d1 1/4 ; n e1 250ms.
endseq""",
     {1: [(0, 60, 100, 0, 1480), (0, 62, 100, 1480, 2440), (0, 64, 100, 2440, 2995)]},
     [(0, 0, "set_tempo", {"tempo": 648649})],
     [(60, 0.0, 1.0), (62, 1.0, 1.648649), (64, 1.648649, 2.023649)]),

    # 2^31 - 1 whole notes: 8246337204480 ticks, 30720 empty text events to bridge them.
    ("the latest position", """seq
n c1 1/4 ; at 2147483647 ; n d1 1/4
endseq""",
     {1: [(0, 60, 100, 0, 960), (0, 62, 100, 8246337204480, 8246337205440)]},
     [(1, 8246337205440, "end_of_track", {})],
     []),
]





def main():
    writer, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    failures = 0
    for i, (name, script, notes, metas, seconds) in enumerate(CASES):
        path = os.path.join(outdir, "case%d.mid" % i)
        subprocess.run([writer, "midi", "-", path], input=script.encode(), check=True,
                       stderr=subprocess.DEVNULL)
        mid, tracks = tracks_of(path)
        problems = []
        if mid.type != 1 or mid.ticks_per_beat != Q:
            problems.append("type %d, %d ticks per beat" % (mid.type, mid.ticks_per_beat))
        for t, want in notes.items():
            got = notes_of(tracks[t])
            if got != want:
                problems.append("track %d notes %s, expected %s" % (t, got, want))
        for t, tick, kind, attrs in metas:
            found = [m for at, m in tracks[t] if at == tick and m.type == kind and
                     all(getattr(m, k) == v for k, v in attrs.items())]
            if not found:
                problems.append("no %s %s at tick %d of track %d" % (kind, attrs, tick, t))
        if seconds:
            got = seconds_of(mid)
            for key, start, end in seconds:
                match = [g for g in got if g[0] == key and abs(g[1] - start) < 1e-3 and
                         abs(g[2] - end) < 1e-3]
                if not match:
                    problems.append("key %d not at %.6f..%.6f s: %s" % (key, start, end, got))
        failures += report(name, problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
