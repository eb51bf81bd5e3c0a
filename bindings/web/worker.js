// worker.js - parses for the page away from its thread, one request at a time, in two answers:
// first the result and the errors placed in the editor's text, with the trace or the JSON
// lines when the page shows them (bytes and the starts of their lines, handed over, not
// copied); then the score: the MIDI file, the notes with their places in the text, the bar
// lines, the musical warnings placed in the text, and the MusicXML when the module writes it.
// A later request cuts the second short. It also answers the editor's hover.
import * as tav from './tavreader.js';
import { readMidi } from './midi.js';
import { extentOf } from './timeline.js';

const { parse, score, hover, encode, ready, version } = tav;

const utf8Length = (c) => (c < 0x80 ? 1 : c < 0x800 ? 2 : 3);

// Turns increasing byte offsets of the text's bytes (as encode() lays them out: UTF-8, a
// surrogate pair as four bytes, a lone U+DC80-U+DCFF as its one byte) into indices of the
// text; an offset smaller than the last one starts the walk again.
function indexer(text) {
  let index = 0;
  let bytes = 0;
  const ascii = !/[^\x00-\x7f]/.test(text);
  return (target) => {
    if (ascii) return Math.min(target, text.length);
    if (target < bytes) {
      index = 0;
      bytes = 0;
    }
    while (bytes < target && index < text.length) {
      const c = text.charCodeAt(index);
      if (c >= 0xd800 && c <= 0xdbff && index + 1 < text.length) {
        const d = text.charCodeAt(index + 1);
        if (d >= 0xdc00 && d <= 0xdfff) {
          bytes += 4;
          index += 2;
          continue;
        }
      }
      bytes += c >= 0xdc80 && c <= 0xdcff ? 1 : utf8Length(c);
      index += 1;
    }
    return index;
  };
}

// Where each error falls in the text: index and end of its token (its span where the reader
// gives one, else the token that starts there), and the same for the places it names.
function placeErrors(text, errors) {
  const order = errors.map((e, i) => i).sort((a, b) => errors[a].offset - errors[b].offset);
  const at = indexer(text);
  for (const i of order) {
    const e = errors[i];
    e.index = at(e.offset);
    e.end = e.length !== undefined ? at(e.offset + e.length) : tokenEnd(text, e.index);
  }
  const again = indexer(text);
  for (const e of errors) {
    for (const r of e.related ?? []) {
      r.index = again(r.offset);
      r.end = again(r.offset + (r.length ?? 1));
    }
  }
}

// The end of the token that starts at i: a run of name characters, or one character.
const NAME = /[\p{L}\p{N}_#&\\]/u;
function tokenEnd(text, i) {
  if (i >= text.length) return i;
  const first = text.codePointAt(i);
  let j = i + (first > 0xffff ? 2 : 1);
  if (!NAME.test(String.fromCodePoint(first))) return j;
  while (j < text.length) {
    const c = text.codePointAt(j);
    if (!NAME.test(String.fromCodePoint(c)) || c === 0x5c) break;
    j += c > 0xffff ? 2 : 1;
  }
  return j;
}

// Where the lines of bytes start (a final line end starts no line), and the longest line's
// length: what the page's text view needs to draw only the lines in sight.
function lineStarts(bytes) {
  let starts = new Uint32Array(1024);
  let n = 1; // starts[0] = 0
  let longest = 0;
  for (let at = bytes.indexOf(10); at !== -1; at = bytes.indexOf(10, at + 1)) {
    longest = Math.max(longest, at - starts[n - 1]);
    if (at + 1 === bytes.length) break;
    if (n === starts.length) {
      const grown = new Uint32Array(starts.length * 2);
      grown.set(starts);
      starts = grown;
    }
    starts[n++] = at + 1;
  }
  if (!bytes.length) n = 0;
  else longest = Math.max(longest, bytes.length - starts[n - 1]);
  return { starts: starts.slice(0, n), longest };
}

// The score of a text: the notes' spans become indices of the text, in place.
function scoreOf(text, mode, musicxml) {
  const s = score(text, { mode, musicxml });
  const cols = s.columns;
  const offset = tav.NOTE_COLUMNS.indexOf('spanOffset');
  const at = indexer(text);
  for (let i = 0; i < s.notes.length; i += cols) {
    const o = s.notes[i + offset];
    if (o < 0) continue;
    const end = o + s.notes[i + offset + 1];
    s.notes[i + offset] = at(o);
    s.notes[i + offset + 1] = at(end) - s.notes[i + offset];
  }
  placeWarnings(text, s.warnings);
  return s;
}

// The warnings placed in the text as the errors are: index and end of their spans, and
// `at`, their line and column (0:0 for one without a place, which stands at the start).
function placeWarnings(text, warnings) {
  warnings.sort((a, b) => a.offset - b.offset);
  const at = indexer(text);
  for (const w of warnings) {
    w.index = at(w.offset);
    w.end = at(w.offset + w.length);
    w.at = [w.line, w.column];
  }
}

// The hover of the note or tag at an index of the text, with its place in the text.
function hoverAt(text, index, mode) {
  const h = hover(text, encode(text.slice(0, index)).length, { mode });
  if (!h) return null;
  const at = indexer(text);
  const from = at(h.offset);
  return { markdown: h.markdown, from, to: Math.max(from, at(h.offset + h.length)) };
}

// A text this long (in characters) takes a few hundred milliseconds to score: the score waits
// for a pause in the typing.
const LARGE_TEXT = 200_000;
const LARGE_PAUSE_MS = 400;

let latest = 0; // the newest request seen: a score for an older one is not made

function answer(data) {
  const { id, text, mode, output, name } = data;
  const start = performance.now();
  const r = parse(text, {
    mode,
    name,
    events: false,
    svg: false,
    trace: output === 'trace',
    jsonl: output === 'jsonl',
    bytes: true,
  });
  placeErrors(text, r.errors);
  const message = {
    id, kind: 'parse', result: r.result, resultName: r.resultName, errors: r.errors,
    counts: r.counts, output,
  };
  const transfer = [];
  if (output === 'trace' || output === 'jsonl') {
    const bytes = output === 'trace' ? r.trace : r.jsonl;
    const { starts, longest } = lineStarts(bytes);
    Object.assign(message, { bytes, lines: starts, longest });
    transfer.push(bytes.buffer, starts.buffer);
  }
  message.parseMs = performance.now() - start;
  self.postMessage(message, transfer);
}

function answerScore(data) {
  const { id, text, mode } = data;
  const start = performance.now();
  const s = scoreOf(text, mode, text.length <= data.musicxmlLimit);
  const song = readMidi(s.midi);
  const cols = s.columns;
  const c = Object.fromEntries(tav.NOTE_COLUMNS.map((name, i) => [name, i]));
  const extent = extentOf(s.notes, cols, s.bars, c);
  self.postMessage({
    id, kind: 'score', midi: s.midi, song, extent, notes: s.notes, columns: cols,
    musicxml: s.musicxml, warnings: s.warnings, scoreMs: performance.now() - start,
  }, [s.midi.buffer, song.notes.buffer, extent.order.buffer, extent.bars.buffer, s.notes.buffer]);
}

self.onmessage = async ({ data }) => {
  await ready(); // after a parse that ran out of memory, the reader is made anew
  try {
    if (data.timeline) {
      // The timeline picture of the score library, of the whole text, for a download.
      const r = parse(data.text, { mode: data.mode, title: data.name, trace: false,
        jsonl: false, events: false });
      self.postMessage({ id: data.id, kind: 'timeline', svg: r.svg });
      return;
    }
    if (data.hover) {
      const h = hoverAt(data.text, data.pos, data.mode);
      self.postMessage({ id: data.id, kind: 'hover', hover: h });
      return;
    }
    if (data.musicxml) {
      const s = score(data.text, { mode: data.mode, midi: false });
      self.postMessage({ id: data.id, kind: 'musicxml', musicxml: s.musicxml });
      return;
    }
    latest = data.id;
    answer(data);
    // The score waits for a moment in which no newer request came: for a long text, one
    // longer than the pause between keystrokes, so that its making never delays a parse.
    const pause = data.text.length > LARGE_TEXT ? LARGE_PAUSE_MS : 0;
    await new Promise((r) => setTimeout(r, pause));
    if (latest !== data.id || data.score === false) {
      self.postMessage({ id: data.id, kind: 'score', skipped: true });
      return;
    }
    answerScore(data);
  } catch (e) {
    self.postMessage({ id: data.id, kind: 'failure', failure: String(e.message ?? e) });
  }
};

self.postMessage({ ready: true, version, vocabulary: tav.vocabulary() });
