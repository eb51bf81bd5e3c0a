// tavreader.js - the notation reader as an ES module for browsers, workers and Node: parse(text,
// options) gives one parse's result, errors and events as plain objects, the trace lines of
// tv-na, the JSON lines of tav-dump and the SVG timeline. tavreader.d.ts declares it.
//
// Bytes and strings: see bytes.js. A string is read as its UTF-8 bytes, with a lone U+DC80 to
// U+DCFF for the byte 0x80 to 0xFF; the trace is decoded the same way.
import createTavModule from './tavreader-wasm.js';
import { encode, decode as decodeBytes } from './bytes.js';

export { encode, decode } from './bytes.js';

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

// The objects of JSON lines, one parse of them all.
function parseLines(text) {
  if (!text) return [];
  const body = text.endsWith('\n') ? text.slice(0, -1) : text;
  return JSON.parse(`[${body.replaceAll('\n', ',')}]`);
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
 * (none); pictureLimit, to draw only the first so many events (0: all); bytes, true to have
 * trace and jsonl as the exact bytes in a Uint8Array instead of strings; and trace, jsonl,
 * events, svg: false to leave that output out (null).
 */
export function parse(text, options = {}) {
  const {
    mode = 0, name = '-', title = '', pictureLimit = 0, bytes: asBytes = false,
    trace = true, jsonl = true, events = true, svg = true,
  } = options;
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
    result = m._tavweb_parse(bytes.length, mode | 0, want, namePtr, titlePtr, pictureLimit >>> 0);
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

  const countsPtr = m._tavweb_counts() >>> 2;
  const [notes, chords, tags, errorCount, callbacks, pictured, sounding] =
    m.HEAPU32.subarray(countsPtr, countsPtr + COUNT_WORDS);
  const jsonlText = events || (jsonl && !asBytes) ? strictUtf8.decode(slot(SLOT_JSONL)) : null;
  let eventList = null;
  if (events) {
    eventList = parseLines(jsonlText);
    eventList = eventList.slice(1, -1); // without the begin and end objects
  }
  let traceOut = null;
  if (trace) traceOut = asBytes ? slot(SLOT_TRACE).slice() : decodeBytes(slot(SLOT_TRACE));
  let jsonlOut = null;
  if (jsonl) jsonlOut = asBytes ? slot(SLOT_JSONL).slice() : jsonlText;
  return {
    result,
    resultName: resultName(result),
    errors: JSON.parse(strictUtf8.decode(slot(SLOT_ERRORS))),
    events: eventList,
    trace: traceOut,
    jsonl: jsonlOut,
    svg: svg ? strictUtf8.decode(slot(SLOT_SVG)) : null,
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

/**
 * The MusicXML 4.0 score of text (a string or bytes, as parse reads them) in a mode (0 by
 * default), the text of tav-dump --format musicxml without its <identification>.
 */
export function toMusicXML(text, mode = 0) {
  const m = instance();
  const bytes = typeof text === 'string' ? encode(text) : text;
  if (!(bytes instanceof Uint8Array)) throw new TypeError('tavreader: text must be a string or a Uint8Array');
  let ptr;
  try {
    const base = m._tavweb_input(bytes.length) >>> 0;
    if (!base) throw new Error('tavreader: no memory for the input');
    m.HEAPU8.set(bytes, base);
    ptr = m._tavweb_musicxml(bytes.length, mode | 0) >>> 0;
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('tavreader:')) throw e;
    reset();  // as after a failed parse
    throw new Error('tavreader: the score could not be made; the reader starts again (await ready())');
  }
  if (!ptr) throw new Error('tavreader: no memory for the score');
  return readCString(ptr);
}
