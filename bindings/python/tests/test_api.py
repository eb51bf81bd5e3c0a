"""test_api.py - the package's names agree with the library's: enums, modes, version; and the
document's few conveniences.
"""

import re

import pytest

import tavreader as tav
from conftest import SOURCE_DIR


def header_define(name):
    """A macro's value, or an enumerator's (the modes are one enum type)."""
    text = (SOURCE_DIR / "include" / "tav" / "reader.h").read_text()
    m = re.search(r"#define %s\s+\(?(\S+?)\)?\s" % name, text) or \
        re.search(r"\b%s = (\d+)" % name, text)
    return m.group(1)


def test_version_is_the_headers():
    assert tav.__version__ == tav.library_version() == header_define("TAV_VERSION_STRING").strip('"')


def test_error_codes_are_the_librarys():
    for code in tav.ErrorCode:
        assert tav._core.error_code_name(code) == code.name.lower()
    assert tav._core.error_code_name(max(tav.ErrorCode) + 1) == "unknown"


def test_results_are_the_librarys():
    names = {r: tav._core.result_name(r) for r in tav.Result}
    assert names[tav.Result.OK] == "ok" and names[tav.Result.SYNTAX_ERROR] == "syntax error"
    assert "unknown" not in names.values()
    assert tav._core.result_name(max(tav.Result) + 1) == "unknown"


@pytest.mark.parametrize("mode", list(tav.Mode))
def test_modes_are_the_headers(mode):
    assert int(header_define("TAV_MODE_" + mode.name)) == mode


def test_mode_queries():
    assert tav.mode_tags(tav.Mode.CLEF_KEY) == ("\\clef", "\\key")
    assert tav.mode_tags(tav.Mode.ALL) is None
    assert tav.mode_tags(tav.Mode.NONE) == () == tav.mode_tags(-7)
    assert "\\slur" in tav.mode_tags(tav.Mode.NOTES) and "\\bar" in tav.mode_tags(tav.Mode.LAYOUT)
    assert [tav.mode_reports_notes(m) for m in (0, 2, 11, 13, 5)] == [True, True, False, False,
                                                                     False]
    assert tav.mode_reports_tag(0, "\\anything") and not tav.mode_reports_tag(13, "\\slur")
    with pytest.raises(ValueError):
        tav.mode_tags(1 << 20)


def test_mode_filters_events():
    source = b"[ \\clef<1> c \\slur(d) ]"
    kinds = [type(e).__name__ for e in tav.parse(source, tav.Mode.CLEF_KEY).events]
    assert kinds == ["SegmentBegin", "SequenceBegin", "TagStart", "TagAdd", "TagEnd",
                     "SequenceEnd", "SegmentEnd"]
    # A tag left out still takes its number.
    (slur,) = [e for e in tav.parse(source, tav.Mode.NOTES).events if isinstance(e, tav.TagStart)]
    assert slur.tagno == 2


def test_document():
    doc = tav.parse(b"[ c X ]")
    assert doc.ok and doc.result is tav.Result.OK and len(doc.errors) == 1
    assert repr(doc) == "<tavreader.Document OK: 6 events, 1 error>"
    assert not tav.parse(b"[ c").ok
