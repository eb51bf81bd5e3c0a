"""score_files.py - reading back what the score writers produce, for the tests of the writers
and of tav-dump: MIDI files through mido, SVG pictures through Python's XML parser."""

import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"

# A document for the score writers' tests: clef and meter, notes with accidentals, dots and
# durations, a bar line, a chord of three voices, a slur over two notes with a real
# argument, a rest.
INTRO_SCRIPT = """seq
t \\clef s:treble ; t \\meter i:3 i:4
n c 1/16 ; n d ; n e ; n f#2 3/8. ; |
{ ; n c 1/4 ; , ; n e& ; , ; n g ; }
t( \\slur dir=s:up f:1.5@mm ; n a 1/8 ; n h ; )
n rest 1/4
endseq"""

# What the MIDI writers make of that document, and of examples/intro.tav, which holds the
# same: c, d and e of 1/16 each (240 ticks), f#2 3/8 dotted (9/16 = 2160 ticks, key
# 12 * 6 + 5 + 1) to the bar line at 3/4, the chord c2 e&2 g2 of 1/4, a and b (= h) of 1/8
# in octave 2 under a slur, a rest of 1/4: two bars of 3/4, 5760 ticks.
# Notes per track (channel, key, velocity, on and off tick), the meta events (track, tick,
# type, attributes), and some notes' seconds (key, start, end): 120 quarter notes per minute
# until a \tempo, a quarter is 0.5 s.
INTRO_NOTES = {1: [(0, 60, 100, 0, 240), (0, 62, 100, 240, 480), (0, 64, 100, 480, 720),
                   (0, 78, 100, 720, 2880), (0, 72, 100, 2880, 3840), (0, 75, 100, 2880, 3840),
                   (0, 79, 100, 2880, 3840), (0, 81, 100, 3840, 4320),
                   (0, 83, 100, 4320, 4800)]}
INTRO_METAS = [(0, 0, "time_signature", {"numerator": 3, "denominator": 4}),
               (0, 0, "set_tempo", {"tempo": 500000}),
               (0, 5760, "end_of_track", {}), (1, 5760, "end_of_track", {})]
INTRO_SECONDS = [(60, 0.0, 0.125), (78, 0.375, 1.5), (83, 2.25, 2.5)]


def need_mido():
    """Exits 77 (skipped) when mido is not installed for this Python."""
    try:
        import mido  # noqa: F401
    except ImportError:
        print("mido not installed (apt-get install python3-mido): skipped")
        sys.exit(77)


def tracks_of(path):
    """The file as mido reads it, and per track (absolute tick, message) for every message."""
    import mido
    mid = mido.MidiFile(path)
    out = []
    for track in mid.tracks:
        tick, msgs = 0, []
        for msg in track:
            tick += msg.time
            msgs.append((tick, msg))
        out.append(msgs)
    return mid, out


def notes_of(msgs):
    """(channel, key, velocity, on tick, off tick) of every note of one track's messages."""
    played, open_ = [], {}
    for tick, msg in msgs:
        if msg.type == "note_on" and msg.velocity > 0:
            open_[(msg.channel, msg.note)] = len(played)
            played.append([msg.channel, msg.note, msg.velocity, tick, None])
        elif msg.type == "note_off" or (msg.type == "note_on" and msg.velocity == 0):
            played[open_.pop((msg.channel, msg.note))][4] = tick
    return [tuple(p) for p in played]


def seconds_of(mid):
    """(key, start, end) in seconds of every note, as mido plays the file through its tempo
    map, in the order they start."""
    now, started, out = 0.0, {}, []
    for msg in mid:
        now += msg.time
        if msg.type == "note_on" and msg.velocity > 0:
            started[msg.note] = now
        elif msg.type == "note_off" or (msg.type == "note_on" and msg.velocity == 0):
            out.append((msg.note, started.pop(msg.note), now))
    return sorted(out, key=lambda x: (x[1], x[0]))


def classes(root):
    """The elements of a picture by their class attribute."""
    found = {}
    for el in root.iter():
        c = el.get("class")
        if c:
            found.setdefault(c, []).append(el)
    return found


def svg_root(data):
    """The root element of an SVG picture's bytes and what is wrong with them: valid UTF-8,
    well-formed XML, an svg root of a positive size. The root is None when it cannot be read."""
    problems = []
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append("not UTF-8: %s" % e)
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        return None, problems + ["not well-formed: %s" % e]
    if root.tag != NS + "svg":
        problems.append("root is %s" % root.tag)
    if float(root.get("width", "0")) <= 0 or float(root.get("height", "0")) <= 0:
        problems.append("size %s x %s" % (root.get("width"), root.get("height")))
    return root, problems


def report(name, problems):
    """Prints the outcome of one case; 1 when it failed, else 0."""
    for p in problems:
        print("FAIL %s: %s" % (name, p))
    if not problems:
        print("ok   %s" % name)
    return 1 if problems else 0
