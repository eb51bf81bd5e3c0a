"""tavjson.py - events of the Python package as the JSON objects of tav-dump --format jsonl.

Both sides are brought to one form: each event becomes the dict that tav-dump writes for its
callback, and adjacent stray texts are joined (tav-dump cuts long runs into pieces, the package
joins the bytes of one run).
"""

import json
import math
import os
import subprocess

import tavreader as tav


def frac(num, den):
    return [num, den]


def real(x):
    if math.isnan(x):
        return "nan"
    if math.isinf(x):
        return "inf" if x > 0 else "-inf"
    return x


def arg_json(a):
    value = real(a.value) if a.type == "f" else a.value
    return {"type": a.type, "name": a.name, "value": value, "unit": a.unit}


def event_json(e):
    t = type(e)
    if t is tav.SegmentBegin:
        return {"event": "segment"}
    if t is tav.SegmentEnd:
        return {"event": "segmentEnd"}
    if t is tav.SequenceBegin:
        return {"event": "sequence"}
    if t is tav.SequenceEnd:
        return {"event": "sequenceEnd"}
    if t is tav.Note:
        return {"event": "note", "pc": e.pitch_class, "oct": e.octave, "acc": e.accidentals,
                "dur": frac(e.duration_num, e.duration_den), "dots": e.dots,
                "pos": frac(e.position_num, e.position_den)}
    if t is tav.ChordBegin:
        return {"event": "chord", "pos": frac(e.position_num, e.position_den)}
    if t is tav.ChordVoice:
        return {"event": "voice"}
    if t is tav.ChordEnd:
        return {"event": "chordEnd", "voices": e.voices,
                "dur": frac(e.duration_num, e.duration_den), "dots": e.dots,
                "pos": frac(e.position_num, e.position_den)}
    if t is tav.TagStart:
        return {"event": "tagStart", "name": e.name, "no": e.number, "tagno": e.tagno,
                "pos": frac(e.position_num, e.position_den)}
    if t is tav.TagAdd:
        return {"event": "tagAdd", "tagno": e.tagno, "nargs": len(e.args),
                "args": [arg_json(a) for a in e.args]}
    if t is tav.TagEnd:
        return {"event": "tagEnd", "tagno": e.tagno, "pos": frac(e.position_num, e.position_den),
                "before": frac(e.before_num, e.before_den)}
    if t is tav.Error:
        return {"event": "error", "line": e.line, "char": e.char, "message": e.message,
                "code": e.code.name.lower(), "offset": e.offset,
                "at": [e.token_line, e.token_column]}
    if t is tav.Stray:
        return {"event": "stray", "text": e.text}
    raise TypeError("not an event: %r" % (e,))


def join_strays(objects):
    out = []
    for o in objects:
        if o["event"] == "stray" and out and out[-1]["event"] == "stray":
            out[-1] = {"event": "stray", "text": out[-1]["text"] + o["text"]}
        else:
            out.append(o)
    return out


def events_json(events):
    return join_strays([event_json(e) for e in events])


def dump_jsonl(tav_dump, path, mode=0):
    """(result, objects) of one file as tav-dump writes them."""
    p = subprocess.run([tav_dump, "--mode", str(mode), "--format", "jsonl", os.fspath(path)],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    objects = [json.loads(line) for line in p.stdout.splitlines()]
    assert objects[0]["event"] == "begin", objects[:1]
    assert objects[-1]["event"] == "end", objects[-1:]
    return objects[-1]["result"], join_strays(objects[1:-1])
