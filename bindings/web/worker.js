// worker.js - the reader for the page, away from its thread. The page runs two of these: one
// parses on every edit and answers the editor's hover, the other makes the score when the
// typing pauses, so that a long score never holds up a parse. Each keeps its own copy of the
// text, which the page keeps up to date with the edits alone (never the whole text again).
// The parse answers the result and the errors placed in the editor's text, with the trace or
// the JSON lines when the page shows them (bytes and the starts of their lines, handed over,
// not copied); the score answers the MIDI file, the notes with their places in the text, the
// bar lines, the musical warnings placed in the text, and the MusicXML when asked for. The
// parsing one also keeps the text and its name across reloads (in IndexedDB, written after a
// pause in the typing, off the page's thread).
import * as tav from './tavreader.js';
import { readMidi } from './midi.js';
import { extentOf } from './timeline.js';

const { parse, score, hover, encode, ready } = tav;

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

// The score of a text: the notes' spans become indices of the text, in place; their byte
// offsets are kept as well (sources), which the ids of the MusicXML's notes name.
function scoreOf(text, mode, musicxml) {
  const s = score(text, { mode, musicxml });
  const cols = s.columns;
  const offset = tav.NOTE_COLUMNS.indexOf('spanOffset');
  const at = indexer(text);
  s.sources = new Float64Array(s.notes.length / cols);
  for (let i = 0; i < s.notes.length; i += cols) {
    const o = s.notes[i + offset];
    s.sources[i / cols] = o;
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

// The text as the page's editor has it, and its version (the page counts its edits).
let doc = '';
let version = 0;

// Applies the edits of one change of the editor: [from, to, inserted] in the text before it,
// in increasing order and not overlapping, so that from the last to the first each applies to
// the text as it was.
function applyEdits(edits) {
  for (let k = edits.length - 1; k >= 0; k--) {
    const [from, to, inserted] = edits[k];
    doc = doc.slice(0, from) + inserted + doc.slice(to);
  }
}

function answer(data) {
  const { id, mode, output, name } = data;
  const start = performance.now();
  const r = parse(doc, {
    mode,
    name,
    events: false,
    svg: false,
    trace: output === 'trace',
    jsonl: output === 'jsonl',
    bytes: true,
  });
  placeErrors(doc, r.errors);
  const message = {
    id, version, kind: 'parse', result: r.result, resultName: r.resultName, errors: r.errors,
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
  const { id, mode } = data;
  const start = performance.now();
  const s = scoreOf(doc, mode, doc.length <= data.musicxmlLimit);
  const song = readMidi(s.midi);
  const cols = s.columns;
  const c = Object.fromEntries(tav.NOTE_COLUMNS.map((name, i) => [name, i]));
  const extent = extentOf(s.notes, cols, s.bars, c);
  self.postMessage({
    id, version, kind: 'score', midi: s.midi, song, extent, notes: s.notes, columns: cols,
    sources: s.sources, musicxml: s.musicxml, warnings: s.warnings,
    scoreMs: performance.now() - start,
  }, [s.midi.buffer, song.notes.buffer, extent.order.buffer, extent.bars.buffer, s.notes.buffer,
    s.sources.buffer]);
}

// --- Keeping the text across reloads --------------------------------------------------------

// Texts longer than this are not kept (a few million characters is what browsers allow a page
// without asking); the keeping waits for a pause in the typing.
const MAX_KEPT = 2_000_000;
const KEEP_DELAY_MS = 500;
const DB_NAME = 'tavreader';
const DB_STORE = 'page';
const DB_KEY = 'text';

let keeping = false; // whether this worker keeps the text (the page asks one of its two)
let keptName = 'untitled.tav';
let keepTimer = 0;

function database() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(DB_NAME, 1);
    open.onupgradeneeded = () => open.result.createObjectStore(DB_STORE);
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
  });
}

// One request on the store: its result, or null when the store cannot be had (storage not
// allowed, or full): the text is then simply not kept.
async function onStore(mode, act) {
  try {
    const db = await database();
    return await new Promise((resolve, reject) => {
      const tx = db.transaction(DB_STORE, mode);
      const request = act(tx.objectStore(DB_STORE));
      tx.oncomplete = () => { db.close(); resolve(request.result ?? null); };
      tx.onerror = () => { db.close(); reject(tx.error); };
      tx.onabort = () => { db.close(); reject(tx.error); };
    });
  } catch {
    return null;
  }
}

function keepLater() {
  if (!keeping) return;
  clearTimeout(keepTimer);
  keepTimer = setTimeout(() => {
    const kept = doc.length > MAX_KEPT ? null : { name: keptName, text: doc };
    onStore('readwrite', (store) => (kept ? store.put(kept, DB_KEY) : store.delete(DB_KEY)));
  }, KEEP_DELAY_MS);
}

async function kept() {
  const k = await onStore('readonly', (store) => store.get(DB_KEY));
  return k && typeof k.text === 'string' && typeof k.name === 'string' ? k : null;
}

// --- Requests -----------------------------------------------------------------------------

self.onmessage = async ({ data }) => {
  // The text first, as it comes: every later request is about the text after these edits.
  if (data.text !== undefined) {
    doc = data.text;
    version = data.version;
    keepLater();
    return;
  }
  if (data.edits !== undefined) {
    applyEdits(data.edits);
    version = data.version;
    keepLater();
    return;
  }
  if (data.keep !== undefined) {
    keeping = true;
    keptName = data.keep;
    keepLater();
    return;
  }
  if (data.kept) {
    self.postMessage({ id: data.id, kind: 'kept', kept: await kept() });
    return;
  }
  await ready(); // after a parse that ran out of memory, the reader is made anew
  try {
    if (data.timeline) {
      // The timeline picture of the score library, of the whole text, for a download.
      const r = parse(doc, { mode: data.mode, title: data.name, trace: false,
        jsonl: false, events: false });
      self.postMessage({ id: data.id, kind: 'timeline', svg: r.svg });
    } else if (data.hover) {
      const h = hoverAt(doc, data.pos, data.mode);
      self.postMessage({ id: data.id, version, kind: 'hover', hover: h });
    } else if (data.musicxml) {
      const s = score(doc, { mode: data.mode, midi: false });
      self.postMessage({ id: data.id, kind: 'musicxml', musicxml: s.musicxml });
    } else if (data.score) {
      answerScore(data);
    } else if (data.parse) {
      answer(data);
    }
  } catch (e) {
    self.postMessage({ id: data.id, version, kind: data.score ? 'score' : 'failure',
      failure: String(e.message ?? e) });
  }
};

self.postMessage({ ready: true, version: tav.version, vocabulary: tav.vocabulary() });
