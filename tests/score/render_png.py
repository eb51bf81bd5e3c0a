#!/usr/bin/env python3
"""render_png.py - renders an SVG timeline to PNG in headless Chromium and looks at the
pixels: the picture has the size the SVG declares, notes are drawn in the note colour where
the SVG puts them, the error mark in red, and the background is white.

    render_png.py SCORE_WRITE SCRIPT OUTDIR [TITLE] [COPY_SVG COPY_PNG]

Exits 77 (skipped) when no Chromium is installed. With COPY_SVG and COPY_PNG it also copies
the two files there (how docs/timeline-example.svg and .png are made).
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

NS = "{http://www.w3.org/2000/svg}"
NOTE = (0x35, 0x69, 0xB8)   # .note in the writer's style sheet
ABSOLUTE = (0x8A, 0x4F, 0xB8)  # a note in milliseconds
ERROR = (0xD1, 0x1A, 0x1A)  # .error-line
WHITE = (0xFF, 0xFF, 0xFF)


def find_chromium():
    for name in ("/usr/bin/chromium", "/usr/bin/chromium-browser", "/usr/bin/google-chrome"):
        if os.access(name, os.X_OK):
            return name
    return shutil.which("chromium") or shutil.which("chromium-browser")


def read_png(path):
    """Width, height and rows of RGB(A) bytes of an 8-bit, non-interlaced PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    i, idat = 8, b""
    while i < len(data):
        n, kind = struct.unpack(">I", data[i:i + 4])[0], data[i + 4:i + 8]
        body = data[i + 8:i + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError("PNG kind %d/%d/%d" % (depth, colour, interlace))
        elif kind == b"IDAT":
            idat += body
        i += 12 + n
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev, p = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp), 0
    for _ in range(h):
        f, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def pixel(png, x, y):
    w, h, bpp, rows = png
    return tuple(rows[int(y)][int(x) * bpp:int(x) * bpp + 3])


def near(a, b, tolerance=24):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def main():
    writer, script, outdir = sys.argv[1:4]
    title = sys.argv[4] if len(sys.argv) > 4 else os.path.basename(script)
    chromium = find_chromium()
    if not chromium:
        print("no Chromium found (apt-get install chromium): skipped")
        return 77
    os.makedirs(outdir, exist_ok=True)
    svg = os.path.join(outdir, "timeline.svg")
    png = os.path.join(outdir, "timeline.png")
    subprocess.run([writer, "svg", script, svg, title], check=True)
    root = ET.parse(svg).getroot()
    width, height = int(root.get("width")), int(root.get("height"))

    if os.path.exists(png):
        os.remove(png)
    with tempfile.TemporaryDirectory(dir=outdir) as profile:
        command = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + profile,
                   "--window-size=%d,%d" % (width, height), "--screenshot=" + png,
                   "file://" + os.path.abspath(svg)]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120)
    if not os.path.exists(png):
        print("FAIL: Chromium wrote no screenshot")
        return 1

    image = read_png(png)
    problems = []
    if image[:2] != (width, height):
        problems.append("PNG is %dx%d, SVG %dx%d" % (image[0], image[1], width, height))
    else:
        notes = [el for el in root.iter(NS + "rect") if el.get("class") == "note"]
        for el in notes:
            x, y = float(el.get("x")), float(el.get("y"))
            w, h = float(el.get("width")), float(el.get("height"))
            if w < 4 or h < 3:
                continue
            got = pixel(image, x + w / 2, y + h / 2)
            if not near(got, ABSOLUTE if el.get("data-absolute") else NOTE):
                problems.append("note %s at %s: pixel %s" % (el.get("data-key"),
                                                               el.get("data-start"), got))
        for el in root.iter(NS + "line"):
            if el.get("class") == "error-line":
                x = float(el.get("x1"))
                y = (float(el.get("y1")) + float(el.get("y2"))) / 2
                got = pixel(image, x, y)
                if not near(got, ERROR):
                    problems.append("error line at %g: pixel %s" % (x, got))
        if not near(pixel(image, width - 2, height - 2), WHITE):
            problems.append("background corner %s" % (pixel(image, width - 2, height - 2),))
        if not notes:
            problems.append("no notes in the picture")
    for p in problems:
        print("FAIL: " + p)
    if problems:
        return 1
    if len(sys.argv) > 6:
        shutil.copyfile(svg, sys.argv[5])
        shutil.copyfile(png, sys.argv[6])
    print("ok   %dx%d, pixels where the SVG puts them" % (width, height))
    return 0


if __name__ == "__main__":
    sys.exit(main())
