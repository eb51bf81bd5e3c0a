"""gallery.py - writes docs/gallery.md: every example of examples/ beside its engraving
(docs/gallery/NAME-PAGE.png, which scripts/musicxml-test.sh --gallery copies there first).

    gallery.py ROOT
"""

import glob
import os
import sys

HEAD = """# Gallery: the examples engraved

<!-- Written by `sh scripts/musicxml-test.sh --gallery` (tests/musicxml/gallery.py): each
example in examples/ written as MusicXML by `tav-dump --format musicxml` and engraved by
MuseScore 3 in that test run; the pictures are docs/gallery/NAME-PAGE.png. -->

Every example in `examples/` beside its score: the notation file, then its MusicXML
(`tav-dump --format musicxml FILE`) as MuseScore 3 engraves it. What each tag becomes in
MusicXML is in the guide's section [What the tags mean](notation.md#what-the-tags-mean).
The same files are engraved by LilyPond and read by verovio in the tests
(`scripts/musicxml-test.sh`).
"""


def main():
    root = sys.argv[1]
    out = [HEAD]
    for path in sorted(glob.glob(os.path.join(root, "examples", "*.tav"))):
        name = os.path.basename(path)[:-4]
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read().rstrip("\n")
        out.append("## %s.tav\n\n```text\n%s\n```\n" % (name, text))
        pages = sorted(glob.glob(os.path.join(root, "docs", "gallery", name + "-*.png")))
        for png in pages:
            out.append("![%s, engraved by MuseScore 3](gallery/%s)\n" %
                       (name, os.path.basename(png)))
        if not pages:
            out.append("(no engraving yet: run `sh scripts/musicxml-test.sh --gallery`)\n")
    with open(os.path.join(root, "docs", "gallery.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
