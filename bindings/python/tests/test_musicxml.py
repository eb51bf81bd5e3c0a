"""to_musicxml: the score library's MusicXML of a source, the same as tav-dump's."""

import os
import subprocess
import xml.etree.ElementTree as ET

import pytest

import tavreader

PIECE = (b"[ \\meter<3,4> \\key<-1> c d/8 e f#2/4 | {c/2,e,g} g/4 | "
         b"\\slur( a/12 h c2 ) d2/4 \\tie d2/8 e2 ]\n")


def test_every_kind_of_source_gives_the_same_score(tmp_path):
    path = tmp_path / "piece.tav"
    path.write_bytes(PIECE)
    scores = [tavreader.to_musicxml(str(path)), tavreader.to_musicxml(path),
              tavreader.to_musicxml(PIECE), tavreader.to_musicxml(bytearray(PIECE)),
              tavreader.to_musicxml(memoryview(PIECE))]
    with open(path, "rb") as f:
        scores.append(tavreader.to_musicxml(f))
    assert all(s == scores[0] for s in scores)
    root = ET.fromstring(scores[0])
    assert root.tag == "score-partwise" and root.get("version") == "4.0"
    assert len(root.findall("part/measure")) == 3
    assert root.find("part/measure/attributes/key/fifths").text == "-1"


def test_the_same_parts_as_tav_dump(tmp_path):
    tav_dump = os.environ.get("TAV_DUMP")
    if not tav_dump:
        pytest.skip("TAV_DUMP is not set")
    examples = os.path.join(os.environ.get("TAV_SOURCE_DIR", "."), "examples")
    for name in sorted(os.listdir(examples)):
        path = os.path.join(examples, name)
        ours = ET.fromstring(tavreader.to_musicxml(path))
        theirs = ET.fromstring(subprocess.run([tav_dump, "--format", "musicxml", path],
                                              capture_output=True, check=True).stdout)
        # tav-dump names itself in <identification>; the parts are the same.
        assert [ET.tostring(p) for p in ours.findall("part")] == \
               [ET.tostring(p) for p in theirs.findall("part")], name


def test_errors_and_modes():
    with pytest.raises(FileNotFoundError):
        tavreader.to_musicxml("no-such-file.tav")
    with pytest.raises(ValueError):
        tavreader.to_musicxml(PIECE, 40000)
    # What was read is written: the notes before a syntax error are there.
    root = ET.fromstring(tavreader.to_musicxml(b"[ c d ) e ]"))
    assert len(root.findall("part/measure/note/pitch")) == 2
    # Mode 11 reports no notes: the bars of rests that the meter makes.
    root = ET.fromstring(tavreader.to_musicxml(PIECE, 11))
    assert not root.findall("part/measure/note/pitch")
