#!/usr/bin/env python3
"""check_bytes.py - strings and reals through tav-dump's JSON lines come back exactly.

Writes a notation file whose tag arguments hold valid and invalid UTF-8, control bytes, a
string cut at a zero byte and carriage returns, whose argument lists hold stray bytes, and
whose real arguments test the shortest round-trip form and the infinities; its name is not
valid UTF-8 either. Parses the JSON lines of tav-dump on it, from the file and from standard
input, decodes every string with surrogateescape and compares with the bytes the notation
rules give. The trace format on the same file must equal tv-na's output.

usage: check_bytes.py TAV_DUMP TV_NA OUTDIR
"""

import math
import os
import subprocess
import sys

import tracejson

# (what, bytes written between the quotes, bytes of the value).
STRINGS = [
    ("ASCII", b"abc", b"abc"),
    ("an escaped quote keeps its backslash", b'a\\"b', b'a\\"b'),
    ("UTF-8 text", "\u00e9\u20ac\U0001d11e".encode(), "\u00e9\u20ac\U0001d11e".encode()),
    ("U+0080 and U+00FF as UTF-8", "\u0080\u00ff".encode(), "\u0080\u00ff".encode()),
    ("bytes 0x80 and 0xFF alone", b"\x80\xff", b"\x80\xff"),
    ("overlong, surrogate, too large, cut", b"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
     b"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82"),
    ("control bytes and DEL", b"\x01\x1f\x7f\t\x0b\x0c\x08", b"\x01\x1f\x7f\t\x0b\x0c\x08"),
    ("a line end inside", b"a\nb", b"a\nb"),
    ("carriage returns are dropped on reading", b"a\r\nb\rc", b"a\nbc"),
    ("a zero byte cuts the value", b"ab\x00cd", b"ab"),
    ("text that looks like an escape", b"\\udc80\\u0041", b"\\udc80\\u0041"),
    ("empty", b"", b""),
]

# (text of a real argument, the value); the value is the nearest double to the text.
REALS = [
    (b"0.1", 0.1),
    (b"123456789.123456789", float("123456789.123456789")),
    (b"0." + b"0" * 323 + b"5", 5e-324),
    (b"17976931348623157" + b"0" * 292 + b".0", 1.7976931348623157e308),
    (b"1" + b"0" * 400 + b".0", math.inf),
    (b"-1" + b"0" * 400 + b".0", -math.inf),
    (b"-0.0", -0.0),
    (b"+2.5", 2.5),
]

# Bytes that stand alone in an argument list: written out as they are, "stray" in JSON.
STRAY = b"\x01\xff;.#"


def notation():
    strings = b", ".join(b'"' + s + b'"' for _, s, _ in STRINGS)
    reals = b", ".join(r for r, _ in REALS)
    return (b"[ \\s<" + strings + b"> \\r<" + reals + b">\n"
            b"  \\i<2147483647, -7, 2147483648> \\x<" + STRAY + b"1> c ]\n")


def fail(what):
    print("FAIL " + what)
    return 1


def check(objects, source):
    failures = 0
    adds = [o for o in objects if o["event"] == "tagAdd"]
    if len(adds) != 4:
        return fail("%s: %d tagAdd objects, expected 4" % (source, len(adds)))
    strings, reals, ints, _ = (a["args"] for a in adds)
    for (what, _, expected), arg in zip(STRINGS, strings):
        got = tracejson.raw(arg["value"])
        if arg["type"] != "s" or got != expected:
            failures += fail("%s: %s: %r, expected %r" % (source, what, got, expected))
    for (text, expected), arg in zip(REALS, reals):
        got = arg["value"]
        if isinstance(got, str):
            got = float(got) if got in ("inf", "-inf") else got
        if (arg["type"] != "f" or not isinstance(got, float) or got != expected
                or math.copysign(1, got) != math.copysign(1, expected)):
            failures += fail("%s: real %s...: %r, expected %r" % (source, text[:20], got, expected))
    for expected, arg in zip([2147483647, -7, -2147483648], ints):
        if arg["type"] != "i" or arg["value"] != expected:
            failures += fail("%s: integer %r, expected %r" % (source, arg["value"], expected))
    strays = [tracejson.raw(o["text"]) for o in objects if o["event"] == "stray"]
    if strays != [STRAY]:
        failures += fail("%s: stray bytes %r, expected %r" % (source, strays, [STRAY]))
    return failures


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    dump, tvna, outdir = [os.path.abspath(a) for a in sys.argv[1:]]
    os.makedirs(outdir, exist_ok=True)
    name = b"bytes-\xff\xc3\xa9.tav"
    path = os.path.join(os.fsencode(outdir), name)
    with open(path, "wb") as f:
        f.write(notation())

    failures = 0
    for source, cmd, stdin in (("file", [dump, "--format", "jsonl", name], None),
                               ("standard input", [dump, "--format=jsonl"], path)):
        with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
            p = subprocess.run(cmd, cwd=outdir, stdin=f, capture_output=True, timeout=60)
        if p.returncode != 0:
            failures += fail("%s: exit status %d: %r" % (source, p.returncode, p.stderr))
            continue
        try:
            streams = tracejson.files(tracejson.parse(p.stdout))
        except tracejson.Bad as e:
            failures += fail("%s: %s" % (source, e))
            continue
        file_name = tracejson.raw(streams[0][0]) if len(streams) == 1 else None
        if file_name != (name if stdin is None else b"-"):
            failures += fail("%s: file name %r" % (source, file_name))
            continue
        failures += check(streams[0][1], source)

    trace = subprocess.run([dump, name], cwd=outdir, capture_output=True, timeout=60).stdout
    ref = subprocess.run([tvna, name], cwd=outdir, capture_output=True, timeout=60).stdout
    if trace != ref:
        failures += fail("trace format differs from tv-na")
    print("checked strings, reals and stray bytes: %d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
