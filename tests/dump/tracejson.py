"""tracejson.py - reading tav-dump's JSON lines back, and turning each object into the trace
line that it stands for, so that a JSON stream can be compared byte for byte with a trace."""

import json

INT16 = (-32768, 32767)
INT32 = (-2147483648, 2147483647)

# The fields of every object, in their order, with their kinds.
FIELDS = {
    "begin": [("file", "str")],
    "end": [("file", "str"), ("result", "int16")],
    "segment": [],
    "segmentEnd": [],
    "sequence": [],
    "sequenceEnd": [],
    "note": [("pc", "int16"), ("oct", "int16"), ("acc", "int16"), ("dur", "frac"),
             ("dots", "int16"), ("pos", "frac")],
    "chord": [("pos", "frac")],
    "voice": [],
    "chordEnd": [("voices", "int16"), ("dur", "frac"), ("dots", "int16"), ("pos", "frac")],
    "tagStart": [("name", "str"), ("no", "int32"), ("tagno", "int32"), ("pos", "frac")],
    "tagAdd": [("tagno", "int32"), ("nargs", "int16"), ("args", "args")],
    "tagEnd": [("tagno", "int32"), ("pos", "frac"), ("before", "frac")],
    "error": [("line", "int32"), ("char", "int32"), ("message", "str"), ("code", "str"),
              ("offset", "uint64"), ("at", "frac")],
    "stray": [("text", "str")],
    "tagIntArg": [("n", "int32")],
    "tagFloatArg": [("r", "real")],
    "tagStrArg": [("s", "str")],
}

ARG_FIELDS = {
    "i": [("type", "str"), ("name", "str"), ("value", "int32"), ("unit", "str")],
    "f": [("type", "str"), ("name", "str"), ("value", "real"), ("unit", "str")],
    "s": [("type", "str"), ("name", "str"), ("value", "str"), ("unit", "str")],
}
OTHER_ARG_FIELDS = [("type", "str"), ("name", "str")]


# Errors that tv-na does not print as trace lines: a read error is the end of the input, and
# the two fatal conditions end its process with their message on the error stream.
APART = ("read", "token_too_long", "out_of_memory")


class Bad(Exception):
    pass


def raw(s):
    """The bytes that a decoded JSON string stands for."""
    return s.encode("utf-8", "surrogateescape")


def _reject_constant(name):
    raise Bad("not JSON: %s" % name)


def _check(value, kind, where):
    if kind == "uint64":
        if type(value) is not int or not 0 <= value < 2 ** 64:
            raise Bad("%s: %r is not a byte offset" % (where, value))
    elif kind in ("int16", "int32"):
        lo, hi = INT16 if kind == "int16" else INT32
        if type(value) is not int or not lo <= value <= hi:
            raise Bad("%s: %r is not an %s" % (where, value, kind))
    elif kind == "str":
        if value is not None and type(value) is not str:
            raise Bad("%s: %r is not a string" % (where, value))
    elif kind == "frac":
        if type(value) is not list or len(value) != 2:
            raise Bad("%s: %r is not a fraction" % (where, value))
        for v in value:
            _check(v, "int32", where)
    elif kind == "real":
        if type(value) is not float and value not in ("inf", "-inf", "nan"):
            raise Bad("%s: %r is not a real" % (where, value))
    elif kind == "args":
        if type(value) is not list:
            raise Bad("%s: %r is not a list" % (where, value))
        for arg in value:
            if type(arg) is not dict or type(arg.get("type")) is not str:
                raise Bad("%s: %r is not an argument" % (where, arg))
            _fields(arg, ARG_FIELDS.get(arg["type"], OTHER_ARG_FIELDS), where + " argument")


def _fields(obj, fields, where):
    names = [name for name, _ in fields]
    if list(obj) != names:
        raise Bad("%s: fields %s, expected %s" % (where, list(obj), names))
    for name, kind in fields:
        _check(obj[name], kind, "%s.%s" % (where, name))


def parse(data):
    """Parses the bytes of a JSON lines stream into objects; raises Bad on anything that is not
    one complete, strictly valid UTF-8 JSON object per line with the documented fields."""
    if data and not data.endswith(b"\n"):
        raise Bad("the last line does not end")
    objects = []
    for number, line in enumerate(data.split(b"\n")[:-1], 1):
        where = "line %d" % number
        try:
            text = line.decode("utf-8")  # strict: the JSON text itself is valid UTF-8
            obj = json.loads(text, parse_constant=_reject_constant)
        except (UnicodeDecodeError, ValueError) as e:
            raise Bad("%s: %s: %r" % (where, e, line[:200]))
        if type(obj) is not dict or obj.get("event") not in FIELDS:
            raise Bad("%s: not an event object: %r" % (where, line[:200]))
        _fields(obj, [("event", "str")] + FIELDS[obj["event"]], where + " " + obj["event"])
        objects.append(obj)
    return objects


def _real(value):
    return b"%f" % float(value)


def _s(value):
    return raw(value) if value is not None else b"(null)"


def trace(obj):
    """The trace bytes that tv-na prints for the callback this object stands for."""
    e = obj["event"]
    if e == "segment":
        return b"na_segmInit()\n"
    if e == "segmentEnd":
        return b"na_segmExit()\n"
    if e == "sequence":
        return b"na_seqInit()\n"
    if e == "sequenceEnd":
        return b"na_seqExit()\n"
    if e == "note":
        return b"na_seqAppendNote(pc=%d,oct=%d,acc=%d, durN=%d,durD=%d,dots=%d, " \
               b"durPosN=%d,durPosD=%d)\n" % (obj["pc"], obj["oct"], obj["acc"], *obj["dur"],
                                             obj["dots"], *obj["pos"])
    if e == "chord":
        return b"na_chordInit(durPosN=%d,durPosD=%d)\n" % tuple(obj["pos"])
    if e == "voice":
        return b"na_chordInitVoice()\n"
    if e == "chordEnd":
        return b"na_seqAppendChord(voices=%d, durN=%d,durD=%d, dots=%d, " \
               b"durPosN=%d,durPosD=%d)\n" % (obj["voices"], *obj["dur"], obj["dots"],
                                             *obj["pos"])
    if e == "tagStart":
        return b"na_tagStart(s=\"%s\",no=%d,tagno=%d, durPosN=%d,durPosD=%d)\n" % (
            _s(obj["name"]), obj["no"], obj["tagno"], *obj["pos"])
    if e == "tagAdd":
        nargs = obj["nargs"]
        if len(obj["args"]) != max(nargs, 0):
            raise Bad("tagAdd: %d arguments for nargs %d" % (len(obj["args"]), nargs))
        out = b"na_tagAdd(tagno=%d, nargs=%d)\n" % (obj["tagno"], nargs)
        if nargs > 0:
            out += b"  tag parameters:\n"
        for n, arg in enumerate(obj["args"], 1):
            out += b"  #%d: na_getTagArgName(%d)=\"%s\"  " % (n, n, _s(arg["name"]))
            t = arg["type"]
            if t == "i":
                out += b"na_getTagArgInt(%d)=%d, na_getTagArgUnit(%d)=\"%s\"\n" % (
                    n, arg["value"], n, _s(arg["unit"]))
            elif t == "f":
                out += b"na_getTagArgFloat(%d)=%s, na_getTagArgUnit(%d)=\"%s\"\n" % (
                    n, _real(arg["value"]), n, _s(arg["unit"]))
            elif t == "s":
                out += b"na_getTagArgString(%d)=\"%s\"\n" % (n, _s(arg["value"]))
            else:
                out += b"    invalid tag arg type!! na_getTagArgType(%d)=%s\n" % (n, raw(t))
        return out
    if e == "tagEnd":
        return b"na_tagEnd(tagno=%d, durPosN=%d,durPosD=%d, " \
               b"beforeDurPosN=%d,beforeDurPosD=%d)\n" % (obj["tagno"], *obj["pos"],
                                                         *obj["before"])
    if e == "error":
        if obj["code"] in APART:
            return b""
        return b"\nERROR: %s (line %d, char %d)\n" % (_s(obj["message"]), obj["line"],
                                                      obj["char"])
    if e == "stray":
        return raw(obj["text"])
    if e == "tagIntArg":
        return b"na_tagIntArg(n=%d)\n" % obj["n"]
    if e == "tagFloatArg":
        return b"na_tagIntArg(r=%s)\n" % _real(obj["r"])
    if e == "tagStrArg":
        return b"na_tagStrArg(s=\"%s\")\n" % _s(obj["s"])
    raise Bad("%s has no trace line" % e)


def files(objects):
    """Splits a stream into (file, objects between begin and end, end object or None)."""
    out = []
    i = 0
    while i < len(objects):
        if objects[i]["event"] != "begin":
            raise Bad("object %d: %s where a begin object belongs" % (i + 1, objects[i]["event"]))
        name = objects[i]["file"]
        j = i + 1
        while j < len(objects) and objects[j]["event"] not in ("begin", "end"):
            j += 1
        if j < len(objects) and objects[j]["event"] == "end":
            if objects[j]["file"] != name:
                raise Bad("end of %r closes %r" % (objects[j]["file"], name))
            out.append((name, objects[i + 1:j], objects[j]))
            i = j + 1
        else:
            if j != len(objects):
                raise Bad("%r has no end object" % name)
            out.append((name, objects[i + 1:j], None))
            i = j
    return out
