// tavreader.js - the notation reader as an ES module for browsers, workers and Node: parse(text,
// options) gives one parse's result, errors and events as plain objects, the trace lines of
// tv-na, the JSON lines of tav-dump and the SVG timeline. tavreader.d.ts declares it.
//
// Bytes and strings: see bytes.js. A string is read as its UTF-8 bytes, with a lone U+DC80 to
// U+DCFF for the byte 0x80 to 0xFF; the trace is decoded the same way.
import createTavModule from './tavreader-wasm.js';
import { encode, decode as decodeBytes } from './bytes.js';

export { encode, decode } from './bytes.js';
export { NOTE_COLUMNS } from './columns.js';

// Outputs of one parse, as the glue (glue.cpp) numbers them: bits to ask, slots to read.
const WANT_TRACE = 1;
const WANT_JSONL = 2;
const WANT_SVG = 4;
const WANT_ERRORS = 8;
const SLOT_TRACE = 0;
const SLOT_JSONL = 1;
const SLOT_SVG = 2;
const SLOT_ERRORS = 3;
const COUNT_WORDS = 7; // notes, chords, tags, errors, callbacks, pictured, sounding
const NO_MEMORY = -2; // tavweb_parse: an output could not be made
const DID_NOT_FIT = -3; // tavweb_parse: an output could not grow; tavweb_failed() says which
const OUTPUT_NAMES = [[WANT_TRACE, 'trace'], [WANT_JSONL, 'jsonl'], [WANT_SVG, 'svg'],
  [WANT_ERRORS, 'errors']];
// The events handed out by default: each costs about 200 bytes of JavaScript objects, so a
// stream of millions is cut there unless more are asked for (eventLimit).
const EVENT_LIMIT = 1000000;
// The JSON lines are read into events a piece of about this many bytes at a time.
const EVENT_PIECE = 1 << 20;
// The longest string this engine makes (V8: 2**29 - 24 characters); an output longer than
// that is given only as bytes.
const MAX_STRING = 2 ** 29 - 24;

const RESULT_NAMES = {
  '-1': 'not opened', 0: 'ok', 1: 'syntax error', 2: 'too deep', 3: 'token too long',
  4: 'out of memory', 5: 'stopped', 6: 'busy', 7: 'invalid argument',
};

let wasm = await createTavModule();
let resetting = null; // after a failure: the promise of the new instance

/** The short English name of a result ("ok", "syntax error", ...). */
export function resultName(result) {
  return RESULT_NAMES[result] ?? 'unknown';
}

const utf8 = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** The library's version, as tav_version() gives it. */
export const version = readCString(wasm._tavweb_version());

function readCString(ptr) {
  const heap = wasm.HEAPU8;
  let end = ptr;
  while (heap[end]) end++;
  return strictUtf8.decode(heap.subarray(ptr, end));
}

function slot(which) {
  const ptr = wasm._tavweb_data(which);
  const size = wasm._tavweb_size(which) >>> 0;
  return ptr ? wasm.HEAPU8.subarray(ptr >>> 0, (ptr >>> 0) + size) : new Uint8Array(0);
}

// The objects of the JSON lines between their begin and end objects, at most limit of them,
// read a piece at a time: no string of the whole output is made. Returns them and whether
// there were more.
function readEvents(bytes, limit) {
  const events = [];
  let at = bytes.indexOf(10) + 1; // after the begin object
  const last = bytes.lastIndexOf(10, bytes.length - 2) + 1; // the end object's start
  while (at < last) {
    let to = Math.min(at + EVENT_PIECE, last);
    if (to < last) to = bytes.lastIndexOf(10, to - 1) + 1;
    if (to <= at) to = bytes.indexOf(10, at) + 1; // a single line longer than a piece
    for (const line of strictUtf8.decode(bytes.subarray(at, to - 1)).split('\n')) {
      if (events.length === limit) return { events, cut: true };
      events.push(JSON.parse(line));
    }
    at = to;
  }
  return { events, cut: false };
}

// A string of the bytes of an output, or a RangeError when it is longer than a string can be.
function outputText(bytes, what, decodeIt) {
  if (bytes.length > MAX_STRING) {
    const how = what === 'svg' ? 'draw fewer events (pictureLimit)' : 'ask for it with bytes: true';
    throw new RangeError(`tavreader: the ${what} output (${bytes.length} bytes) does not fit in ` +
      `a string; ${how}`);
  }
  return decodeIt(bytes);
}

// A number option that must be an integer within [lo, hi].
function integerOption(value, name, lo, hi) {
  if (typeof value !== 'number') {
    throw new TypeError(`tavreader: ${name} must be a number, not ${typeof value}`);
  }
  if (!Number.isInteger(value) || value < lo || value > hi) {
    throw new RangeError(`tavreader: ${name} must be an integer from ${lo} to ${hi}, not ${value}`);
  }
  return value;
}

// The wasm instance, or an error while it is being made anew after a failure.
function instance() {
  if (wasm) return wasm;
  throw new Error('tavreader: the reader is starting again after a failure; try once more');
}

function reset() {
  wasm = null;
  resetting ??= createTavModule().then((m) => {
    wasm = m;
    resetting = null;
  });
}

/**
 * Parses text (a string or the bytes of a Uint8Array) in a mode (0 by default).
 * Options: mode; name, the file name in the JSON lines ("-"); title, the picture's title
 * (none); pictureLimit, to draw only the first so many events (0: all); eventLimit, the most
 * events handed out (a million by default; eventsCut tells whether there were more); bytes,
 * true to have trace and jsonl as the exact bytes in a Uint8Array instead of strings; and
 * trace, jsonl, events, svg: false to leave that output out (null).
 * Throws a TypeError or RangeError for a bad option, and an Error when an output did not fit
 * in memory (nothing of that parse is handed out then).
 */
export function parse(text, options = {}) {
  const {
    mode = 0, name = '-', title = '', pictureLimit = 0, eventLimit = EVENT_LIMIT,
    bytes: asBytes = false, trace = true, jsonl = true, events = true, svg = true,
  } = options;
  integerOption(mode, 'mode', -32768, 32767);
  integerOption(pictureLimit, 'pictureLimit', 0, 2 ** 32 - 1);
  integerOption(eventLimit, 'eventLimit', 0, Number.MAX_SAFE_INTEGER);
  const m = instance();
  const bytes = typeof text === 'string' ? encode(text) : text;
  if (!(bytes instanceof Uint8Array)) throw new TypeError('tavreader: text must be a string or a Uint8Array');
  const nameBytes = utf8.encode(String(name));
  const titleBytes = encode(String(title));
  // The input, its name and the title, each with a zero byte after it, in one block.
  const total = bytes.length + nameBytes.length + titleBytes.length + 3;
  let result;
  try {
    const base = m._tavweb_input(total) >>> 0;
    if (!base) throw new Error('tavreader: no memory for the input');
    const heap = m.HEAPU8;
    heap.set(bytes, base);
    heap[base + bytes.length] = 0;
    const namePtr = base + bytes.length + 1;
    heap.set(nameBytes, namePtr);
    heap[namePtr + nameBytes.length] = 0;
    const titlePtr = namePtr + nameBytes.length + 1;
    heap.set(titleBytes, titlePtr);
    heap[titlePtr + titleBytes.length] = 0;
    const want = WANT_ERRORS | (trace ? WANT_TRACE : 0) | (jsonl || events ? WANT_JSONL : 0) |
      (svg ? WANT_SVG : 0);
    result = m._tavweb_parse(bytes.length, mode, want, namePtr, titlePtr, pictureLimit);
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('tavreader:')) throw e;
    // The glue throws only std::bad_alloc, which arrives here as a number (this build does
    // not catch C++ exceptions); anything else is an abort. Either way the instance's stack
    // and heap are in no known state: a new one is made.
    reset();
    const why = typeof e === 'number' ? 'ran out of memory' : `failed (${e?.message ?? e})`;
    throw new Error(`tavreader: the parse ${why}; the reader starts again (await ready())`);
  }
  if (result === NO_MEMORY) throw new Error('tavreader: no memory for the outputs');
  if (result === DID_NOT_FIT) {
    const failed = m._tavweb_failed() >>> 0;
    const names = OUTPUT_NAMES.filter(([bit]) => failed & bit).map(([, n]) => n).join(', ');
    throw new Error(`tavreader: the output did not fit in memory (${names}); ask for fewer ` +
      'outputs, or parse a smaller text');
  }

  const countsPtr = m._tavweb_counts() >>> 2;
  const [notes, chords, tags, errorCount, callbacks, pictured, sounding] =
    m.HEAPU32.subarray(countsPtr, countsPtr + COUNT_WORDS);
  const jsonlBytes = slot(SLOT_JSONL);
  let eventList = null;
  let eventsCut = false;
  if (events) ({ events: eventList, cut: eventsCut } = readEvents(jsonlBytes, eventLimit));
  let traceOut = null;
  if (trace) {
    const t = slot(SLOT_TRACE);
    traceOut = asBytes ? t.slice() : outputText(t, 'trace', decodeBytes);
  }
  let jsonlOut = null;
  if (jsonl) {
    jsonlOut = asBytes ? jsonlBytes.slice()
      : outputText(jsonlBytes, 'jsonl', (b) => strictUtf8.decode(b));
  }
  return {
    result,
    resultName: resultName(result),
    errors: JSON.parse(strictUtf8.decode(slot(SLOT_ERRORS))),
    events: eventList,
    eventsCut,
    trace: traceOut,
    jsonl: jsonlOut,
    svg: svg ? outputText(slot(SLOT_SVG), 'svg', (b) => strictUtf8.decode(b)) : null,
    counts: { notes, sounding, chords, tags, errors: errorCount, callbacks },
    picture: svg ? { events: pictured, cut: pictured < callbacks } : null,
  };
}

/** Gives the memory that the outputs of a large parse hold back to the reader's heap. */
export function release() {
  if (wasm) wasm._tavweb_release();
}

/** Resolves when the reader is ready again after a failed parse (at once when it is). */
export function ready() {
  return resetting ?? Promise.resolve();
}

// The score of a text (score_glue.cpp): slots of tavweb_score_data.
const SCORE_MIDI = 0;
const SCORE_NOTES = 1;
const SCORE_BARS = 2;
const SCORE_MUSICXML = 3;
const SCORE_WARNINGS = 4;
const SCORE_WANT_MIDI = 1;
const SCORE_WANT_MUSICXML = 2;

/**
 * The score of text (a string or bytes) in a mode (0 by default): midi, the bytes of the
 * Standard MIDI File the score library writes; musicxml, its MusicXML score (a string);
 * notes, a Float64Array of `columns` numbers per note (NOTE_COLUMNS names them); bars,
 * [sequence, position] pairs of the bar lines; warnings, the musical warnings of the score
 * library as tav-dump --check --format json gives them ({line, column, offset, length,
 * severity: 'warning', code, message, hint}; offsets in bytes). Options midi and musicxml set
 * to false leave those out (null).
 */
export function score(text, options = {}) {
  const { mode = 0, midi = true, musicxml = true } = options;
  const m = instance();
  const bytes = typeof text === 'string' ? encode(text) : text;
  if (!(bytes instanceof Uint8Array)) throw new TypeError('tavreader: text must be a string or a Uint8Array');
  let result;
  try {
    const base = m._tavweb_input(bytes.length) >>> 0;
    if (!base) throw new Error('tavreader: no memory for the input');
    m.HEAPU8.set(bytes, base);
    const want = (midi ? SCORE_WANT_MIDI : 0) | (musicxml ? SCORE_WANT_MUSICXML : 0);
    result = m._tavweb_score(base, bytes.length, mode | 0, want);
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('tavreader:')) throw e;
    reset();
    throw new Error(`tavreader: the score failed (${e?.message ?? e}); the reader starts again`);
  }
  if (result === NO_MEMORY) throw new Error('tavreader: no memory for the score');
  const copy = (which) => {
    const ptr = m._tavweb_score_data(which) >>> 0;
    const size = m._tavweb_score_size(which) >>> 0;
    return ptr ? m.HEAPU8.slice(ptr, ptr + size) : new Uint8Array(0);
  };
  return {
    result,
    midi: midi ? copy(SCORE_MIDI) : null,
    musicxml: musicxml ? strictUtf8.decode(copy(SCORE_MUSICXML)) : null,
    notes: new Float64Array(copy(SCORE_NOTES).buffer),
    bars: new Float64Array(copy(SCORE_BARS).buffer),
    warnings: JSON.parse(strictUtf8.decode(copy(SCORE_WARNINGS)) || '[]'),
    columns: m._tavweb_score_columns(),
  };
}

/**
 * The hover of the note or tag at byte offset `at` of text (a string or bytes) in a mode (0
 * by default), as the language server gives it: {markdown, offset, length} (offset and length
 * in bytes), or null when no note or tag stands there.
 */
export function hover(text, at, options = {}) {
  const { mode = 0 } = options;
  const m = instance();
  const bytes = typeof text === 'string' ? encode(text) : text;
  if (!(bytes instanceof Uint8Array)) throw new TypeError('tavreader: text must be a string or a Uint8Array');
  let ptr;
  try {
    const base = m._tavweb_input(bytes.length) >>> 0;
    if (!base) throw new Error('tavreader: no memory for the input');
    m.HEAPU8.set(bytes, base);
    ptr = m._tavweb_hover(base, bytes.length, mode | 0, Number(at)) >>> 0;
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('tavreader:')) throw e;
    reset();
    throw new Error(`tavreader: the hover failed (${e?.message ?? e}); the reader starts again`);
  }
  if (!ptr) throw new Error('tavreader: no memory for the hover');
  return JSON.parse(readCString(ptr));
}

let vocabularyCache = null;
/** The tag vocabulary: tag name (with its backslash) -> {form, signature, meaning, example,
 * midi, aliasOf, args: [{name, type, meaning}]}. */
export function vocabulary() {
  if (!vocabularyCache) {
    const ptr = instance()._tavweb_vocabulary();
    if (!ptr) throw new Error('tavreader: no memory for the vocabulary');
    vocabularyCache = JSON.parse(readCString(ptr));
  }
  return vocabularyCache;
}

/** The MusicXML score of a text (a string or bytes), as the score library writes it; options
 * may also be the mode alone. */
export function toMusicXML(text, options = {}) {
  const o = typeof options === 'number' ? { mode: options } : options;
  return score(text, { ...o, midi: false }).musicxml;
}

/** The Standard MIDI File of a text, as the score library writes it. */
export function toMIDI(text, options = {}) {
  return score(text, { ...options, musicxml: false }).midi;
}
