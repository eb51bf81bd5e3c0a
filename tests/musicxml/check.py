"""check.py - our own checks of tav-dump's MusicXML, and the comparison of MuseScore's MIDI
export of it with ours.

    check.py --tav-dump PATH --out DIR [--musescore-midi] FILE.tav...

For every notation file it writes DIR/NAME.musicxml and DIR/NAME.mid with tav-dump, then
checks that:
- every part has the same measures, and every measure adds up to its time signature, but a
  pickup (the first, implicit) and the last;
- the notes of each part are the reader's notes of its sequence: the same pitch (step, alter,
  octave), start and length, a note split over bar lines written as pieces joined by ties, and
  nothing else sounds. The reader's positions are taken as they are, but a note written in
  milliseconds lasts that long under the tempo in force;
- with --musescore-midi: DIR/NAME.ms.mid, MuseScore's MIDI export of our MusicXML, has the
  same notes (key, onset, length in quarter notes) as our own MIDI of the notation file; a
  note tied to the next sounds as one with it in both. MuseScore 3 plays staccato and marcato
  notes at their written length, ours at a half and three quarters of it: their lengths may
  differ so.
It writes DIR/NAME.onsets.json, the distinct starts of the notes' heads (the reader's onsets
and the pieces tied to them) in quarter notes, for the verovio test.
The reader's events come from the Python package (PYTHONPATH has it), which tells notes in
milliseconds apart. Prints one line per failure and a closing "N passed, N failed" line.
"""

import argparse
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

import tavreader

STEPS = "CDEFGAB"
STEP_PC = [0, 2, 4, 5, 7, 9, 11]
# The step and the alter the name of a pitch class stands for: black keys are sharps.
SPELLING = [(0, 0), (0, 1), (1, 0), (1, 1), (2, 0), (3, 0), (3, 1), (4, 0), (4, 1), (5, 0),
            (5, 1), (6, 0)]


def tempo_of(args):
    if args and args[0].type in ("i", "f") and isinstance(args[0].value, (int, float)):
        bpm = float(args[0].value)
        if 0 < bpm <= 100000:
            return bpm
    return None


def arg_list(ev):
    return list(ev.args)


def expected_notes(path):
    """Per sequence, the notes [(step, alter, octave), start, length] in whole notes."""
    doc = tavreader.parse(path)
    events = doc.events
    # The tempo at the start: a \tempo at position 0 in any sequence.
    initial = 120.0
    names = {}
    for ev in events:
        if isinstance(ev, tavreader.TagStart):
            names[ev.tagno] = (ev.name, ev.position)
        elif isinstance(ev, tavreader.TagAdd):
            name, pos = names.get(ev.tagno, ("", None))
            if name == "\\tempo" and pos == 0 and tempo_of(arg_list(ev)):
                initial = tempo_of(arg_list(ev))
                break
    sequences = []
    tempo = initial
    delta = Fraction(0)
    chord = None
    open_tags = {}   # tagno: [name, args, events seen inside]
    pending = []     # (name, args) of point tags that apply to the next note or chord
    current = []     # the point tags that apply to the note or chord under way
    for ev in events:
        if isinstance(ev, tavreader.SequenceBegin):
            sequences.append([])
            tempo, delta, chord = initial, Fraction(0), None
            open_tags, pending, current = {}, [], []
        elif isinstance(ev, tavreader.TagStart):
            open_tags[ev.tagno] = [ev.name, [], False]
        elif isinstance(ev, tavreader.TagAdd):
            if ev.tagno in open_tags:
                open_tags[ev.tagno][1] = arg_list(ev)
            if open_tags.get(ev.tagno, [""])[0] == "\\tempo" and tempo_of(arg_list(ev)):
                tempo = tempo_of(arg_list(ev))
        elif isinstance(ev, tavreader.TagEnd):
            t = open_tags.pop(ev.tagno, None)
            if t and not t[2] and t[0] in ("\\grace", "\\oct"):
                pending.append((t[0], t[1]))
        elif isinstance(ev, tavreader.ChordBegin):
            for t in open_tags.values():
                t[2] = True
            current, pending = pending, []
            chord = {"start": ev.position, "reader": Fraction(0), "ours": Fraction(0)}
        elif isinstance(ev, tavreader.Note):
            for t in open_tags.values():
                t[2] = True
            if not chord:
                current, pending = pending, []
            marks = current + [(t[0], t[1]) for t in open_tags.values()]
            grace = any(name == "\\grace" for name, _ in marks)
            shift = 0
            for name, args in marks:
                if name == "\\oct":
                    shift = args[0].value if args and args[0].type == "i" else 1
            eff = ev.effective_duration
            if grace:
                length = Fraction(0)
            elif ev.absolute:
                ms = eff * 1000
                milli = int(tempo * 1000 + 0.5)
                length = ms * Fraction(milli, 240000 * 1000) if ms > 0 else Fraction(0)
            else:
                length = eff if eff > 0 else Fraction(0)
            start = (chord["start"] if chord else ev.position) + delta
            if length > 0 and ev.pitch_class >= 0:
                step, alter = SPELLING[ev.pitch_class]
                octave = min(9, max(0, ev.octave + 3 + shift))
                sequences[-1].append(((step, alter + ev.accidentals, octave), start, length))
            if chord:
                if eff > 0:
                    chord["reader"] = max(chord["reader"], eff)
                chord["ours"] = max(chord["ours"], length)
            else:
                delta += length - eff
                current = []
        elif isinstance(ev, tavreader.ChordEnd):
            if chord:
                delta += chord["ours"] - chord["reader"]
            chord = None
            current = []
    return sequences


def read_score(path):
    """Per part: its measures [(start, length, time, implicit)] and its notes."""
    root = ET.parse(path).getroot()
    parts = []
    for part in root.findall("part"):
        divisions = None
        time = None
        start = Fraction(0)
        measures, notes = [], []
        for m in part.findall("measure"):
            cursor = Fraction(0)
            furthest = Fraction(0)
            last_start = Fraction(0)
            for el in m:
                if el.tag == "attributes":
                    d = el.find("divisions")
                    if d is not None:
                        divisions = int(d.text)
                    t = el.find("time")
                    if t is not None:
                        time = Fraction(int(t.find("beats").text), int(t.find("beat-type").text))
                elif el.tag in ("backup", "forward"):
                    dur = Fraction(int(el.find("duration").text), 4 * divisions)
                    cursor += -dur if el.tag == "backup" else dur
                elif el.tag == "note":
                    if el.find("grace") is not None:
                        continue
                    dur = Fraction(int(el.find("duration").text), 4 * divisions)
                    at = last_start if el.find("chord") is not None else cursor
                    if el.find("chord") is None:
                        last_start = cursor
                        cursor += dur
                    p = el.find("pitch")
                    if p is not None:
                        step = STEPS.index(p.find("step").text)
                        alter = int(p.find("alter").text) if p.find("alter") is not None else 0
                        octave = int(p.find("octave").text)
                        ties = {t.get("type") for t in el.findall("tie")}
                        notes.append({"pitch": (step, alter, octave), "start": start + at,
                                      "length": dur, "tie_start": "start" in ties,
                                      "tie_stop": "stop" in ties, "used": False})
                furthest = max(furthest, cursor)
            measures.append((start, furthest, time, m.get("implicit") == "yes"))
            start += furthest
        parts.append((measures, notes))
    return parts


def check_measures(name, parts, failures):
    if not parts:
        failures.append("%s: no part" % name)
        return
    shape = [(s, l) for s, l, _, _ in parts[0][0]]
    for k, (measures, _) in enumerate(parts):
        if [(s, l) for s, l, _, _ in measures] != shape:
            failures.append("%s: part %d has other measures than part 1" % (name, k + 1))
        for i, (s, length, time, implicit) in enumerate(measures):
            if length == time:
                continue
            if i == 0 and implicit and length < time:
                continue
            if i == len(measures) - 1 and length < time:
                continue
            failures.append("%s: part %d, measure %d lasts %s in %s" %
                            (name, k + 1, i + 1, length, time))
            break


def check_notes(name, expected, parts, failures):
    if len(parts) < len(expected):
        failures.append("%s: %d parts for %d sequences" % (name, len(parts), len(expected)))
        return
    for k, notes in enumerate(expected):
        pieces = {}
        for n in parts[k][1]:
            pieces.setdefault((n["pitch"], n["start"]), []).append(n)

        def take(pitch, start, stop):
            for n in pieces.get((pitch, start), []):
                if not n["used"] and (not stop or n["tie_stop"]):
                    n["used"] = True
                    return n
            return None

        for pitch, start, length in notes:
            n = take(pitch, start, False)
            if n is None:
                failures.append("%s: part %d has no note %s at %s" % (name, k + 1, pitch, start))
                continue
            covered = n["length"]
            while covered < length:
                if not n["tie_start"]:
                    break
                n = take(pitch, start + covered, True)
                if n is None:
                    break
                covered += n["length"]
            if covered != length:
                failures.append("%s: part %d, note %s at %s lasts %s, not %s" %
                                (name, k + 1, pitch, start, covered, length))
        extra = [n for n in parts[k][1] if not n["used"]]
        if extra:
            failures.append("%s: part %d has %d notes more, the first %s at %s" %
                            (name, k + 1, len(extra), extra[0]["pitch"], extra[0]["start"]))


def midi_notes(path, joints=frozenset()):
    """(key, onset, length) in quarter notes, a key's overlapping notes as one, and a note
    that ends where a tie of the score joins it to the next as one with it."""
    import mido
    f = mido.MidiFile(path)
    spans = {}
    for track in f.tracks:
        now = 0
        on = {}
        for msg in track:
            now += msg.time
            if msg.type == "note_on" and msg.velocity > 0:
                on.setdefault((msg.channel, msg.note), []).append(now)
            elif msg.type in ("note_off", "note_on"):
                starts = on.get((msg.channel, msg.note))
                if starts:
                    a = starts.pop(0)
                    spans.setdefault(msg.note, []).append(
                        (Fraction(a, f.ticks_per_beat), Fraction(now, f.ticks_per_beat)))
    notes = []
    for key, sp in spans.items():
        sp.sort()
        merged = []
        for a, b in sp:
            if merged and (a < merged[-1][1] or (a == merged[-1][1] and (key, a) in joints)):
                merged[-1][1] = max(merged[-1][1], b)
            else:
                merged.append([a, b])
        notes.extend((key, a, b - a) for a, b in merged)
    notes.sort()
    return notes


def tie_joints(parts):
    """(key, place in quarter notes) of every note the score ties to the one before it."""
    joints = set()
    for _, notes in parts:
        for n in notes:
            if n["tie_stop"]:
                step, alter, octave = n["pitch"]
                joints.add((12 * (octave + 1) + STEP_PC[step] + alter, n["start"] * 4))
    return joints


def shortened_keys(root):
    """Keys of notes our MIDI plays shorter than written and MuseScore 3 does not: staccato
    (half the length) and marcato (three quarters)."""
    keys = set()
    for note in root.iter("note"):
        p = note.find("pitch")
        arts = note.find("notations/articulations")
        if p is None or arts is None:
            continue
        if arts.find("staccato") is not None or arts.find("strong-accent") is not None:
            step = STEPS.index(p.find("step").text)
            alter = int(p.findtext("alter", "0"))
            keys.add(12 * (int(p.find("octave").text) + 1) + STEP_PC[step] + alter)
    return keys


def check_midi(name, xml, ours, theirs, failures):
    joints = tie_joints(read_score(xml))
    shortened = shortened_keys(ET.parse(xml).getroot())
    a, b = midi_notes(ours, joints), midi_notes(theirs, joints)
    tolerance = Fraction(3, 2 * 480)  # MuseScore's 480 ticks a quarter, ours 960
    if len(a) != len(b):
        failures.append("%s: MuseScore's MIDI has %d notes, ours %d" % (name, len(b), len(a)))
        return
    for x, y in zip(a, b):
        same = x[0] == y[0] and abs(x[1] - y[1]) <= tolerance
        length = abs(x[2] - y[2]) <= tolerance or (
            x[0] in shortened and any(abs(x[2] * f - y[2]) <= tolerance
                                      for f in (2, Fraction(4, 3))))
        if not same or not length:
            failures.append("%s: MuseScore's MIDI has key %d at %s for %s, ours key %d at %s for"
                            " %s" % (name, y[0], y[1], y[2], x[0], x[1], x[2]))
            return


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tav-dump", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--musescore-midi", action="store_true")
    ap.add_argument("files", nargs="+")
    opts = ap.parse_args()
    passed = failed = 0
    for path in opts.files:
        name = os.path.splitext(os.path.basename(path))[0]
        xml = os.path.join(opts.out, name + ".musicxml")
        mid = os.path.join(opts.out, name + ".mid")
        failures = []
        if not opts.musescore_midi:
            for fmt, out in (("musicxml", xml), ("midi", mid)):
                r = subprocess.run([opts.tav_dump, "--format", fmt, "--output", out, path],
                                   capture_output=True, text=True)
                if r.returncode != 0:
                    failures.append("%s: tav-dump --format %s: exit %d %s" %
                                    (name, fmt, r.returncode, r.stderr.strip()))
            if not failures:
                parts = read_score(xml)
                check_measures(name, parts, failures)
                expected = expected_notes(path)
                check_notes(name, expected, parts, failures)
                # Every engraved note head: the reader's onsets and the pieces tied to them.
                onsets = sorted({float(n["start"] * 4) for _, notes in parts for n in notes})
                with open(os.path.join(opts.out, name + ".onsets.json"), "w") as f:
                    json.dump(onsets, f)
        else:
            theirs = os.path.join(opts.out, name + ".ms.mid")
            if not os.path.exists(theirs):
                failures.append("%s: MuseScore wrote no MIDI file" % name)
            else:
                check_midi(name, xml, mid, theirs, failures)
        for line in failures:
            print(line)
        passed += not failures
        failed += bool(failures)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
